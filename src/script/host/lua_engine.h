#pragma once

#include "base/script_engine.h"
#include "script/host/lua_stack.h"

namespace curtain {

/// The script engine: turns the events of engine objects into the tables and values that scripts expect.
class CCLuaEngine : public CCScriptEngineProtocol {
public:
    /// Makes the engine on first use. Install it in CCScriptEngineHolder, which then owns it.
    static CCLuaEngine* sharedEngine();

    /// The stack of the engine, or null when there is none. This never makes one.
    static CCLuaStack* currentStack();

    ~CCLuaEngine() override;

    CCLuaStack* luaStack() const { return m_stack; }
    void addLuaLoader(lua_CFunction loader) { m_stack->addLuaLoader(loader); }

    ccScriptType getScriptType() const override { return kScriptTypeLua; }

    void removeScriptObjectByCCObject(CCObject* object) override { m_stack->removeScriptObjectByCCObject(object); }
    void removeScriptHandler(int handler) override { m_stack->removeScriptHandler(handler); }
    int reallocateScriptHandler(int handler) override { return m_stack->reallocateScriptHandler(handler); }

    int executeString(const std::string& code) override { return m_stack->executeString(code); }
    int executeScriptFile(const std::string& fileName) override { return m_stack->executeScriptFile(fileName); }
    int executeGlobalFunction(const std::string& name) override { return m_stack->executeGlobalFunction(name); }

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

    bool handleAssert(const std::string& message) override { return m_stack->handleAssert(message); }
    bool parseConfig(int type, const std::string& text) override;
    void addSearchPath(const std::string& folder) override { m_stack->addSearchPath(folder); }

private:
    CCLuaEngine();

    Ref<CCLuaStack> m_stack;
};

} // namespace curtain
