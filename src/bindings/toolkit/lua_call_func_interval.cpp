/*
 * Forwards the start and the progress of a timed action to a script through executeHandler, which
 * drops the result. The script tells the calls apart by the first argument, a string or a number.
 */
#include "bindings/toolkit/lua_call_func_interval.h"

#include "bindings/toolkit/execute_handler.h"
#include "stage/node.h"

namespace curtain {

LuaCallFuncInterval* LuaCallFuncInterval::create(ScriptHandler handler, float duration)
{
    return makeAutoreleased<LuaCallFuncInterval>(std::move(handler), duration);
}

LuaCallFuncInterval::LuaCallFuncInterval(ScriptHandler handler, float duration)
    : Copyable(duration)
    , m_handler(std::move(handler))
{
}

void LuaCallFuncInterval::onStart(CCNode& target)
{
    executeHandler(m_handler, "start", target);
}

void LuaCallFuncInterval::apply(CCNode& target, float progress)
{
    executeHandler(m_handler, progress, target);
}

} // namespace curtain
