#pragma once

#include "script/lua_api.h"

namespace curtain {

/// The module "pack", which adds `string.pack(format, ...)` and `string.unpack(data, format, init)`.
int luaopen_pack(lua_State* L);

} // namespace curtain
