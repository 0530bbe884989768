/*
 * Fills the global `tolua` table with functions that inspect native values, change their script
 * type, peer or owner, and reach the entries kept under ".backup". Each takes its operands from
 * fixed stack indices, so several first call `lua_settop` to drop surplus arguments or fill in
 * missing ones with nil.
 */
#include "script/binder/tolua_functions.h"

#include "script/binder/box.h"
#include "script/binder/metamethods.h"

#include <tolua++.h>

namespace curtain::binder {

namespace {

int type(lua_State* L)
{
    luaL_checkany(L, 1);
    tolua_typename(L, lua_gettop(L));
    return 1;
}

/// An object takes the named class only if it really is one; otherwise it stays what it was.
int cast(lua_State* L)
{
    const Box* box = toInstance(L, 1);
    if (!box || !box->target() || !lua_isstring(L, 2))
        return lua_pushnil(L), 1;

    const ScriptType* wanted = findScriptType(lua_tostring(L, 2));
    // Leaves the object alone on the stack, so it is the result whether or not it is retyped. The
    // name has been looked up by now and may go.
    lua_settop(L, 1);
    if (wanted && wanted->holds && box->kind == Box::Kind::Object
        && wanted->holds(static_cast<CCObject*>(box->pointer)))
        retypeBox(L, *wanted);
    return 1;
}

int isNull(lua_State* L)
{
    const Box* box = toInstance(L, 1);
    lua_pushboolean(L, !box || !box->target());
    return 1;
}

int setPeer(lua_State* L)
{
    luaL_argcheck(L, toBox(L, 1), 1, "native value expected");
    if (lua_isnoneornil(L, 2)) {
        // A user datum's environment has to be a table, so the registry stands for having no peer.
        lua_pushvalue(L, LUA_REGISTRYINDEX);
    } else {
        luaL_checktype(L, 2, LUA_TTABLE);
        lua_pushvalue(L, 2);
    }
    lua_setfenv(L, 1);
    notePeer(L, 1);
    return 0;
}

int inherit(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    // A missing second argument becomes nil here. The key then goes in between table and value,
    // the order that `lua_rawset` expects, and the raw write runs no `__newindex`.
    lua_settop(L, 2);
    lua_pushliteral(L, ".c_instance");
    lua_insert(L, 2);
    lua_rawset(L, 1);
    return 0;
}

/// Only an engine object's box changes hands: collecting it ends the scripts' own references, as `new_local` does.
/// Records always belong to the collector.
int takeOwnership(lua_State* L)
{
    lua_pushboolean(L, setCollectable(L, 1, true));
    return 1;
}

int releaseOwnership(lua_State* L)
{
    lua_pushboolean(L, setCollectable(L, 1, false));
    return 1;
}

int getCFunction(lua_State* L)
{
    lua_settop(L, 2);
    if (!pushInheritedEntry(L, 1, ".backup", 2))
        lua_pushnil(L);
    return 1;
}

int resetCFunction(lua_State* L)
{
    lua_settop(L, 2);
    // The name is still at index 2 with the entry above it, so `lua_settable` takes them as key
    // and value. Without a backup the table is left alone.
    if (pushInheritedEntry(L, 1, ".backup", 2))
        lua_settable(L, 1);
    return 0;
}

} // namespace

void openToluaFunctions(lua_State* L)
{
    constexpr luaL_Reg kFunctions[] = {
        {"type", type},
        {"cast", cast},
        {"isnull", isNull},
        {"setpeer", setPeer},
        {"inherit", inherit},
        {"takeownership", takeOwnership},
        {"releaseownership", releaseOwnership},
        {"getcfunction", getCFunction},
        {"resetcfunction", resetCFunction},
        {},
    };
    const LuaStackGuard guard(L);
    lua_getglobal(L, "tolua");
    luaL_register(L, nullptr, kFunctions);
}

} // namespace curtain::binder
