#pragma once

// The named, typed values that the server keeps for users, rooms, MMO items and buddies.

#include "net/wire/tlx_array.h"

namespace curtain::net {

/// The values are the type ids of the wire.
enum class VariableType { Null, Bool, Int, Double, String, Object, Array };

/// "Null", "Bool" and so on. Throws `std::out_of_range` for an id that is none of the seven.
std::string_view getTypeName(VariableType type);
std::optional<VariableType> getTypeFromName(std::string_view name);

/// What all kinds of variable share. The value need not fit the type, since the server may send any pair: a getter of
/// another kind gives nothing, except that numbers convert among themselves.
class Variable {
public:
    /// Takes the type from the value. Throws `TLXException` for a value that has none, such as a list of numbers.
    Variable(std::string name, TLXDataWrapper value);
    Variable(std::string name, TLXDataWrapper value, VariableType type);

    const std::string& name() const { return m_name; }
    VariableType type() const { return m_type; }
    bool isNull() const { return m_type == VariableType::Null; }

    const TLXDataWrapper& getValue() const { return m_value; }
    std::optional<bool> getBoolValue() const { return m_value.asNumber<bool>(); }
    std::optional<int> getIntValue() const { return m_value.asNumber<int>(); }
    std::optional<double> getDoubleValue() const { return m_value.asNumber<double>(); }
    std::optional<std::string> getStringValue() const;
    const TLXObject* getTLXObjectValue() const { return m_value.asObject(); }
    const TLXArray* getTLXArrayValue() const { return m_value.asArray(); }

    /// Takes the type from the value, like the constructor. Nothing changes when it throws.
    void setValue(TLXDataWrapper value);

    /// Name, type id and value. Throws `TLXCodecException` when the value cannot be written as its type.
    TLXArray toTLXArray() const;

protected:
    /// The name, the type and the value, as every kind's description shows them.
    std::string summary() const;

private:
    TLXDataWrapper valueForWire() const;

    std::string m_name;
    VariableType m_type;
    TLXDataWrapper m_value;
};

/// Reading and writing, for each kind of variable. An unknown type id throws `std::out_of_range`.
template <class Kind>
class VariableOfKind : public Variable {
public:
    using Variable::Variable;

    static Kind fromTLXArray(const TLXArray& array)
    {
        return Kind(array.getUtfString(0).value_or(""), array.valueAt(2), static_cast<VariableType>(array.getByte(1)));
    }

    /// The list may be missing. An element that is no array, or has no name, is skipped.
    static std::vector<Kind> listFromTLXArray(const TLXArray* list)
    {
        std::vector<Kind> variables;
        for (std::size_t index = 0; list && index < list->size(); ++index) {
            const TLXArray* array = list->getTLXArray(index);
            if (array && array->valueAt(0).asString())
                variables.push_back(Kind::fromTLXArray(*array));
        }
        return variables;
    }

    static TLXArray listToTLXArray(const std::vector<Kind>& variables)
    {
        TLXArray list;
        for (const Kind& variable : variables)
            list.addTLXArray(variable.toTLXArray());
        return list;
    }

    /// Whether setting a variable of the type "Null" deletes the one of that name.
    static constexpr bool kNullDeletes = true;
};

class TLXUserVariable : public VariableOfKind<TLXUserVariable> {
public:
    using VariableOfKind::VariableOfKind;

    std::string description() const { return "[UVar: " + summary() + "]"; }
};

class MMOItemVariable : public VariableOfKind<MMOItemVariable> {
public:
    using VariableOfKind::VariableOfKind;

    std::string description() const { return "[UVar: " + summary() + "]"; }
};

class TLXRoomVariable : public VariableOfKind<TLXRoomVariable> {
public:
    using VariableOfKind::VariableOfKind;

    /// On the wire the two flags follow the value. A variable read from the wire is never persistent.
    static TLXRoomVariable fromTLXArray(const TLXArray& array);
    TLXArray toTLXArray() const;
    std::string description() const;

    bool isPrivate() const { return m_isPrivate; }
    void setIsPrivate(bool isPrivate) { m_isPrivate = isPrivate; }
    bool isPersistent() const { return m_isPersistent; }
    void setIsPersistent(bool isPersistent) { m_isPersistent = isPersistent; }

private:
    bool m_isPrivate = false;
    bool m_isPersistent = false;
};

class TLXBuddyVariable : public VariableOfKind<TLXBuddyVariable> {
public:
    using VariableOfKind::VariableOfKind;

    static constexpr bool kNullDeletes = false;

    /// The names that the server reserves.
    static constexpr char kOnline[] = "$__BV_ONLINE__";
    static constexpr char kState[] = "$__BV_STATE__";
    static constexpr char kNickName[] = "$__BV_NICKNAME__";

    /// These three change one field each, whether or not the value then fits the type.
    void setName(std::string name) { *this = {std::move(name), getValue(), type()}; }
    void setType(VariableType type) { *this = {name(), getValue(), type}; }
    void setValue(TLXDataWrapper value) { *this = {name(), std::move(value), type()}; }
    void setValueFromValue(TLXDataWrapper value) { Variable::setValue(std::move(value)); }

    /// An offline variable stays when its owner leaves the server.
    bool isOffline() const { return name().starts_with('$'); }
    std::string description() const { return "[BuddyVar: " + summary() + "]"; }
};

} // namespace curtain::net
