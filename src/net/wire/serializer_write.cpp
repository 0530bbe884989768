/*
 * Encodes an object or array by walking it depth first and appending to a single buffer. The
 * overloads of write() do the work: the one for TLXDataWrapper puts the type id first and passes
 * the payload to the overload for its C++ type, and containers call back into it for each member.
 * Whatever exceeds a size field or the nesting limit throws, and the unfinished buffer is lost
 * with the Writer.
 */
#include "base/byte_reader.h"
#include "net/wire/exceptions.h"
#include "net/wire/serializable.h"
#include "net/wire/serializer.h"
#include "net/wire/tlx_array.h"

#include <fmt/core.h>

#include <limits>

namespace curtain::net {

namespace {

class Writer {
public:
    // Callable only on a temporary, since it moves the buffer out and leaves the Writer spent. The
    // outermost type id is written here because a bare container has no wrapper to supply it.
    template <class Container>
    Bytes encode(TLXDataType type, const Container& container) &&
    {
        write(static_cast<std::uint8_t>(type));
        write(container);
        return std::move(m_bytes);
    }

private:
    void write(const TLXDataWrapper& value)
    {
        // The format has no id for instances: they go out as objects, and the overload for their
        // pointer converts them to the class form.
        const TLXDataType type = value.type() == TLXDataType::Class ? TLXDataType::Object : value.type();
        write(static_cast<std::uint8_t>(type));
        // Bytes and shorts are narrowed first, so that they fill exactly one and two bytes.
        if (type == TLXDataType::Byte)
            write(static_cast<std::uint8_t>(*value.asNumber<std::int32_t>()));
        else if (type == TLXDataType::Short)
            write(*value.asNumber<std::int16_t>());
        else if (type == TLXDataType::UtfString && !value.hasValue())
            write(std::string());
        else
            std::visit([this](const auto& payload) { write(payload); }, value.data());
    }

    void write(std::monostate) {}

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void write(Number value) { appendNumber(m_bytes, value, std::endian::big); }

    void write(const std::string& text)
    {
        writeSize<std::uint16_t>(text.size(), "UTF string");
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    }

    void write(const Bytes& bytes)
    {
        writeSize<std::int32_t>(bytes.size(), "byte array");
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }

    template <class Element>
    void write(const std::vector<Element>& list)
    {
        writeSize<std::int16_t>(list.size(), "typed array");
        // Elements carry no type ids, as the id of the array covers them all.
        for (const auto& element : list)
            write(element);
    }

    void write(const TLXObject::Entry& entry)
    {
        write(entry.key);
        write(entry.value);
    }

    void write(const TLXArray& array) { writeContainer(array, "TLXArray"); }
    void write(const TLXObject& object) { writeContainer(object, "TLXObject"); }
    void write(const std::shared_ptr<const TLXArray>& array) { write(*array); }
    void write(const std::shared_ptr<const TLXObject>& object) { write(*object); }
    void write(const std::shared_ptr<SerializableTLXType>& instance) { write(toClassForm(*instance)); }

    template <class Container>
    void writeContainer(const Container& container, std::string_view what)
    {
        // This also stops an instance that holds itself.
        if (++m_depth > kMaxNesting)
            throw TLXCodecException(fmt::format("Can't encode {}. It is nested too deeply", what));
        writeSize<std::int16_t>(container.size(), what);
        for (const auto& member : container)
            write(member);
        --m_depth;
    }

    template <class Field>
    void writeSize(std::size_t size, std::string_view what)
    {
        constexpr std::size_t kLimit = std::numeric_limits<Field>::max();
        // Checked before the cast: 40000 elements in a signed 16-bit count would read back as
        // -25536.
        if (size > kLimit)
            throw TLXCodecException(fmt::format("Can't encode {}. Size is {}, the limit is {}", what, size, kLimit));
        write(static_cast<Field>(size));
    }

    Bytes m_bytes;
    int m_depth = 0;
};

} // namespace

Bytes object2binary(const TLXObject& object)
{
    return Writer().encode(TLXDataType::Object, object);
}

Bytes array2binary(const TLXArray& array)
{
    return Writer().encode(TLXDataType::Array, array);
}

} // namespace curtain::net
