#pragma once

#include "script/host/lua_engine.h"

namespace curtain {

/// Calls a handler with anything that `push` takes, and answers its result as an integer. Without an engine, or with a
/// handler that is empty or from before a reload, nothing happens. The handler may drop itself while it runs.
template <class... Args>
int callScript(const ScriptHandler& handler, const Args&... args)
{
    CCLuaStack* stack = CCLuaEngine::currentStack();
    return stack && handler ? stack->call(handler.id(), args...) : 0;
}

/// The handler as a native callback of any signature.
inline auto scriptCallback(ScriptHandler handler)
{
    return [handler = std::move(handler)](const auto&... args) { callScript(handler, args...); };
}

} // namespace curtain
