#pragma once

#include "script/lua_api.h"

namespace curtain {

/// While this global is true, modules are plain files that Lua loads itself, as a debugger expects.
inline constexpr const char* kDisableEngineLoader = "DEBUG_DISABLE_ENGINE_LUA_LOADER";

/// The searcher of `require` that looks along the engine's search paths and deciphers what it finds.
int searchEngineModule(lua_State* L);

} // namespace curtain
