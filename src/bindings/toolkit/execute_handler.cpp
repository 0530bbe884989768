#include "bindings/toolkit/execute_handler.h"

#include "base/log.h"

namespace curtain {

namespace {

int unwrapInstance(lua_State* L)
{
    if (!binder::toInstance(L, 1))
        lua_pushboolean(L, true);
    return 1;
}

/// Asking a table for the instance that it stands for may run a script's `__index`, so it is a call of its own.
/// Leaves the instance, or nothing after an error. A table that stands for none becomes true.
bool resolveTable(CCLuaStack& stack)
{
    stack.pushProtected(1, [](lua_State* L) { lua_pushcfunction(L, unwrapInstance); });
    lua_insert(stack.luaState(), -2);
    return stack.protectedCall(1, 1);
}

} // namespace

bool callWithPushedArguments(CCLuaStack& stack, int handler, int argumentCount)
{
    if (!stack.pushFunctionByHandler(handler)) {
        CCEngineLog("[LUA ERROR] function refid '{}' does not reference a Lua function", handler);
        stack.pushNil();
    }
    lua_insert(stack.luaState(), -argumentCount - 1);
    if (!stack.protectedCall(argumentCount, 1) || (lua_istable(stack.luaState(), -1) && !resolveTable(stack))) {
        stack.pushNil();
        return false;
    }
    return true;
}

bool isSameFunction(const ScriptHandler& one, const ScriptHandler& other)
{
    CCLuaStack* stack = CCLuaEngine::currentStack();
    if (!stack)
        return false;
    const LuaStackGuard guard(stack->luaState());
    return stack->pushFunctionByHandler(one.id()) && stack->pushFunctionByHandler(other.id())
        && lua_rawequal(stack->luaState(), -1, -2);
}

} // namespace curtain
