#include "script/host/module_loader.h"

#include "files/file_utils.h"
#include "script/host/chunk_loader.h"

#include <algorithm>
#include <sstream>

namespace curtain {

namespace {

std::string moduleFileName(std::string name)
{
    if (name.ends_with(".lua"))
        name.resize(name.size() - 4);
    std::replace(name.begin(), name.end(), '.', '/');
    return name + ".lua";
}

/// The folder of an entry of `package.path`, such as "src/" for "./src/?.lua".
std::string folderOf(std::string_view entry)
{
    if (entry.starts_with("./"))
        entry.remove_prefix(2);
    return std::string(entry.substr(0, entry.find("?.lua")));
}

} // namespace

int searchEngineModule(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    lua_pushstring(L, kDisableEngineLoader);
    lookUpGlobal(L);
    if (lua_toboolean(L, -1))
        return luaL_loadfile(L, name) == 0 ? 1 : 0;

    lua_pushliteral(L, "package");
    lookUpGlobal(L);
    lua_getfield(L, -1, "path");
    std::istringstream entries(lua_isstring(L, -1) ? lua_tostring(L, -1) : "");
    const std::string fileName = moduleFileName(name);
    CCFileUtils& files = *CCFileUtils::sharedFileUtils();
    for (std::string entry; std::getline(entries, entry, ';');) {
        const std::string path = files.fullPathForFilename(folderOf(entry) + fileName);
        if (!files.isFileExist(path))
            continue;
        std::optional<Bytes> chunk = files.getFileData(path);
        if (!chunk)
            return 0;
        // A message in place of the chunk becomes part of the report of `require`. Not so for ciphertext: Lua's own
        // searcher may find the same file and report its bytes as a syntax error, hiding the cause.
        if (luaLoadBuffer(L, std::move(*chunk), path) == kChunkDoesNotDecipher)
            return lua_error(L);
        return 1;
    }
    return 0;
}

} // namespace curtain
