#pragma once

#include "base/ref.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace curtain {

class CCLuaValue;

using CCLuaValueDict = std::map<std::string, CCLuaValue>;
using CCLuaValueArray = std::vector<CCLuaValue>;

/// Structured data on its way to the scripts: `CCLuaValueDict{{"name", "began"}, {"x", 3.f}}` arrives as a table.
class CCLuaValue {
public:
    struct Object {
        Ref<CCObject> object;
        /// The script class for an object whose own class is not bound.
        std::string typeName;
    };
    using Variant = std::variant<int, double, bool, std::string, CCLuaValueDict, CCLuaValueArray, Object>;

    // clang-format off
    CCLuaValue(int value = 0) : m_value(value) {}
    CCLuaValue(double value) : m_value(value) {}
    CCLuaValue(bool value) : m_value(value) {}
    CCLuaValue(const char* text) : m_value(std::string(text ? text : "")) {}
    CCLuaValue(std::string text) : m_value(std::move(text)) {}
    CCLuaValue(CCLuaValueDict dictionary) : m_value(std::move(dictionary)) {}
    CCLuaValue(CCLuaValueArray array) : m_value(std::move(array)) {}
    CCLuaValue(CCObject* object, std::string type = "CCObject") : m_value(Object{object, std::move(type)}) {}

    static CCLuaValue fromInt(int value) { return value; }
    static CCLuaValue fromFloat(float value) { return value; }
    static CCLuaValue fromString(const char* text) { return text; }
    static CCLuaValue fromString(std::string text) { return text; }
    static CCLuaValue fromDict(CCLuaValueDict dictionary) { return dictionary; }
    static CCLuaValue fromArray(CCLuaValueArray array) { return array; }
    static CCLuaValue fromObject(CCObject* object, std::string type) { return {object, std::move(type)}; }
    // clang-format on

    /// A null object is how nil travels.
    static CCLuaValue nil() { return fromObject(nullptr, {}); }
    bool isNil() const { return std::holds_alternative<Object>(m_value) && !std::get<Object>(m_value).object; }

    const Variant& variant() const { return m_value; }

private:
    Variant m_value;
};

} // namespace curtain
