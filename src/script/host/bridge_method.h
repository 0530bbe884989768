#pragma once

// A native function as the bridge calls it. Its C++ signature says which script values it accepts.

#include "script/host/lua_value.h"

#include <functional>
#include <optional>
#include <tuple>

namespace curtain {

/// The keyed table that most bridge methods take. Scripts are loose about its values, so a number reads as a text, a
/// text as the number that it starts with, and a boolean as 1 or 0. Anything else, or nothing, reads as empty or 0.
class BridgeDictionary {
public:
    BridgeDictionary(CCLuaValueDict entries = {})
        : m_entries(std::move(entries))
    {
    }

    const CCLuaValueDict& entries() const { return m_entries; }

    /// False also for an entry that is nil.
    bool has(const std::string& key) const;

    std::string text(const std::string& key) const;
    double number(const std::string& key) const;
    int integer(const std::string& key) const;
    BridgeDictionary dictionary(const std::string& key) const;

private:
    template <class T>
    const T* find(const std::string& key) const;

    CCLuaValueDict m_entries;
};

namespace bridge {

// Each answers false when the value is of another kind. A function has become its id, an int, by now.
bool convert(const CCLuaValue& value, bool& argument);
bool convert(const CCLuaValue& value, int& argument);
bool convert(const CCLuaValue& value, double& argument);
bool convert(const CCLuaValue& value, std::string& argument);
bool convert(const CCLuaValue& value, CCLuaValueArray& argument);
bool convert(const CCLuaValue& value, BridgeDictionary& argument);
bool convert(const CCLuaValue& value, CCLuaValue& argument);

template <class T>
bool convert(const CCLuaValue& value, std::optional<T>& argument)
{
    return value.isNil() || convert(value, argument.emplace());
}

} // namespace bridge

/// One line of a bridge class. The function, or lambda, takes any of the types that `bridge::convert` knows; only a
/// std::optional and a CCLuaValue take nil. It returns nothing, or whatever makes a CCLuaValue.
struct BridgeMethod {
    /// The result, or nothing when the arguments do not fit and there was no call.
    using Invoker = std::function<std::optional<CCLuaValue>(const CCLuaValueArray& arguments)>;

    /// The selector has a colon for each parameter: "launchInit", "s_send:", "sendToLua:obj1:obj2:".
    template <class Function>
    BridgeMethod(std::string selector, Function function)
        : selector(std::move(selector))
        , invoke(makeInvoker(std::function(std::move(function))))
    {
    }

    std::string selector;
    Invoker invoke;

private:
    template <class Result, class... Parameters>
    static Invoker makeInvoker(std::function<Result(Parameters...)> function)
    {
        return [function = std::move(function)](const CCLuaValueArray& values) -> std::optional<CCLuaValue> {
            std::tuple<std::remove_cvref_t<Parameters>...> arguments;
            auto value = values.begin();
            const auto convertAll = [&](auto&... argument) { return (bridge::convert(*value++, argument) && ...); };
            if (values.size() != sizeof...(Parameters) || !std::apply(convertAll, arguments))
                return std::nullopt;
            if constexpr (std::is_void_v<Result>)
                return std::apply(function, std::move(arguments)), CCLuaValue::nil();
            else
                return CCLuaValue(std::apply(function, std::move(arguments)));
        };
    }
};

} // namespace curtain
