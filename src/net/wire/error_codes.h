#pragma once

// The texts of the server's error codes.

#include <cstdint>
#include <string>
#include <vector>

namespace curtain::net::TLXErrorCodes {

/// The code's text with its placeholders filled. `params` is null when the server sent none.
std::string getErrorMessage(std::int64_t code, const std::vector<std::string>* params = nullptr);

/// Replaces "{0}", "{1}" and so on. A placeholder without a parameter stays.
std::string stringFormat(std::string_view format, const std::vector<std::string>& params);

/// Lets an application translate or reword a text, for the rest of the process.
void setErrorMessage(std::int64_t code, std::string message);

} // namespace curtain::net::TLXErrorCodes
