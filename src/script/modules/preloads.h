#pragma once

#include "script/lua_api.h"

namespace curtain {

/// Puts the modules that ship with the client into `package.preload`.
void luaopen_preloads(lua_State* L);

} // namespace curtain
