/*
 * Fills `package.preload` with the openers of native modules and, for modules written in Lua, with
 * closures that hold only the address of the source. Compiling waits for the first `require`,
 * which keeps the module's result, so that later calls do not run the loader again.
 */
#include "script/modules/preloads.h"

#include "script/modules/pack.h"
#include "script/modules/sqlite.h"

#include <string_view>
#include <utility>

extern "C" {
int luaopen_cjson(lua_State*);
int luaopen_lfs(lua_State*);
int luaopen_mime_core(lua_State*);
int luaopen_socket_core(lua_State*);
int luaopen_zlib(lua_State*);
}

namespace curtain {

extern const std::string_view lua_source_ltn12, lua_source_mime, lua_source_socket, lua_source_socket_ftp,
    lua_source_socket_headers, lua_source_socket_http, lua_source_socket_mbox, lua_source_socket_smtp,
    lua_source_socket_tp, lua_source_socket_url;

namespace {

/// Compiles and runs the source in its upvalue. Doing that for every module at each start would take milliseconds.
int loadScriptModule(lua_State* L)
{
    const auto& source = *static_cast<const std::string_view*>(lua_touserdata(L, lua_upvalueindex(1)));
    // `require` passes the module's name, which serves as the chunk name in error messages.
    if (luaL_loadbuffer(L, source.data(), source.size(), luaL_optstring(L, 1, "")) != 0)
        return lua_error(L);
    // Puts the chunk below the arguments, so that the module receives its name as `...`.
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

} // namespace

void luaopen_preloads(lua_State* L)
{
    constexpr luaL_Reg kNativeModules[] = {
        {"cjson", luaopen_cjson},         {"zlib", luaopen_zlib},
        {"pack", luaopen_pack},           {"socket.core", luaopen_socket_core},
        {"mime.core", luaopen_mime_core}, {"lfs", luaopen_lfs},
        {"lsqlite3", luaopen_lsqlite3},   {},
    };
    // References, not copies: the closures keep these addresses after the array is gone.
    const std::pair<const char*, const std::string_view&> scriptModules[] = {
        {"ltn12", lua_source_ltn12},
        {"mime", lua_source_mime},
        {"socket.ftp", lua_source_socket_ftp},
        {"socket.headers", lua_source_socket_headers},
        {"socket.http", lua_source_socket_http},
        {"socket.mbox", lua_source_socket_mbox},
        {"socket.smtp", lua_source_socket_smtp},
        {"socket.tp", lua_source_socket_tp},
        {"socket.url", lua_source_socket_url},
        {"socket", lua_source_socket},
    };

    const LuaStackGuard guard(L);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    // Without a name, the functions go into the table on top.
    luaL_register(L, nullptr, kNativeModules);
    for (const auto& [name, source] : scriptModules) {
        lua_pushlightuserdata(L, const_cast<std::string_view*>(&source));
        lua_pushcclosure(L, loadScriptModule, 1);
        lua_setfield(L, -2, name);
    }
}

} // namespace curtain
