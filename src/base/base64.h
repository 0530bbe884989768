#pragma once

#include "base/bytes.h"

#include <optional>
#include <string>

namespace curtain {

/// The 64 digits of the standard alphabet, in the order of their values.
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Standard Base64, padded and without line breaks.
std::string base64Encode(ByteView bytes);

/// The lenient decoding that resource files rely on: it skips whatever is no digit, stops at the first "=", and drops
/// a last group that is neither whole nor padded. It fails only on a group that "=" cuts off after one digit.
std::optional<Bytes> base64Decode(std::string_view text);

} // namespace curtain
