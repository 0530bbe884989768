#pragma once

#include "script/lua_api.h"

namespace curtain {

/// Makes the global `pb`: the varints, fixed-width numbers and byte buffer on which scripts build their own
/// protocol-buffer codecs.
int luaopen_pb(lua_State* L);

} // namespace curtain
