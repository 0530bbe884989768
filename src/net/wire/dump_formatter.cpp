#include "net/wire/dump_formatter.h"

#include "base/ascii.h"
#include "net/wire/exceptions.h"
#include "net/wire/tlx_array.h"
#include "net/wire/tlx_object.h"

#include <fmt/core.h>

#include <algorithm>

namespace curtain::net {

namespace {

constexpr std::size_t kDefaultBytesPerLine = 16;

std::string typeText(const TLXDataWrapper& value)
{
    return asciiLowered(std::string(typeName(value.type())));
}

std::string valueText(const TLXDataWrapper& value)
{
    const bool isList = value.type() >= TLXDataType::BoolArray && value.type() <= TLXDataType::UtfStringArray;
    return isList ? '[' + value.description() + ']' : value.description();
}

/// Takes entries that each end in a semicolon.
std::string braced(std::string entries)
{
    if (!entries.empty())
        entries.pop_back();
    return '{' + entries + '}';
}

std::string hexLine(ByteView bytes, std::size_t width)
{
    std::string digits;
    std::string characters;
    for (const std::uint8_t byte : bytes) {
        digits += fmt::format("{:02x} ", byte);
        characters += byte > ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
    }
    digits.resize(width * 3, ' ');
    characters.resize(width, ' ');
    return digits + '\t' + characters + '\n';
}

} // namespace

std::string compactDump(const TLXObject& object)
{
    std::string entries;
    for (const auto& [key, value] : object)
        entries += fmt::format("({}) {}: {};", typeText(value), key, valueText(value));
    return braced(std::move(entries));
}

std::string compactDump(const TLXArray& array)
{
    std::string entries;
    for (const TLXDataWrapper& value : array)
        entries += fmt::format("({}){};", typeText(value), valueText(value));
    return braced(std::move(entries));
}

std::string prettyPrintDump(std::string_view dump)
{
    // Braces in texts count as levels too, so without a limit a long run of them would cost its length squared.
    constexpr std::ptrdiff_t kMaxIndent = 128;

    std::string text;
    std::ptrdiff_t level = 0;
    for (const char character : dump) {
        level += (character == '{') - (character == '}');
        if (level < 0)
            throw TLXException("DumpFormatter: the indentPos is negative. TOKENS ARE NOT BALANCED!");
        if (character == '{' || character == '}' || character == ';')
            text.append(1, '\n').append(std::min(level, kMaxIndent), '\t');
        else
            text += character;
    }
    if (level != 0)
        throw TLXException("DumpFormatter: the indentPos is not == 0. TOKENS ARE NOT BALANCED!");
    return text;
}

std::string hexDump(ByteView bytes, int bytesPerLine)
{
    const std::size_t width = bytesPerLine > 0 ? bytesPerLine : kDefaultBytesPerLine;
    std::string text = fmt::format("Binary Size: {} \n", bytes.size());
    for (std::size_t start = 0; start < bytes.size(); start += width)
        text += hexLine(bytes.subspan(start, std::min(width, bytes.size() - start)), width);
    return text;
}

} // namespace curtain::net
