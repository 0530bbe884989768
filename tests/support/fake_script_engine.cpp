/*
 * Stands in for a script runtime by turning each execute call into a ScriptCall and passing it to
 * one function, run. That function records the call, runs the C++ function stored under its
 * handler id, if there is one, and lets onCall choose the result. Handlers come from store, which
 * numbers them, and stay until the engine is told to remove them.
 */
#include "support/fake_script_engine.h"

namespace curtain::test {

// The returned reference is good as long as the holder keeps this engine.
FakeScriptEngine& FakeScriptEngine::install()
{
    auto* engine = new FakeScriptEngine;
    CCScriptEngineHolder::sharedHolder()->setScriptEngine(engine);
    return *engine;
}

ScriptHandler FakeScriptEngine::handler(Function function)
{
    return ScriptHandler(store(std::move(function)));
}

// The same function gets a second id, so that either can be released without the other. An id that
// is not held gives 0, which store does not hand out.
int FakeScriptEngine::reallocateScriptHandler(int handler)
{
    return holds(handler) ? store(m_functions[handler]) : 0;
}

int FakeScriptEngine::store(Function function)
{
    // Ids count upwards and are not reused after a release, so a stale id cannot reach a newer
    // function.
    m_functions[++m_lastHandler] = std::move(function);
    return m_lastHandler;
}

// Calls without a handler carry 0, which is not held, so they go straight to onCall. A stored
// function returns nothing and cannot affect the result.
int FakeScriptEngine::run(const ScriptCall& call)
{
    // Recorded first, so calls made from inside the function come later in the list. The record
    // holds plain pointers and keeps no object alive.
    calls.push_back(call);
    // A copy, because the function may release its own id.
    if (const Function function = holds(call.handler) ? m_functions[call.handler] : nullptr)
        function(call);
    return onCall ? onCall(call) : 0;
}

void FakeScriptEngine::removeScriptObjectByCCObject(CCObject* object)
{
    run({.kind = "removeObject", .object = object});
}

int FakeScriptEngine::executeString(const std::string& code)
{
    return run({.kind = "string", .name = code});
}

int FakeScriptEngine::executeScriptFile(const std::string& fileName)
{
    return run({.kind = "file", .name = fileName});
}

int FakeScriptEngine::executeGlobalFunction(const std::string& name)
{
    return run({.kind = "global", .name = name});
}

int FakeScriptEngine::executeNodeEvent(CCNode* node, int code)
{
    return run({.kind = "node", .node = node, .code = code});
}

int FakeScriptEngine::executeNodeEnterFrameEvent(CCNode* node, float delta)
{
    return run({.kind = "enterFrame", .node = node, .delta = delta});
}

int FakeScriptEngine::executeMenuItemEvent(CCNode* item)
{
    return run({.kind = "menuItem", .node = item});
}

int FakeScriptEngine::executeNodeTouchEvent(CCNode* node, int phase, CCTouch* touch, int kind)
{
    return run({.kind = "touch", .node = node, .code = phase, .touchKind = kind, .touch = touch});
}

int FakeScriptEngine::executeNodeTouchesEvent(CCNode* node, int phase, CCSet* touches, int kind)
{
    return run({.kind = "touches", .node = node, .code = phase, .touchKind = kind, .touches = touches});
}

int FakeScriptEngine::executeKeypadEvent(CCNode* node, int keyType)
{
    return run({.kind = "keypad", .node = node, .code = keyType});
}

int FakeScriptEngine::executeAccelerometerEvent(CCNode* node, const CCAcceleration& acceleration)
{
    // The address of the caller's value, so the recorded pointer must not be followed after the
    // call.
    return run({.kind = "accelerometer", .node = node, .acceleration = &acceleration});
}

int FakeScriptEngine::executeNotificationEvent(const std::string& name, CCObject* object, int handler)
{
    return run({.kind = "notification", .handler = handler, .object = object, .name = name});
}

int FakeScriptEngine::executeCallFuncActionEvent(int handler, CCNode* target)
{
    return run({.kind = "callFunc", .handler = handler, .node = target});
}

int FakeScriptEngine::executeSchedule(int handler, float delta)
{
    return run({.kind = "schedule", .handler = handler, .delta = delta});
}

int FakeScriptEngine::executeEvent(int handler, const std::string& name, CCObject* object, const char* /*typeName*/)
{
    return run({.kind = "event", .handler = handler, .object = object, .name = name});
}

int FakeScriptEngine::executeEventWithArgs(int handler, CCArray* arguments)
{
    return run({.kind = "eventWithArgs", .handler = handler, .arguments = arguments});
}

bool FakeScriptEngine::handleAssert(const std::string& message)
{
    // Any result of onCall other than 0 counts as true; without onCall the answer is false.
    return run({.kind = "assert", .name = message});
}

bool FakeScriptEngine::parseConfig(int type, const std::string& text)
{
    return run({.kind = "config", .name = text, .code = type});
}

void FakeScriptEngine::addSearchPath(const std::string& folder)
{
    run({.kind = "searchPath", .name = folder});
}

} // namespace curtain::test
