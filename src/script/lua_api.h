#pragma once

// Lua 5.1, built as C++: a Lua error is an exception and runs destructors on its way.

#include <lauxlib.h>
#include <lua.h>

#include <exception>

namespace curtain {

/// Makes room on a Lua stack, and cuts the stack back to where it was at the end of the scope.
class LuaStackGuard {
public:
    explicit LuaStackGuard(lua_State* L)
        : m_state(L)
        , m_top(lua_gettop(L))
    {
        lua_checkstack(L, LUA_MINSTACK);
    }
    ~LuaStackGuard()
    {
        // A Lua error on its way out keeps its message on top of the stack.
        if (std::uncaught_exceptions() == m_exceptions)
            lua_settop(m_state, m_top);
    }
    LuaStackGuard(const LuaStackGuard&) = delete;
    LuaStackGuard& operator=(const LuaStackGuard&) = delete;

private:
    lua_State* m_state;
    int m_top;
    int m_exceptions = std::uncaught_exceptions();
};

/// Replaces the name on top by that global. Raw, because a script's guard against undeclared globals must not raise.
inline void lookUpGlobal(lua_State* L)
{
    lua_rawget(L, LUA_GLOBALSINDEX);
}

} // namespace curtain
