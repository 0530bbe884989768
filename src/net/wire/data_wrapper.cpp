#include "net/wire/data_wrapper.h"

#include "base/digest.h"
#include "base/saturate.h"
#include "net/wire/serializable.h"
#include "net/wire/tlx_array.h"
#include "net/wire/tlx_object.h"

#include <fmt/format.h>

#include <array>

namespace curtain::net {

namespace {

template <class Value>
constexpr bool kIsNumberList = false;
template <class Element>
constexpr bool kIsNumberList<std::vector<Element>> = std::is_arithmetic_v<Element>;
template <>
constexpr bool kIsNumberList<Bytes> = false;

template <class To, class From>
To convertNumber(From value)
{
    if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To> && !std::is_same_v<To, bool>)
        return saturate<To>(value);
    else
        return static_cast<To>(value);
}

struct Describer {
    std::string operator()(std::monostate) const { return "(null)"; }
    std::string operator()(bool value) const { return value ? "1" : "0"; }
    std::string operator()(const Bytes& bytes) const { return toHex(bytes); }
    std::string operator()(const std::shared_ptr<const TLXArray>& array) const { return array->getDump(false); }
    std::string operator()(const std::shared_ptr<const TLXObject>& object) const { return object->getDump(false); }
    std::string operator()(const std::shared_ptr<SerializableTLXType>& instance) const { return instance->className(); }

    template <class Scalar>
    std::string operator()(const Scalar& value) const
    {
        return fmt::to_string(value);
    }

    template <class Element>
    std::string operator()(const std::vector<Element>& list) const
    {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i)
            text += (i == 0 ? "" : ", ") + (*this)(list[i]);
        return text;
    }
};

} // namespace

std::string_view typeName(TLXDataType type)
{
    static constexpr std::array kNames{"NULL",
                                       "BOOL",
                                       "BYTE",
                                       "SHORT",
                                       "INT",
                                       "LONG",
                                       "FLOAT",
                                       "DOUBLE",
                                       "UTF_STRING",
                                       "BOOL_ARRAY",
                                       "BYTE_ARRAY",
                                       "SHORT_ARRAY",
                                       "INT_ARRAY",
                                       "LONG_ARRAY",
                                       "FLOAT_ARRAY",
                                       "DOUBLE_ARRAY",
                                       "UTF_STRING_ARRAY",
                                       "TLX_ARRAY",
                                       "TLX_OBJECT",
                                       "CLASS"};
    return kNames.at(static_cast<std::size_t>(type));
}

template <class Value>
TLXDataWrapper::TLXDataWrapper(TLXDataType type, Value value)
    : m_type(type)
    , m_data(std::in_place_type<Value>, std::move(value))
{
}

// clang-format off
TLXDataWrapper::TLXDataWrapper(bool value) : TLXDataWrapper(TLXDataType::Bool, value) {}
TLXDataWrapper::TLXDataWrapper(std::int32_t value) : TLXDataWrapper(TLXDataType::Int, value) {}
TLXDataWrapper::TLXDataWrapper(std::int64_t value) : TLXDataWrapper(TLXDataType::Long, value) {}
TLXDataWrapper::TLXDataWrapper(float value) : TLXDataWrapper(TLXDataType::Float, value) {}
TLXDataWrapper::TLXDataWrapper(double value) : TLXDataWrapper(TLXDataType::Double, value) {}
TLXDataWrapper::TLXDataWrapper(std::string value) : TLXDataWrapper(TLXDataType::UtfString, std::move(value)) {}
TLXDataWrapper::TLXDataWrapper(std::vector<bool> value) : TLXDataWrapper(TLXDataType::BoolArray, std::move(value)) {}
TLXDataWrapper::TLXDataWrapper(Bytes value) : TLXDataWrapper(TLXDataType::ByteArray, std::move(value)) {}
TLXDataWrapper::TLXDataWrapper(std::vector<std::int16_t> value) : TLXDataWrapper(TLXDataType::ShortArray, std::move(value)) {}
TLXDataWrapper::TLXDataWrapper(std::vector<std::int32_t> value) : TLXDataWrapper(TLXDataType::IntArray, std::move(value)) {}
TLXDataWrapper::TLXDataWrapper(std::vector<std::int64_t> value) : TLXDataWrapper(TLXDataType::LongArray, std::move(value)) {}
TLXDataWrapper::TLXDataWrapper(std::vector<float> value) : TLXDataWrapper(TLXDataType::FloatArray, std::move(value)) {}
TLXDataWrapper::TLXDataWrapper(std::vector<double> value) : TLXDataWrapper(TLXDataType::DoubleArray, std::move(value)) {}
TLXDataWrapper::TLXDataWrapper(std::vector<std::string> value) : TLXDataWrapper(TLXDataType::UtfStringArray, std::move(value)) {}
// clang-format on

TLXDataWrapper::TLXDataWrapper(const char* value)
    : m_type(TLXDataType::UtfString)
{
    if (value)
        m_data.emplace<std::string>(value);
}

TLXDataWrapper::TLXDataWrapper(TLXArray value)
    : TLXDataWrapper(TLXDataType::Array, std::make_shared<const TLXArray>(std::move(value)))
{
}

TLXDataWrapper::TLXDataWrapper(TLXObject value)
    : TLXDataWrapper(TLXDataType::Object, std::make_shared<const TLXObject>(std::move(value)))
{
}

TLXDataWrapper::TLXDataWrapper(std::shared_ptr<SerializableTLXType> value)
{
    if (value)
        *this = {TLXDataType::Class, std::move(value)};
}

TLXDataWrapper TLXDataWrapper::ofByte(std::int64_t value)
{
    return {TLXDataType::Byte, static_cast<std::int32_t>(value)};
}

TLXDataWrapper TLXDataWrapper::ofShort(std::int64_t value)
{
    return {TLXDataType::Short, static_cast<std::int32_t>(value)};
}

// Out of line, so that the variant's members are compiled once.
TLXDataWrapper::TLXDataWrapper() = default;
TLXDataWrapper::TLXDataWrapper(const TLXDataWrapper&) = default;
TLXDataWrapper::TLXDataWrapper(TLXDataWrapper&&) noexcept = default;
TLXDataWrapper& TLXDataWrapper::operator=(const TLXDataWrapper&) = default;
TLXDataWrapper& TLXDataWrapper::operator=(TLXDataWrapper&&) noexcept = default;
TLXDataWrapper::~TLXDataWrapper() = default;

template <class Number>
std::optional<Number> TLXDataWrapper::asNumber() const
{
    const auto convert = []<class Value>(const Value& value) -> std::optional<Number> {
        if constexpr (std::is_arithmetic_v<Value>)
            return convertNumber<Number>(value);
        return std::nullopt;
    };
    return std::visit(convert, m_data);
}

template <class Number>
std::optional<std::vector<Number>> TLXDataWrapper::asNumbers() const
{
    const auto convert = []<class Value>(const Value& value) -> std::optional<std::vector<Number>> {
        if constexpr (kIsNumberList<Value>) {
            std::vector<Number> numbers;
            for (const auto element : value)
                numbers.push_back(convertNumber<Number>(element));
            return numbers;
        }
        return std::nullopt;
    };
    return std::visit(convert, m_data);
}

template std::optional<bool> TLXDataWrapper::asNumber() const;
template std::optional<std::int16_t> TLXDataWrapper::asNumber() const;
template std::optional<std::int32_t> TLXDataWrapper::asNumber() const;
template std::optional<std::int64_t> TLXDataWrapper::asNumber() const;
template std::optional<float> TLXDataWrapper::asNumber() const;
template std::optional<double> TLXDataWrapper::asNumber() const;
template std::optional<std::vector<bool>> TLXDataWrapper::asNumbers() const;
template std::optional<std::vector<std::int16_t>> TLXDataWrapper::asNumbers() const;
template std::optional<std::vector<std::int32_t>> TLXDataWrapper::asNumbers() const;
template std::optional<std::vector<std::int64_t>> TLXDataWrapper::asNumbers() const;
template std::optional<std::vector<float>> TLXDataWrapper::asNumbers() const;
template std::optional<std::vector<double>> TLXDataWrapper::asNumbers() const;

const std::string* TLXDataWrapper::asString() const
{
    return std::get_if<std::string>(&m_data);
}

const std::vector<std::string>* TLXDataWrapper::asStrings() const
{
    return std::get_if<std::vector<std::string>>(&m_data);
}

const Bytes* TLXDataWrapper::asBytes() const
{
    return std::get_if<Bytes>(&m_data);
}

const TLXArray* TLXDataWrapper::asArray() const
{
    const auto* array = std::get_if<std::shared_ptr<const TLXArray>>(&m_data);
    return array ? array->get() : nullptr;
}

const TLXObject* TLXDataWrapper::asObject() const
{
    const auto* object = std::get_if<std::shared_ptr<const TLXObject>>(&m_data);
    return object ? object->get() : nullptr;
}

std::shared_ptr<SerializableTLXType> TLXDataWrapper::asInstance() const
{
    const auto* instance = std::get_if<std::shared_ptr<SerializableTLXType>>(&m_data);
    return instance ? *instance : nullptr;
}

std::string TLXDataWrapper::description() const
{
    return std::visit(Describer{}, m_data);
}

bool TLXDataWrapper::operator==(const TLXDataWrapper& other) const
{
    if (m_type != other.m_type)
        return false;
    if (m_type == TLXDataType::Array)
        return *asArray() == *other.asArray();
    if (m_type == TLXDataType::Object)
        return *asObject() == *other.asObject();
    return m_data == other.m_data;
}

} // namespace curtain::net
