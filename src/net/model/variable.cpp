/*
 * Pairs each value with a type id and turns the pair into the array that goes over the wire. The
 * type is either derived from the value or given by the caller, and in the second case the two are
 * compared only when the variable is written. Writing converts numbers to the declared type and
 * refuses a value of another kind. Room variables add their two flags behind the common three
 * elements.
 */
#include "net/model/variable.h"

#include "net/wire/exceptions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace curtain::net {
namespace {

// In the order of VariableType: one lookup uses the type as an index, the other turns a position
// back into a type. "String" stands at 4, the value of VariableType::String.
constexpr std::array<std::string_view, 7> kTypeNames = {"Null", "Bool", "Int", "Double", "String", "Object", "Array"};

VariableType checked(VariableType type)
{
    // The cast makes a negative id very large, so one comparison refuses both -1 and 7.
    if (static_cast<std::size_t>(type) >= kTypeNames.size())
        throw std::out_of_range(fmt::format("Unknown variable type id: {}", static_cast<int>(type)));
    return type;
}

VariableType typeOf(const TLXDataWrapper& value)
{
    if (!value.hasValue())
        return VariableType::Null;
    switch (value.type()) {
    case TLXDataType::Bool:
        return VariableType::Bool;
    case TLXDataType::Byte:
    case TLXDataType::Short:
    case TLXDataType::Int:
        return VariableType::Int;
    // A long may not fit the int that VariableType::Int is written as. A double holds whole
    // numbers exactly up to 2^53.
    case TLXDataType::Long:
    case TLXDataType::Float:
    case TLXDataType::Double:
        return VariableType::Double;
    case TLXDataType::UtfString:
        return VariableType::String;
    case TLXDataType::Object:
        return VariableType::Object;
    case TLXDataType::Array:
        return VariableType::Array;
    default:
        throw TLXException(fmt::format("Unsupport TLX Variable type: {}", typeName(value.type())));
    }
}

// An empty wrapper marks a failed conversion, which toTLXArray then reports.
template <class Number>
TLXDataWrapper wrapped(std::optional<Number> number)
{
    return number ? TLXDataWrapper(*number) : TLXDataWrapper();
}

} // namespace

std::string_view getTypeName(VariableType type)
{
    return kTypeNames[static_cast<std::size_t>(checked(type))];
}

std::optional<VariableType> getTypeFromName(std::string_view name)
{
    const auto found = std::find(kTypeNames.begin(), kTypeNames.end(), name);
    if (found == kTypeNames.end())
        return std::nullopt;
    return static_cast<VariableType>(found - kTypeNames.begin());
}

// The type is declared before the value, so it is initialised first and typeOf reads the value
// before it is moved away.
Variable::Variable(std::string name, TLXDataWrapper value)
    : m_name(std::move(name))
    , m_type(typeOf(value))
    , m_value(std::move(value))
{
}

// Checks that the type id exists, not that the value fits it.
Variable::Variable(std::string name, TLXDataWrapper value, VariableType type)
    : m_name(std::move(name))
    , m_type(checked(type))
    , m_value(std::move(value))
{
}

std::optional<std::string> Variable::getStringValue() const
{
    const std::string* text = m_value.asString();
    return text ? std::optional(*text) : std::nullopt;
}

void Variable::setValue(TLXDataWrapper value)
{
    // First, because typeOf may throw and needs the value before the move.
    m_type = typeOf(value);
    m_value = std::move(value);
}

TLXArray Variable::toTLXArray() const
{
    TLXDataWrapper value = valueForWire();
    // A Null variable is written without a value; for any other type an empty one means a
    // mismatch, such as text under Int.
    if (!isNull() && !value.hasValue())
        throw TLXCodecException(fmt::format("The value of variable {} is no {}", m_name, getTypeName(m_type)));
    return TLXArray::of({m_name, TLXDataWrapper::ofByte(static_cast<int>(m_type)), std::move(value)});
}

// A NULL when the value is of another kind than the type says.
TLXDataWrapper Variable::valueForWire() const
{
    // Numbers go out as the declared type: an int 3 under Double is written as 3.0.
    switch (m_type) {
    case VariableType::Null:
        break;
    case VariableType::Bool:
        return wrapped(getBoolValue());
    case VariableType::Int:
        return wrapped(getIntValue());
    case VariableType::Double:
        return wrapped(getDoubleValue());
    case VariableType::String:
        return m_value.asString() ? m_value : TLXDataWrapper();
    case VariableType::Object:
        return m_value.asObject() ? m_value : TLXDataWrapper();
    case VariableType::Array:
        return m_value.asArray() ? m_value : TLXDataWrapper();
    }
    return {};
}

std::string Variable::summary() const
{
    return fmt::format("{}, type: {}, value: {}", m_name, getTypeName(m_type), m_value.description());
}

// Hides the template's function of that name. The list reader calls it through Kind, so room
// variables in a list get their flag too.
TLXRoomVariable TLXRoomVariable::fromTLXArray(const TLXArray& array)
{
    TLXRoomVariable variable = VariableOfKind::fromTLXArray(array);
    // Element 4, the persistent flag, is for the server: it is sent, and a received variable never has it.
    variable.m_isPrivate = array.getBool(3);
    return variable;
}

TLXArray TLXRoomVariable::toTLXArray() const
{
    // The base version fills elements 0 to 2, so the flags must be added in this order to land at
    // 3 and 4.
    TLXArray array = Variable::toTLXArray();
    array.addBool(m_isPrivate);
    array.addBool(m_isPersistent);
    return array;
}

std::string TLXRoomVariable::description() const
{
    return fmt::format("[RVar: {}, isPriv: {}]", summary(), m_isPrivate ? "YES" : "NO");
}

} // namespace curtain::net
