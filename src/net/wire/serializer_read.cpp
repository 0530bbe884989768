/*
 * Decodes the binary form in one forward pass. The constructor checks the outermost type byte,
 * then object() or array() reads a count and calls value() for each member, which calls back into
 * them for nested containers. The three members of Reader are shared by the whole recursion: the
 * input position, the current depth and the running total of values. Each length is checked
 * against the bytes that remain before anything is read or allocated, so broken input ends in an
 * exception and not in a partial result.
 */
#include "base/byte_reader.h"
#include "net/wire/exceptions.h"
#include "net/wire/serializable.h"
#include "net/wire/serializer.h"
#include "net/wire/tlx_array.h"

#include <fmt/core.h>
#include <utf8cpp/utf8/core.h>

namespace curtain::net {

namespace {

// One type byte and a 16-bit count of zero.
constexpr std::size_t kEmptyContainerSize = 3;

/// A value takes some fifty times the memory of its smallest encoding, and that compresses a thousandfold. Without
/// this limit a packet of a few kilobytes could ask for gigabytes.
constexpr std::size_t kMaxValues = 4'000'000;

class Reader {
public:
    /// Reads the type byte of the outermost container.
    Reader(ByteView bytes, TLXDataType expected, std::string_view what)
        : m_input(bytes, std::endian::big)
    {
        if (bytes.size() < kEmptyContainerSize) {
            throw TLXCodecException(
                fmt::format("Can't decode an {}. Byte data is insufficient. Size: {} byte(s)", what, bytes.size()));
        }
        if (const int found = number<std::int8_t>(); found != static_cast<int>(expected)) {
            throw TLXCodecException(
                fmt::format("Invalid TLXDataType. Expected: {}, found: {}", static_cast<int>(expected), found));
        }
    }

    TLXObject object()
    {
        const std::size_t count = openContainer("TLXObject");
        TLXObject object;
        object.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The key is read in a statement of its own because the order in which call arguments
            // are evaluated is not fixed. It is a view into the input, which put() copies. When a
            // key comes twice, the later value wins but keeps the first one's place.
            const std::string_view key = requiredText();
            object.put(key, value());
        }
        // An exception skips this, which does no harm because the Reader is given up with it.
        --m_depth;
        return object;
    }

    TLXArray array()
    {
        const std::size_t count = openContainer("TLXArray");
        std::vector<TLXDataWrapper> elements;
        elements.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            elements.push_back(value());
        --m_depth;
        return TLXArray::of(std::move(elements));
    }

private:
    TLXDataWrapper value()
    {
        using enum TLXDataType;
        const int id = number<std::int8_t>();
        switch (static_cast<TLXDataType>(id)) {
        case Null:
            return {};
        case Bool:
            return number<std::uint8_t>() != 0;
        case Byte:
            // Read without a sign, so the byte 0xFF arrives as 255 and not as -1.
            return TLXDataWrapper::ofByte(number<std::uint8_t>());
        case Short:
            return TLXDataWrapper::ofShort(number<std::int16_t>());
        case Int:
            return number<std::int32_t>();
        case Long:
            return number<std::int64_t>();
        case Float:
            return number<float>();
        case Double:
            return number<double>();
        case UtfString:
            return textValue();
        case BoolArray:
            // Each flag takes a whole byte in the input, hence the separate stored type.
            return numbers<bool, std::uint8_t>();
        case ByteArray:
            return bytes();
        case ShortArray:
            return numbers<std::int16_t>();
        case IntArray:
            return numbers<std::int32_t>();
        case LongArray:
            return numbers<std::int64_t>();
        case FloatArray:
            return numbers<float>();
        case DoubleArray:
            return numbers<double>();
        case UtfStringArray:
            return texts();
        case Array:
            return array();
        case Object:
            return objectOrInstance();
        default:
            throw TLXCodecException(fmt::format("Unknown TLXDataType ID: {}", id));
        }
    }

    // Only nested objects come through here. The outermost one is read by object() directly and
    // stays a TLXObject even if it has the class form. Inner instances are made before the one
    // that holds them.
    TLXDataWrapper objectOrInstance()
    {
        TLXObject decoded = object();
        if (isClassForm(decoded))
            return fromClassForm(decoded);
        return decoded;
    }

    template <class Number>
    Number number()
    {
        require(sizeof(Number));
        return m_input.read<Number>();
    }

    template <class Element, class Stored = Element>
    std::vector<Element> numbers()
    {
        const std::size_t count = typedArraySize();
        // The count is at most 32767, so the product cannot overflow. The elements need no more
        // memory than their encoding, which is why they are not added to m_values.
        require(count * sizeof(Stored));
        std::vector<Element> list(count);
        // The elements of std::vector<bool> are temporary proxies, which a plain auto& could not
        // bind to.
        for (auto&& element : list)
            element = m_input.read<Stored>();
        return list;
    }

    Bytes bytes()
    {
        const auto length = number<std::int32_t>();
        // Must come before take(), where a negative length would turn into a huge unsigned one.
        if (length < 0)
            throw ClientException("TLXCodecError", fmt::format("Array negative size: {}", length));
        return toBytes(take(length));
    }

    /// A zero byte ends the text early. Bytes that are not UTF-8 give nothing.
    std::optional<std::string_view> text()
    {
        // The full length is consumed even if the text is cut, so the next value starts in the
        // right place: five bytes "ab", zero, "cd" give "ab", and reading goes on after the "d".
        std::string_view read = asText(take(number<std::uint16_t>()));
        read = read.substr(0, read.find('\0'));
        return utf8::is_valid(read.begin(), read.end()) ? std::optional(read) : std::nullopt;
    }

    std::string_view requiredText()
    {
        const auto read = text();
        if (!read)
            throw TLXCodecException("Can't decode UTF string. It is not valid UTF-8");
        return *read;
    }

    TLXDataWrapper textValue()
    {
        const auto read = text();
        // A value that is not UTF-8 becomes a string without a text, and the rest of the packet is
        // still read. Keys and the elements of string arrays are stricter and throw.
        return read ? TLXDataWrapper(std::string(*read)) : TLXDataWrapper(static_cast<const char*>(nullptr));
    }

    std::vector<std::string> texts()
    {
        // Strings count towards the limit because an empty one takes two bytes here but a whole
        // std::string in memory.
        std::vector<std::string> list(admitValues(typedArraySize()));
        for (std::string& element : list)
            element = requiredText();
        return list;
    }

    std::size_t typedArraySize()
    {
        const int count = number<std::int16_t>();
        if (count < 0)
            throw TLXCodecException(fmt::format("Array negative size: {}", count));
        return count;
    }

    /// Goes one level down and answers the count.
    std::size_t openContainer(std::string_view what)
    {
        // The outermost container is level 1, so level 128 still passes and level 129 throws.
        if (++m_depth > kMaxNesting)
            throw TLXCodecException(fmt::format("Can't decode {}. It is nested too deeply", what));
        const int count = number<std::int16_t>();
        if (count < 0)
            throw TLXCodecException(fmt::format("Can't decode {}. Size is negative: {}", what, count));
        return admitValues(count);
    }

    /// Checks a count before anything is allocated for it. Every value takes at least a byte.
    std::size_t admitValues(std::size_t count)
    {
        require(count);
        // The total covers the whole packet and never goes down, so many small containers are
        // limited just like one large one.
        m_values += count;
        if (m_values > kMaxValues)
            throw TLXCodecException(fmt::format("Can't decode more than {} values", kMaxValues));
        return count;
    }

    ByteView take(std::size_t count)
    {
        require(count);
        return m_input.take(count);
    }

    void require(std::size_t count) const
    {
        // Comparing with what remains, instead of adding to the position, leaves no sum that could
        // overflow.
        if (count > m_input.remaining())
            failAtEnd();
    }

    [[noreturn]] void failAtEnd() const
    {
        throw TLXCodecException(fmt::format("Byte data ends inside the value at position {}", m_input.position()));
    }

    ByteReader m_input;
    int m_depth = 0;
    std::size_t m_values = 0;
};

} // namespace

TLXObject binary2object(ByteView bytes)
{
    return Reader(bytes, TLXDataType::Object, "TLXObject").object();
}

TLXArray binary2array(ByteView bytes)
{
    return Reader(bytes, TLXDataType::Array, "TLXArray").array();
}

} // namespace curtain::net
