#pragma once

// The scripts' output, and the report of their errors.

#include "script/lua_api.h"

#include <string_view>

namespace curtain {

/// Writes "Curtain: " and the text. One over 16,384 bytes is cut, with a warning.
void CCLuaLogPrint(std::string_view text);

/// Replaces the global `print`, whose clock starts now.
void openPrint(lua_State* L);

/// Logs the error value on top of the stack as "[LUA ERROR] ...", and counts it.
void logScriptError(lua_State* L);

/// Counts an error that the scripts' own handler has reported.
void countScriptError();

/// How many script errors this process has seen.
int scriptErrorCount();

} // namespace curtain
