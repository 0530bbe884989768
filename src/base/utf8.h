#pragma once

// From the engine's UTF-8 texts to the units that labels lay out. Conversion is strict: an overlong form, a surrogate,
// a value above U+10FFFF or a character that is cut off makes the whole text illegal.

#include <optional>
#include <string>
#include <string_view>

namespace curtain {

bool isLegalUTF8String(std::string_view text);

/// Nothing for an illegal text.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);
std::optional<std::u32string> utf8ToUtf32(std::string_view text);

// These two take any bytes.
constexpr bool startsUtf8Character(char byte)
{
    return (byte & 0xC0) != 0x80;
}
/// The first characters of the text, or all that it has.
std::string_view utf8Prefix(std::string_view text, std::size_t characters);

bool isUnicodeSpace(char32_t unit);
void trimTrailingUnicodeSpace(std::u16string& units);

/// The index of the last unit that differs from the given one, or -1.
int findLastNotChar(std::u16string_view units, char16_t unit);

} // namespace curtain
