#pragma once

#include "script/lua_api.h"

namespace curtain {

/// The module "lsqlite3": databases, prepared statements and row iterators. Scripts cannot add SQL functions,
/// collations or hooks.
int luaopen_lsqlite3(lua_State* L);

} // namespace curtain
