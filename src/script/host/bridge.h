#pragma once

#include "script/host/bridge_method.h"

struct lua_State;

namespace curtain {

class CCLuaStack;

/// Lets scripts call the shell's classes by name, through `CCLuaObjcBridge.callStaticMethod(class, method, table)`,
/// and lets those call back the functions that scripts have passed. See docs/bindings.md. Main thread only.
class CCLuaObjcBridge {
public:
    /// Adds the methods to the class, in place of any with the same selector. This outlasts a reload of the scripts.
    static void registerClass(const std::string& name, std::initializer_list<BridgeMethod> methods);

    static CCLuaStack* sharedLuaStack();

    /// The id of the function at the stack index: always the same one, and good for the life of the state.
    /// These ids have nothing to do with those of a ScriptHandler.
    static int retainHandlerFunction(lua_State* L, int index, int* retainCount = nullptr);

    /// Pushes the function and answers its stack index, -1. Answers 0 and pushes nothing when the id has none.
    static int pushHandlerFunction(int functionID);

    /// Calls the function with one argument. Nothing happens for id 0, or for an id from before a reload.
    static void callHandlerFunction(int functionID, const CCLuaValue& argument);
};

/// How many functions the bridge holds for the state. They are never let go, so this grows only with new functions.
int countBridgeFunctions(lua_State* L);

/// Makes the global `CCLuaObjcBridge`.
void luaopen_bridge(lua_State* L);

} // namespace curtain
