#include "script/host/handler_registry.h"

namespace curtain {

namespace {

constexpr const char* kFunctions = "toluafix_refid_function_mapping";

int lastHandlerID = 0;

} // namespace

void toluafix_init_registry(lua_State* L)
{
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kFunctions);
}

int toluafix_store_function_refid(lua_State* L, int index)
{
    if (!lua_isfunction(L, index))
        return 0;
    const LuaStackGuard guard(L);
    lua_pushvalue(L, index);
    lua_getfield(L, LUA_REGISTRYINDEX, kFunctions);
    lua_insert(L, -2);
    lua_rawseti(L, -2, ++lastHandlerID);
    return lastHandlerID;
}

void toluafix_push_function_by_refid(lua_State* L, int id)
{
    lua_getfield(L, LUA_REGISTRYINDEX, kFunctions);
    lua_rawgeti(L, -1, id);
    lua_remove(L, -2);
}

void toluafix_release_function_refid(lua_State* L, int id)
{
    const LuaStackGuard guard(L);
    lua_getfield(L, LUA_REGISTRYINDEX, kFunctions);
    lua_pushnil(L);
    lua_rawseti(L, -2, id);
}

int countScriptHandlers(lua_State* L)
{
    const LuaStackGuard guard(L);
    int count = 0;
    lua_getfield(L, LUA_REGISTRYINDEX, kFunctions);
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1))
        ++count;
    return count;
}

} // namespace curtain
