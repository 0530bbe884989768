#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace curtain {

/// A failed audio call of the voice classes. They print it and carry on; it never reaches their callers.
struct CAXException {
    CAXException(std::string_view failedOperation, std::int32_t status);

    /// The status as four characters in quotes if it reads as such, else in decimal if it is small, else in hex.
    std::string formatError() const;

    /// Writes "Error: operation (status)" to standard error.
    void print() const;

    std::string operation;
    std::int32_t error;
};

} // namespace curtain
