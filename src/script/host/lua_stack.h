#pragma once

#include "script/binder/convert.h"
#include "script/host/lua_value.h"

#include <functional>
#include <span>

namespace curtain {

class CCArray;
class Module;

namespace binder {
class Catalog;
}

/// Binds one family of classes into a new Lua state.
using BindingOpener = void (*)(Module& lua);

/// Owns the Lua state, and is how native code calls into it. Every call is protected: an error goes to the scripts'
/// `__G__TRACKBACK__`, or to the log without one, and the call answers 0. A call takes its arguments off the stack and
/// leaves the rest as it was, because the stack may belong to a bound function that is still running.
class CCLuaStack : public CCObject {
public:
    /// What every later stack opens, in this order.
    static void setBindingOpeners(std::span<const BindingOpener> openers);

    static CCLuaStack* create();

    CCLuaStack();
    ~CCLuaStack() override;
    bool init();

    lua_State* luaState() const { return m_state; }
    const binder::Catalog& catalog() const { return *m_catalog; }

    /// Whether a script is running. The stack must not be destroyed then.
    bool isCalling() const { return m_callDepth > 0; }

    /// Type 1 loads the module "ldt_debugger". An empty host or key, and a port below 1, mean the default.
    void connectDebugger(int type, const std::string& host, int port, const std::string& key,
                         const std::string& workDirectory);

    /// The folder is tried last.
    void addSearchPath(const std::string& folder);

    /// The loader is asked right after `package.preload`.
    void addLuaLoader(lua_CFunction loader);

    bool loadChunksFromZIP(const std::string& path);
    void setXXTEAKeyAndSign(std::string_view key, std::string_view sign);
    void cleanupXXTEAKeyAndSign() { setXXTEAKeyAndSign({}, {}); }

    void removeScriptObjectByCCObject(CCObject* object);
    void removeScriptHandler(int handler);

    /// A second id for the same function, or -1 when there is none.
    int reallocateScriptHandler(int handler);

    void clean() { settop(0); }
    void settop(int index) { lua_settop(m_state, index); }
    void pushValue(int index) { lua_pushvalue(m_state, index); }
    void pushNil() { lua_pushnil(m_state); }
    void pushInt(int value) { pushCCLuaValue(value); }
    void pushFloat(float value) { pushCCLuaValue(value); }
    void pushBoolean(bool value) { pushCCLuaValue(value); }
    void pushString(const std::string& text) { pushCCLuaValue(text); }
    void pushCCObject(CCObject* object, const std::string& typeName) { pushCCLuaValue({object, typeName}); }
    void pushCCLuaValueDict(const CCLuaValueDict& dictionary) { pushCCLuaValue(dictionary); }
    void pushCCLuaValueArray(const CCLuaValueArray& array) { pushCCLuaValue(array); }
    void pushCCLuaValue(const CCLuaValue& value) { pushValues(value); }

    /// Pushes anything that `push` takes. Outside a bound function this is the only safe way: whatever allocates may
    /// run a script's finalizer, and that may raise an error.
    template <class... Args>
    void pushValues(const Args&... args)
    {
        const auto pushAll = [&]([[maybe_unused]] lua_State* L) { (push(L, args), ...); };
        if constexpr ((std::is_arithmetic_v<Args> && ...))
            pushAll(m_state);
        else
            pushProtected(sizeof...(Args), std::ref(pushAll));
    }

    /// The same through a function that pushes `count` values. It is called again after a finalizer's error.
    void pushProtected(int count, const std::function<void(lua_State*)>& pusher);

    /// Pushes nothing, and answers false, when the id has no function.
    bool pushFunctionByHandler(int handler);

    // These answer the function's result as an integer: a number truncated, true as 1, anything else as 0.
    int executeString(const std::string& code);
    int executeScriptFile(const std::string& fileName);
    int executeGlobalFunction(const std::string& name, int argumentCount = 0);
    int executeFunctionByHandler(int handler, int argumentCount);
    /// The function lies below its arguments.
    int executeFunction(int argumentCount);

    /// executeFunctionByHandler with anything that `push` takes as the arguments.
    template <class... Args>
    int call(int handler, const Args&... args)
    {
        const LuaStackGuard guard(m_state);
        pushValues(args...);
        return executeFunctionByHandler(handler, sizeof...(Args));
    }

    /// Appends the results, boxed, and the last one first; nil, a table or a function is left out.
    /// Answers 0 after a script error and 1 otherwise, also when the id has no function.
    int executeFunctionReturnArray(int handler, int argumentCount, int resultCount, CCArray* results);

    /// Replaces a function and its arguments by its results, or by nothing when it fails or is no function.
    bool protectedCall(int argumentCount, int resultCount);

    /// Inside a script call this raises a script error and does not return.
    bool handleAssert(const std::string& message);

private:
    int executeChunk(std::string_view chunk, const std::string& chunkName, int argumentCount = 0);

    std::unique_ptr<binder::Catalog> m_catalog;
    lua_State* m_state = nullptr;
    int m_callDepth = 0;
    // Registry references to two values that must be at hand without an allocation.
    int m_tracebackName = LUA_NOREF;
    int m_pusherEntry = LUA_NOREF;
};

} // namespace curtain
