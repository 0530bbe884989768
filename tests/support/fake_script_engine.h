#pragma once

#include "base/script_engine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace curtain::test {

/// One call into the scripts. Fields that its kind does not carry keep their defaults.
struct ScriptCall {
    std::string kind; // The operation, such as "schedule", "notification" or "touch".
    int handler = 0;
    CCNode* node = nullptr;
    CCObject* object = nullptr;
    std::string name;
    float delta = 0;
    int code = 0; // The node event, touch phase, key type or configuration type.
    int touchKind = 0;
    CCTouch* touch = nullptr;
    CCSet* touches = nullptr;
    CCArray* arguments = nullptr;
    const CCAcceleration* acceleration = nullptr; // Good only during the call.
};

/// A script engine whose functions are C++ ones. It records every call.
class FakeScriptEngine : public CCScriptEngineProtocol {
public:
    using Function = std::function<void(const ScriptCall&)>;

    /// Installs a new engine, which the holder owns.
    static FakeScriptEngine& install();

    /// A handler that runs the function until its id is released. Ids count from 1.
    ScriptHandler handler(Function function = {});
    bool holds(int handler) const { return m_functions.contains(handler); }

    std::vector<ScriptCall> calls;

    /// Sees every call and gives its result, which is 0 without it. This is where a test plays a node's listeners.
    std::function<int(const ScriptCall&)> onCall;

    ccScriptType getScriptType() const override { return kScriptTypeLua; }
    void removeScriptObjectByCCObject(CCObject* object) override;
    void removeScriptHandler(int handler) override { m_functions.erase(handler); }
    int reallocateScriptHandler(int handler) override;
    int executeString(const std::string& code) override;
    int executeScriptFile(const std::string& fileName) override;
    int executeGlobalFunction(const std::string& name) override;
    int executeNodeEvent(CCNode* node, int code) override;
    int executeNodeEnterFrameEvent(CCNode* node, float delta) override;
    int executeMenuItemEvent(CCNode* item) override;
    int executeNodeTouchEvent(CCNode* node, int phase, CCTouch* touch, int kind) override;
    int executeNodeTouchesEvent(CCNode* node, int phase, CCSet* touches, int kind) override;
    int executeKeypadEvent(CCNode* node, int keyType) override;
    int executeAccelerometerEvent(CCNode* node, const CCAcceleration& acceleration) override;
    int executeNotificationEvent(const std::string& name, CCObject* object, int handler) override;
    int executeCallFuncActionEvent(int handler, CCNode* target) override;
    int executeSchedule(int handler, float delta) override;
    int executeEvent(int handler, const std::string& name, CCObject* object, const char* typeName) override;
    int executeEventWithArgs(int handler, CCArray* arguments) override;
    bool handleAssert(const std::string& message) override;
    bool parseConfig(int type, const std::string& text) override;
    void addSearchPath(const std::string& folder) override;

private:
    int store(Function function);
    int run(const ScriptCall& call);

    std::map<int, Function> m_functions;
    int m_lastHandler = 0;
};

} // namespace curtain::test
