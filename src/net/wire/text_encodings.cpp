/*
 * Converts text to and from the forms used on the wire: MD5 digests, percent-escapes and Base64.
 * The functions share no state and work byte by byte, so the parts of a multi-byte UTF-8 character
 * are escaped one at a time.
 */
#include "net/wire/text_encodings.h"

#include "base/base64.h"
#include "base/digest.h"

#include <fmt/core.h>

#include <charconv>

namespace curtain::net {

namespace {

bool needsEscape(char character)
{
    // Explicit ASCII ranges keep the result independent of the locale.
    const auto within = [character](char first, char last) { return character >= first && character <= last; };
    const bool isMark = std::string_view("-_.!~*'()").find(character) != std::string_view::npos;
    return !within('a', 'z') && !within('A', 'Z') && !within('0', '9') && !isMark;
}

} // namespace

std::string md5(std::string_view text)
{
    return toHex(md5Digest(asBytes(text.substr(0, text.find('\0')))));
}

std::string encodeString(std::string_view text)
{
    std::string encoded;
    for (const char character : text) {
        if (needsEscape(character))
            encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(character));
        else
            encoded += character;
    }
    return encoded;
}

std::string decodeString(std::string_view text)
{
    constexpr std::size_t kEscapeLength = 3;
    std::string decoded;
    while (!text.empty()) {
        std::uint8_t byte = 0;
        // Both digits must be used up: "%41" gives "A", while "%4G" stops after the 4 and is kept
        // as it stands.
        const bool isEscape = text.front() == '%' && text.size() >= kEscapeLength
            && std::from_chars(text.data() + 1, text.data() + kEscapeLength, byte, 16).ptr
                == text.data() + kEscapeLength;
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? kEscapeLength : 1);
    }
    return decoded;
}

std::optional<Bytes> decodeBase64(std::string_view text)
{
    constexpr std::string_view kSkipped = "\t\n\f\r =";
    // As in a C string, a zero byte ends the text.
    text = text.substr(0, text.find('\0'));
    std::string digits;
    const auto endsInLoneDigit = [&] { return digits.size() % 4 == 1; };
    for (; !text.empty(); text.remove_prefix(1)) {
        // Padding after a lone digit fails, though a lone digit at the very end is dropped:
        // "QUJDR=" gives nothing, "QUJDR" gives "ABC".
        const bool cutsOffDigit = text.starts_with('=') && !text.starts_with("==") && endsInLoneDigit();
        if (kBase64Alphabet.find(text.front()) != std::string_view::npos)
            digits += text.front();
        else if (cutsOffDigit || kSkipped.find(text.front()) == std::string_view::npos)
            return std::nullopt;
    }
    // A lone digit holds six bits, too few for a byte.
    if (endsInLoneDigit())
        digits.pop_back();
    return base64Decode(digits + '=');
}

} // namespace curtain::net
