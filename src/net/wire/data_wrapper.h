#pragma once

#include "base/bytes.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace curtain::net {

class SerializableTLXType;
class TLXArray;
class TLXObject;

/// The type ids of the wire format. `Class` travels as an `Object`.
enum class TLXDataType : std::uint8_t {
    Null,
    Bool,
    Byte,
    Short,
    Int,
    Long,
    Float,
    Double,
    UtfString,
    BoolArray,
    ByteArray,
    ShortArray,
    IntArray,
    LongArray,
    FloatArray,
    DoubleArray,
    UtfStringArray,
    Array,
    Object,
    Class,
};

/// "NULL", "UTF_STRING", "TLX_OBJECT" and so on.
std::string_view typeName(TLXDataType type);

/// One typed value of the protocol. The constructors choose the type id, so it always fits the value. A nested array or
/// object cannot change once it is wrapped, which makes copies cheap and cycles impossible.
///
/// The server chooses the types, so nothing here trusts them: a value of another kind reads as missing, except that
/// numbers, and lists of numbers, convert among themselves.
class TLXDataWrapper {
public:
    using Data =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, std::vector<bool>,
                     Bytes, std::vector<std::int16_t>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                     std::vector<float>, std::vector<double>, std::vector<std::string>, std::shared_ptr<const TLXArray>,
                     std::shared_ptr<const TLXObject>, std::shared_ptr<SerializableTLXType>>;

    TLXDataWrapper();
    TLXDataWrapper(bool value);
    TLXDataWrapper(std::int32_t value);
    TLXDataWrapper(std::int64_t value);
    TLXDataWrapper(float value);
    TLXDataWrapper(double value);
    TLXDataWrapper(std::string value);
    /// Null gives a UTF_STRING without a text, which is also what bytes that are not UTF-8 decode to.
    TLXDataWrapper(const char* value);
    TLXDataWrapper(std::vector<bool> value);
    TLXDataWrapper(Bytes value);
    TLXDataWrapper(std::vector<std::int16_t> value);
    TLXDataWrapper(std::vector<std::int32_t> value);
    TLXDataWrapper(std::vector<std::int64_t> value);
    TLXDataWrapper(std::vector<float> value);
    TLXDataWrapper(std::vector<double> value);
    TLXDataWrapper(std::vector<std::string> value);
    TLXDataWrapper(TLXArray value);
    TLXDataWrapper(TLXObject value);
    TLXDataWrapper(std::shared_ptr<SerializableTLXType> value);
    /// Any other pointer would quietly become a boolean.
    TLXDataWrapper(const void*) = delete;

    /// These two hold 32 bits, like an INT; only the serializer narrows them.
    static TLXDataWrapper ofByte(std::int64_t value);
    static TLXDataWrapper ofShort(std::int64_t value);

    TLXDataWrapper(const TLXDataWrapper&);
    TLXDataWrapper(TLXDataWrapper&&) noexcept;
    TLXDataWrapper& operator=(const TLXDataWrapper&);
    TLXDataWrapper& operator=(TLXDataWrapper&&) noexcept;
    ~TLXDataWrapper();

    TLXDataType type() const { return m_type; }
    const Data& data() const { return m_data; }
    bool hasValue() const { return m_data.index() != 0; }

    /// For bool, the signed integers of 16 to 64 bits, float and double. A boolean counts as 0 or 1, a narrower
    /// integer takes the low bits, and a real loses its fraction.
    template <class Number>
    std::optional<Number> asNumber() const;
    template <class Number>
    std::optional<std::vector<Number>> asNumbers() const;

    const std::string* asString() const;
    const std::vector<std::string>* asStrings() const;
    const Bytes* asBytes() const;
    const TLXArray* asArray() const;
    const TLXObject* asObject() const;
    std::shared_ptr<SerializableTLXType> asInstance() const;

    /// The value's text in a dump, without its type.
    std::string description() const;

    /// The same type id and the same value, at every depth.
    bool operator==(const TLXDataWrapper& other) const;

private:
    template <class Value>
    TLXDataWrapper(TLXDataType type, Value value);

    TLXDataType m_type = TLXDataType::Null;
    Data m_data;
};

} // namespace curtain::net
