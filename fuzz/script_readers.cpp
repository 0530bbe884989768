// The bytes that become scripts, and the server's objects as the scripts are given them.

#include "app/bridge/tlx_client.h"
#include "base/settings.h"
#include "files/file_utils.h"
#include "fuzz/readers.h"
#include "script/host/chunk_loader.h"
#include "script/host/lua_stack.h"
#include "support/files/packed_data.h"

#include <lualib.h>

namespace curtain::fuzz {

/// Each piece is compiled as it stands, enciphered, and as the ciphertext after the sign. The whole input is also
/// loaded as an archive of chunks.
bool readChunks(Rig& rig, ByteView input)
{
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* L = state.get();
    lua_cpcall(L, luaopen_package, nullptr);
    const std::string sign = Settings::shared().text("script.sign");

    bool hasCompiled = false;
    for (const std::string_view piece : piecesOf(input)) {
        for (const std::string& chunk : {std::string(piece), test::enciphered(piece), sign + std::string(piece)}) {
            hasCompiled |= luaLoadBuffer(L, toBytes(chunk), "input") == 0;
            lua_settop(L, 0);
        }
    }
    preloadChunkArchive(L, CCFileUtils::sharedFileUtils()->fullPathForFilename(rig.file("input.zip", input)));
    return hasCompiled;
}

/// Each piece is an object as the server writes it. A handler walks the table made of it, as a script's would.
bool readServerTables(Rig&, ByteView input)
{
    static CCLuaStack* const stack = [] {
        CCLuaStack* made = CCLuaStack::create();
        made->retain();
        made->executeString(R"(
            function walk(value)
                if type(value) ~= "table" then
                    return #tostring(value)
                end
                local size = #value
                for key, element in pairs(value) do
                    size = size + walk(key) + walk(element)
                end
                return size
            end
            function handle(event)
                walk(event)
                return 1
            end)");
        return made;
    }();

    bool hasConverted = false;
    for (const std::string_view piece : piecesOf(input)) {
        std::optional<net::TLXObject> object;
        try {
            object = net::TLXObject::newFromBinaryData(asBytes(piece));
        } catch (const net::ClientException&) {
            continue;
        }
        lua_getglobal(stack->luaState(), "handle");
        stack->pushCCLuaValueDict({{"cmd", "ClientCmd"}, {"obj", TLXClient::TLXObject2LuaValueDict(*object)}});
        require(stack->executeFunction(1) == 1, "the handler walks the whole table");
        hasConverted = true;
    }
    return hasConverted;
}

} // namespace curtain::fuzz
