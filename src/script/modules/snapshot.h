#pragma once

#include "script/lua_api.h"

namespace curtain {

/// Makes the global `CCLuaStackSnapshot()`, a tool for finding leaks in scripts. It answers a table from the address of
/// every reachable table, function, user datum and thread to a text that says what it is and who refers to it.
/// Must be opened on the main thread of the state.
int luaopen_snapshot(lua_State* L);

} // namespace curtain
