#include "script/host/chunk_loader.h"

#include "base/zip_archive.h"
#include "files/file_utils.h"
#include "files/script_cipher.h"
#include "script/host/lua_log.h"

namespace curtain {

namespace {

/// Stores the archive's current entry in the table on top of the stack.
void preloadEntry(lua_State* L, ZipArchive& archive)
{
    const LuaStackGuard guard(L);
    const std::string name = archive.entryName();
    std::optional<Bytes> chunk = archive.readEntry();
    if (!chunk) {
        lua_pushfstring(L, "%s: the archive entry is damaged", name.c_str());
        logScriptError(L);
    } else if (chunk->empty()) {
        return;
    } else if (luaLoadBuffer(L, std::move(*chunk), name) == 0) {
        lua_setfield(L, -2, name.c_str());
    } else {
        logScriptError(L);
    }
}

} // namespace

int luaLoadBuffer(lua_State* L, Bytes chunk, const std::string& chunkName)
{
    const std::optional<Bytes> plain = decipher(std::move(chunk));
    if (!plain) {
        lua_pushfstring(L, "%s: the chunk does not decipher", chunkName.c_str());
        return kChunkDoesNotDecipher;
    }
    return luaL_loadbuffer(L, asText(*plain).data(), plain->size(), chunkName.c_str());
}

bool preloadChunkArchive(lua_State* L, const std::string& path)
{
    std::optional<Bytes> bytes = ZAVerizuRuza::getFileData(path);
    const auto archive = bytes ? ZipArchive::openMemory(std::move(*bytes)) : nullptr;
    if (!archive)
        return false;

    const LuaStackGuard guard(L);
    if (luaL_findtable(L, LUA_GLOBALSINDEX, "package.preload", 0) != nullptr)
        return false;
    for (bool more = archive->goToFirst(); more; more = archive->goToNext())
        preloadEntry(L, *archive);
    return true;
}

int CCLuaLoadChunksFromZIP(lua_State* L)
{
    if (lua_gettop(L) == 0)
        return 0;
    const char* path = lua_tostring(L, -1);
    lua_pushboolean(L, path && preloadChunkArchive(L, path));
    return 1;
}

} // namespace curtain
