#pragma once

// The forms of text that the server asks for.

#include "base/bytes.h"

#include <optional>
#include <string>

namespace curtain::net {

/// The MD5 digest of the text up to its first zero byte, as 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

/// Percent-escapes every byte but letters, digits and - _ . ! ~ * ' ( )
std::string encodeString(std::string_view text);

/// Undoes percent-escapes. A plus sign stays one, and so does a percent sign that starts no escape.
std::string decodeString(std::string_view text);

/// Base64 that fails on a foreign character. White space and padding may stand anywhere, the bits of an unfinished
/// byte are dropped, and a zero byte ends the text.
std::optional<Bytes> decodeBase64(std::string_view text);

} // namespace curtain::net
