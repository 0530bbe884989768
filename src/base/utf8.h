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

// These take any bytes: a character is one byte and the continuation bytes behind it. Places are in bytes.
constexpr bool startsUtf8Character(char byte)
{
    return (byte & 0xC0) != 0x80;
}
/// The first characters of the text, or all that it has.
std::string_view utf8Prefix(std::string_view text, std::size_t characters);
std::size_t countCharacters(std::string_view text);
/// Where the character at the place ends; at most the end of the text.
std::size_t nextCharacter(std::string_view text, std::size_t place);
/// Where the character before the place starts; at least 0.
std::size_t previousCharacter(std::string_view text, std::size_t place);

bool isUnicodeSpace(char32_t unit);
void trimTrailingUnicodeSpace(std::u16string& units);

/// The index of the last unit that differs from the given one, or -1.
int findLastNotChar(std::u16string_view units, char16_t unit);

} // namespace curtain
