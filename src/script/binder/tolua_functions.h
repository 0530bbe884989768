#pragma once

#include "script/lua_api.h"

namespace curtain::binder {

/// Completes the scripts' `tolua` table, and replaces those of its functions that take a script's word for a type.
void openToluaFunctions(lua_State* L);

} // namespace curtain::binder
