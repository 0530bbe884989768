#pragma once

// For modules that are written against the plain Lua API, because scripts expect the standard argument errors of them.

#include "script/binder/convert.h"

namespace curtain {

inline std::string_view checkText(lua_State* L, int index)
{
    std::size_t length = 0;
    const char* text = luaL_checklstring(L, index, &length);
    return {text, length};
}

template <class Integer = int>
Integer checkInteger(lua_State* L, int index)
{
    return saturate<Integer>(luaL_checknumber(L, index));
}

/// Pushes a function's results, and answers their number.
template <class... Results>
int pushAll(lua_State* L, const Results&... results)
{
    (push(L, results), ...);
    return sizeof...(Results);
}

/// Makes the metatable of a kind of user datum. It is its own `__index`.
inline void registerMethods(lua_State* L, const char* name, const luaL_Reg* methods)
{
    luaL_newmetatable(L, name);
    luaL_register(L, nullptr, methods);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
}

/// Pushes a new T, with the metatable registered as `T::kName`. Its destructor will never run.
template <class T>
T& pushUserData(lua_State* L)
{
    static_assert(std::is_trivially_destructible_v<T>);
    T* value = new (lua_newuserdata(L, sizeof(T))) T();
    luaL_getmetatable(L, T::kName);
    lua_setmetatable(L, -2);
    return *value;
}

} // namespace curtain
