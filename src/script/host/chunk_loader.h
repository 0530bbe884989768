#pragma once

// Turns bytes into Lua chunks, deciphering those that carry the script sign.

#include "base/bytes.h"
#include "script/lua_api.h"

#include <string>

namespace curtain {

/// What luaLoadBuffer answers for a chunk that carries the sign and does not decipher. The message names the chunk.
inline constexpr int kChunkDoesNotDecipher = LUA_ERRFILE + 1;

/// Like luaL_loadbuffer: pushes the chunk and answers 0, or pushes a message and answers the status.
int luaLoadBuffer(lua_State* L, Bytes chunk, const std::string& chunkName);

/// Files every entry of an archive in `package.preload` under its name. A broken entry is reported and skipped.
/// False only when there is no archive to be read.
bool preloadChunkArchive(lua_State* L, const std::string& path);

/// The global `CCLuaLoadChunksFromZIP`.
int CCLuaLoadChunksFromZIP(lua_State* L);

} // namespace curtain
