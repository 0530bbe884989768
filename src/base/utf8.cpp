/*
 * Validates and converts whole texts with the utf8 library, but counts and steps through
 * characters merely by telling continuation bytes from others. The stepping functions therefore
 * work on damaged text too.
 */
#include "base/utf8.h"

#include <utf8.h>

#include <algorithm>

namespace curtain {

bool isLegalUTF8String(std::string_view text)
{
    return utf8::is_valid(text);
}

std::optional<std::u16string> utf8ToUtf16(std::string_view text)
{
    return isLegalUTF8String(text) ? std::optional(utf8::utf8to16(text)) : std::nullopt;
}

std::optional<std::u32string> utf8ToUtf32(std::string_view text)
{
    return isLegalUTF8String(text) ? std::optional(utf8::utf8to32(text)) : std::nullopt;
}

std::string_view utf8Prefix(std::string_view text, std::size_t characters)
{
    std::size_t end = 0;
    // For "aé", which is three bytes long, one character ends at 1 and two end at 3.
    for (; characters > 0 && end < text.size(); --characters)
        end = nextCharacter(text, end);
    return text.substr(0, end);
}

std::size_t countCharacters(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, startsUtf8Character));
}

std::size_t nextCharacter(std::string_view text, std::size_t place)
{
    while (++place < text.size()) {
        if (startsUtf8Character(text[place]))
            return place;
    }
    return text.size();
}

std::size_t previousCharacter(std::string_view text, std::size_t place)
{
    // Byte 0 needs no test, because 0 is the answer whether or not it starts a character. The
    // place must not exceed the size of the text.
    while (place > 1) {
        if (startsUtf8Character(text[--place]))
            return place;
    }
    return 0;
}

bool isUnicodeSpace(char32_t unit)
{
    constexpr std::u32string_view singles = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (unit >= 0x09 && unit <= 0x0D) || (unit >= 0x2000 && unit <= 0x200A) || singles.find(unit) != singles.npos;
}

void trimTrailingUnicodeSpace(std::u16string& units)
{
    // All the spaces lie below U+10000, so a single unit is enough to recognise one, and half of a
    // surrogate pair never matches.
    while (!units.empty() && isUnicodeSpace(units.back()))
        units.pop_back();
}

int findLastNotChar(std::u16string_view units, char16_t unit)
{
    const std::size_t index = units.find_last_not_of(unit);
    return index == units.npos ? -1 : static_cast<int>(index);
}

} // namespace curtain
