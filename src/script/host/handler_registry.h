#pragma once

// Native code holds a script function only by an id. Ids are never reused, not even by a later Lua state, so a stale
// one calls nothing. ScriptHandler (base/script_engine.h) owns one.

#include "script/lua_api.h"

namespace curtain {

void toluafix_init_registry(lua_State* L);

/// A new id for the function at the stack index; 0 when the value is no function.
int toluafix_store_function_refid(lua_State* L, int index);

/// Pushes nil for an id that has no function.
void toluafix_push_function_by_refid(lua_State* L, int id);

void toluafix_release_function_refid(lua_State* L, int id);

/// How many functions are stored. A figure that keeps growing is a leak.
int countScriptHandlers(lua_State* L);

} // namespace curtain
