#include "bindings/toolkit/execute_handler.h"

#include "base/log.h"

namespace curtain {

void callWithPushedArguments(CCLuaStack& stack, int handler, int argumentCount)
{
    if (!stack.pushFunctionByHandler(handler)) {
        CCEngineLog("[LUA ERROR] function refid '{}' does not reference a Lua function", handler);
        stack.pushNil();
    }
    lua_insert(stack.luaState(), -argumentCount - 1);
    if (!stack.protectedCall(argumentCount, 1))
        stack.pushNil();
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
