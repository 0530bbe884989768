/*
 * Turns the loosely typed values of a script call into what native methods ask for.
 * `BridgeDictionary` is lenient: a missing key or an unsuitable type gives an empty or zero value.
 * The `convert` overloads are strict and return false when a value does not fit the parameter.
 */
#include "script/host/bridge_method.h"

#include "base/boxed.h"
#include "base/saturate.h"

#include <fmt/core.h>

namespace curtain {

template <class T>
const T* BridgeDictionary::find(const std::string& key) const
{
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? nullptr : std::get_if<T>(&entry->second.variant());
}

bool BridgeDictionary::has(const std::string& key) const
{
    return m_entries.contains(key) && !m_entries.at(key).isNil();
}

std::string BridgeDictionary::text(const std::string& key) const
{
    if (const auto* value = find<std::string>(key))
        return *value;
    // A bool also goes through `number`, and so is written as a number and not as a word. Tables
    // and nil give an empty text.
    return find<int>(key) || find<double>(key) || find<bool>(key) ? fmt::format("{}", number(key)) : "";
}

double BridgeDictionary::number(const std::string& key) const
{
    if (const auto* value = find<int>(key))
        return *value;
    if (const auto* value = find<double>(key))
        return *value;
    if (const auto* value = find<bool>(key))
        return *value;
    const auto* value = find<std::string>(key);
    return value ? makeRef<CCString>(*value)->doubleValue() : 0;
}

int BridgeDictionary::integer(const std::string& key) const
{
    return saturate(number(key));
}

BridgeDictionary BridgeDictionary::dictionary(const std::string& key) const
{
    const auto* value = find<CCLuaValueDict>(key);
    // Never fails, so lookups can be chained: below a missing key, `text` gives "" and `number`
    // gives 0.
    return value ? *value : CCLuaValueDict();
}

namespace bridge {

namespace {

template <class Held, class Argument>
bool takeIfHeld(const CCLuaValue& value, Argument& argument)
{
    // Matches the held type exactly, and leaves the argument untouched on a mismatch.
    const Held* held = std::get_if<Held>(&value.variant());
    if (held)
        argument = *held;
    return held != nullptr;
}

} // namespace

bool convert(const CCLuaValue& value, bool& argument)
{
    return takeIfHeld<bool>(value, argument);
}

bool convert(const CCLuaValue& value, int& argument)
{
    // Starts at 0 because a failed conversion leaves it alone, and it is read either way. Going
    // through double also lets an int parameter accept a value such as 2.5.
    double number = 0;
    const bool fits = convert(value, number);
    argument = saturate(number);
    return fits;
}

bool convert(const CCLuaValue& value, double& argument)
{
    // Whole numbers arrive as int, so a script's 3 must be accepted here as well as its 2.5.
    return takeIfHeld<int>(value, argument) || takeIfHeld<double>(value, argument);
}

bool convert(const CCLuaValue& value, std::string& argument)
{
    return takeIfHeld<std::string>(value, argument);
}

bool convert(const CCLuaValue& value, CCLuaValueArray& argument)
{
    return takeIfHeld<CCLuaValueArray>(value, argument);
}

bool convert(const CCLuaValue& value, BridgeDictionary& argument)
{
    // An empty table arrives as a list.
    const auto* list = std::get_if<CCLuaValueArray>(&value.variant());
    // For the empty list the argument keeps the value it came with; a list with members is
    // refused.
    return list ? list->empty() : takeIfHeld<CCLuaValueDict>(value, argument);
}

bool convert(const CCLuaValue& value, CCLuaValue& argument)
{
    argument = value;
    return true;
}

} // namespace bridge

} // namespace curtain
