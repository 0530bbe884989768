#pragma once

#include <memory>
#include <string>

namespace curtain {

class CCArray;
class CCNode;
class CCObject;
class CCSet;
class CCTouch;
struct CCAcceleration;

enum ccScriptType { kScriptTypeNone = 0, kScriptTypeLua = 1 };

/// How engine objects, which know nothing of Lua, hand events to the scripts. A handler is the id of a script function;
/// 0, and an id that has been released, call nothing. A script error never reaches the caller.
/// A script may do anything while it runs, so hold a Ref to whatever is used after the call.
class CCScriptEngineProtocol {
public:
    virtual ~CCScriptEngineProtocol() = default;

    virtual ccScriptType getScriptType() const = 0;

    virtual void removeScriptObjectByCCObject(CCObject* object) = 0;
    virtual void removeScriptHandler(int handler) = 0;
    virtual int reallocateScriptHandler(int handler) = 0;

    virtual int executeString(const std::string& code) = 0;
    virtual int executeScriptFile(const std::string& fileName) = 0;
    virtual int executeGlobalFunction(const std::string& name) = 0;

    // These call the node's listeners (CCScriptEventDispatcher), newest first.
    virtual int executeNodeEvent(CCNode* node, int code) = 0;
    virtual int executeNodeEnterFrameEvent(CCNode* node, float delta) = 0;
    virtual int executeMenuItemEvent(CCNode* item) = 0;
    virtual int executeNodeTouchEvent(CCNode* node, int phase, CCTouch* touch, int kind) = 0;
    virtual int executeNodeTouchesEvent(CCNode* node, int phase, CCSet* touches, int kind) = 0;
    virtual int executeKeypadEvent(CCNode* node, int keyType) = 0;
    virtual int executeAccelerometerEvent(CCNode* node, const CCAcceleration& acceleration) = 0;

    // These call one handler, and answer its result as an integer.
    virtual int executeNotificationEvent(const std::string& name, CCObject* object, int handler) = 0;
    virtual int executeCallFuncActionEvent(int handler, CCNode* target) = 0;
    virtual int executeSchedule(int handler, float delta) = 0;
    virtual int executeEvent(int handler, const std::string& name, CCObject* object = nullptr,
                             const char* typeName = nullptr) = 0;
    virtual int executeEventWithArgs(int handler, CCArray* arguments) = 0;

    virtual bool handleAssert(const std::string& message) = 0;
    virtual bool parseConfig(int type, const std::string& text) = 0;
    virtual void addSearchPath(const std::string& folder) = 0;
};

/// The process-wide cell that owns the installed script engine.
class CCScriptEngineHolder {
public:
    static CCScriptEngineHolder* sharedHolder();

    /// Deletes the installed engine.
    static void purgeSharedHolder() { sharedHolder()->setScriptEngine(nullptr); }

    CCScriptEngineProtocol* getScriptEngine() const { return m_engine.get(); }

    /// Takes the engine over, and deletes the one before it.
    void setScriptEngine(CCScriptEngineProtocol* engine);

private:
    std::unique_ptr<CCScriptEngineProtocol> m_engine;
};

/// The installed engine, or null.
inline CCScriptEngineProtocol* scriptEngine()
{
    return CCScriptEngineHolder::sharedHolder()->getScriptEngine();
}

/// Owns a handler id. Copies share it, and the script function is released with the last of them. Main thread only.
/// Whatever keeps a script function keeps one of these; the binder makes one for a parameter of this type.
class ScriptHandler {
public:
    ScriptHandler() = default;
    explicit ScriptHandler(int id);

    int id() const { return m_owner ? m_owner->id : 0; }
    explicit operator bool() const { return m_owner != nullptr; }

private:
    struct Owner {
        ~Owner();
        int id;
    };

    std::shared_ptr<const Owner> m_owner;
};

} // namespace curtain
