#include "platform/linux/property_list_guard.h"

#include "base/byte_reader.h"
#include "platform/property_list.h"

namespace curtain::platform {

namespace {

constexpr std::string_view kRawTextOpener = "<![CDATA[";

/// The tag, comment or other markup that the text begins with. Empty when it does not end.
std::string_view leadingMarkup(std::string_view xml)
{
    const std::string_view closer = xml.starts_with("<!--") ? "-->" : xml.starts_with(kRawTextOpener) ? "]]>" : ">";
    const std::size_t end = xml.find(closer);
    return end == xml.npos ? std::string_view() : xml.substr(0, end + closer.size());
}

/// Copies the tags of a document without their attributes, and counts the values that they open.
class TagCopier {
public:
    bool copy(std::string_view tag, std::string& out)
    {
        const bool closes = tag.starts_with("</");
        const bool empty = !closes && tag.ends_with("/>");
        tag.remove_prefix(closes ? 2 : 1);
        const std::string_view name = tag.substr(0, tag.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        out.append(closes ? "</" : "<").append(name).append(empty ? "/>" : ">");

        if (!closes && name != "plist" && name != "key" && !m_budget.admits(m_depth))
            return false;
        if (!empty && (name == "array" || name == "dict"))
            m_depth += closes ? -1 : 1;
        return m_depth >= 0;
    }

private:
    PropertyBudget m_budget;
    int m_depth = 0;
};

std::uint64_t readUnsigned(ByteReader& reader, std::size_t width)
{
    std::uint64_t value = 0;
    for (const std::uint8_t byte : reader.take(width))
        value = value << 8 | byte;
    return value;
}

/// The binary form is a table of numbered objects, in which a container lists the numbers of its members.
class BinaryWalk {
public:
    explicit BinaryWalk(ByteView bytes)
        : m_bytes(bytes)
    {
    }

    bool isBounded()
    {
        constexpr std::size_t kTrailerFields = 26;
        ByteReader trailer = readerAt(m_bytes.size() - kTrailerFields);
        m_offsetWidth = trailer.read<std::uint8_t>();
        m_numberWidth = trailer.read<std::uint8_t>();
        trailer.skip(sizeof(std::uint64_t));
        const auto root = trailer.read<std::uint64_t>();
        m_offsetTable = trailer.read<std::uint64_t>();
        return trailer.ok() && visit(root, 0);
    }

private:
    enum Kind { Data = 0x4, AsciiText = 0x5, Utf16Text = 0x6, Array = 0xA, Set = 0xC, Dictionary = 0xD };

    ByteReader readerAt(std::uint64_t position) const
    {
        ByteReader reader(m_bytes, std::endian::big);
        reader.skip(position);
        return reader;
    }

    /// A count that does not fit the marker follows it, as an integer with a marker of its own.
    static std::uint64_t readCount(ByteReader& object, std::uint8_t marker)
    {
        return (marker & 0xF) < 0xF ? marker & 0xF : readUnsigned(object, 1u << (object.read<std::uint8_t>() & 0xF));
    }

    static bool holdsZero(ByteReader text, int kind, std::uint64_t count)
    {
        for (; count > 0 && (kind == AsciiText || kind == Utf16Text); --count) {
            if (readUnsigned(text, kind == AsciiText ? 1 : 2) == 0)
                return true;
        }
        return false;
    }

    bool visit(std::uint64_t number, int depth, bool isKey = false)
    {
        ByteReader offset = readerAt(m_offsetTable + number * m_offsetWidth);
        ByteReader object = readerAt(readUnsigned(offset, m_offsetWidth));
        const auto marker = object.read<std::uint8_t>();
        const int kind = marker >> 4;
        const bool isContainer = kind == Array || kind == Set || kind == Dictionary;
        const std::uint64_t count = isContainer || (kind >= Data && kind <= Utf16Text) ? readCount(object, marker) : 0;
        if (!offset.ok() || !object.ok() || count > object.remaining() || !m_budget.admits(depth, count))
            return false;
        // The library aborts on a key with a zero in it.
        if (isKey && holdsZero(object, kind, count))
            return false;

        for (std::uint64_t left = !isContainer ? 0 : kind == Dictionary ? 2 * count : count; left > 0; --left) {
            if (!visit(readUnsigned(object, m_numberWidth), depth + 1, left > count))
                return false;
        }
        return object.ok();
    }

    ByteView m_bytes;
    std::size_t m_offsetWidth = 0;
    std::size_t m_numberWidth = 0;
    std::uint64_t m_offsetTable = 0;
    PropertyBudget m_budget;
};

} // namespace

std::optional<std::string> boundedXmlPropertyList(std::string_view xml)
{
    std::string bare;
    TagCopier tags;
    for (std::size_t start; (start = xml.find('<')) != xml.npos;) {
        // Text before the first tag is dropped, which rids the library of a byte-order mark that it would refuse.
        if (!bare.empty())
            bare += xml.substr(0, start);
        const std::string_view markup = leadingMarkup(xml.substr(start));
        if (markup.empty())
            return std::nullopt;
        if (markup.starts_with(kRawTextOpener))
            bare += markup;
        else if (markup[1] != '!' && markup[1] != '?' && !tags.copy(markup, bare))
            return std::nullopt;
        xml.remove_prefix(start + markup.size());
    }
    return bare.find('\0') == bare.npos ? std::optional(bare) : std::nullopt;
}

bool isBoundedBinaryPropertyList(ByteView bytes)
{
    return BinaryWalk(bytes).isBounded();
}

} // namespace curtain::platform
