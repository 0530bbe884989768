#include "base/base64.h"

#include <algorithm>
#include <array>

namespace curtain {

namespace {

constexpr int kNoDigit = -1;

constexpr auto kDigitValues = [] {
    std::array<int, 256> values{};
    values.fill(kNoDigit);
    for (int value = 0; value < 64; ++value)
        values[kBase64Alphabet[value]] = value;
    return values;
}();

/// A group of n digits holds n - 1 whole bytes.
void appendGroup(Bytes& bytes, std::uint32_t group, int digits)
{
    for (int i = 1; i < digits; ++i)
        bytes.push_back(static_cast<std::uint8_t>(group >> (6 * digits - 8 * i)));
}

} // namespace

std::string base64Encode(ByteView bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i)
            group |= bytes[start + i] << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kBase64Alphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<Bytes> base64Decode(std::string_view text)
{
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int digits = 0;
    for (const std::uint8_t character : asBytes(text)) {
        if (character == '=') {
            if (digits == 1)
                return std::nullopt;
            appendGroup(bytes, group, digits);
            break;
        }
        if (kDigitValues[character] == kNoDigit)
            continue;
        group = group << 6 | kDigitValues[character];
        if (++digits == 4) {
            appendGroup(bytes, group, digits);
            group = digits = 0;
        }
    }
    return bytes;
}

} // namespace curtain
