#pragma once

// How the toolkit calls a script function when it wants more than an integer back.

#include "script/host/lua_engine.h"

namespace curtain {

/// Calls the handler with the values on top of the stack, and leaves its result there: nil after an error, when it
/// answers false. A table is replaced by the instance that it stands for, or else by true.
/// An id from before a reload is logged.
bool callWithPushedArguments(CCLuaStack& stack, int handler, int argumentCount);

/// Answers what `read` makes of the state, which has the result on top. Without a handler, and after an error, that is
/// an empty value.
template <class Read, class... Args>
auto askHandler(const ScriptHandler& handler, Read read, const Args&... args)
{
    CCLuaStack* stack = CCLuaEngine::currentStack();
    if (!stack || !handler)
        return std::invoke_result_t<Read, lua_State*>();
    const LuaStackGuard guard(stack->luaState());
    stack->pushValues(args...);
    if (!callWithPushedArguments(*stack, handler.id(), sizeof...(Args)))
        return std::invoke_result_t<Read, lua_State*>();
    return read(stack->luaState());
}

template <class... Args>
void executeHandler(const ScriptHandler& handler, const Args&... args)
{
    const auto ignoreResult = [](lua_State*) {};
    askHandler(handler, ignoreResult, args...);
}

/// A function gets a new id each time that a script passes it, so ids cannot be compared.
bool isSameFunction(const ScriptHandler& one, const ScriptHandler& other);

} // namespace curtain
