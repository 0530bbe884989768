#include "script/binder/metamethods.h"

#include "script/binder/dispatch.h"

namespace curtain::binder {

namespace {

constexpr int kReceiver = 1;
constexpr int kKey = 2;
constexpr int kValue = 3;

/// Deeper than any class tree, and a stop for scripts that tie metatables into a ring.
constexpr int kMaxDepth = 16;

constexpr const char* kSharedMetamethods = "curtain_metamethods";

void pushRawField(lua_State* L, int table, const char* name)
{
    lua_pushstring(L, name);
    lua_rawget(L, table < 0 ? table - 1 : table);
}

/// Leaves the member on top and the metatable that holds it below. This is the hottest path of the bindings, so it
/// does not tidy the stack.
bool findMember(lua_State* L)
{
    if (!lua_getmetatable(L, kReceiver))
        return false;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        lua_pushvalue(L, kKey);
        lua_rawget(L, -2);
        if (!lua_isnil(L, -1))
            return true;
        if (depth % 4 == 3)
            lua_checkstack(L, LUA_MINSTACK);
        if (!lua_getmetatable(L, -2))
            break;
    }
    return false;
}

/// Pushes the user datum's peer table, and answers whether it has one.
bool pushPeer(lua_State* L)
{
    lua_getfenv(L, kReceiver);
    return !lua_rawequal(L, -1, LUA_REGISTRYINDEX);
}

const Function* findAccessor(lua_State* L, const char* kind)
{
    return pushInheritedEntry(L, kReceiver, kind, kKey) ? toFunction(L, -1) : nullptr;
}

int index(lua_State* L)
{
    const Box* box = toBox(L, kReceiver);
    if (box && box->hasHadPeer && pushPeer(L)) {
        lua_pushvalue(L, kKey);
        lua_gettable(L, -2);
        if (!lua_isnil(L, -1))
            return 1;
    }
    if (const Function* getter = box && box->type->hasVariables ? findAccessor(L, ".get") : nullptr) {
        lua_settop(L, kReceiver);
        return dispatch(L, *getter);
    }
    return findMember(L) ? 1 : 0;
}

bool isClassTable(lua_State* L)
{
    pushRawField(L, kReceiver, ".isclass");
    return lua_toboolean(L, -1);
}

/// Keeps the function that an assignment displaces, for tolua.getcfunction. Only the first one is kept.
void backUpMember(lua_State* L)
{
    if (!findMember(L) || !lua_isfunction(L, -1))
        return;
    const int member = lua_gettop(L);
    lua_pushvalue(L, member - 1);
    pushSubtable(L, ".backup");
    lua_pushvalue(L, kKey);
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pushvalue(L, kKey);
        lua_pushvalue(L, member);
        lua_rawset(L, -4);
    }
}

void assignToTable(lua_State* L)
{
    const bool isClass = isClassTable(L);
    if (isClass)
        backUpMember(L);
    if (!isClass || !lua_getmetatable(L, kReceiver))
        lua_pushvalue(L, kReceiver);
    lua_pushvalue(L, kKey);
    lua_pushvalue(L, kValue);
    lua_rawset(L, -3);
}

void assignToPeer(lua_State* L)
{
    if (!pushPeer(L)) {
        toBox(L, kReceiver)->hasHadPeer = true;
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfenv(L, kReceiver);
    }
    lua_pushvalue(L, kKey);
    lua_pushvalue(L, kValue);
    lua_settable(L, -3);
}

bool isReadOnly(lua_State* L)
{
    return pushInheritedEntry(L, kReceiver, ".get", kKey) && !pushInheritedEntry(L, kReceiver, ".set", kKey);
}

int newIndex(lua_State* L)
{
    lua_settop(L, kValue);
    const Box* box = toBox(L, kReceiver);
    if (const Function* setter = box && box->type->hasVariables ? findAccessor(L, ".set") : nullptr) {
        lua_settop(L, kValue);
        lua_remove(L, kKey);
        return dispatch(L, *setter);
    }
    if ((!box || box->type->hasVariables) && isReadOnly(L))
        return luaL_error(L, "variable '%s' is read-only", lua_tostring(L, kKey));
    if (box)
        assignToPeer(L);
    else if (lua_istable(L, kReceiver))
        assignToTable(L);
    return 0;
}

int call(lua_State* L)
{
    const int top = lua_gettop(L);
    if (lua_istable(L, kReceiver) && lua_getmetatable(L, kReceiver)) {
        pushRawField(L, -1, ".call");
        if (const Function* constructor = toFunction(L, -1)) {
            lua_settop(L, top);
            return dispatch(L, *constructor);
        }
    }
    return luaL_error(L, "Attempt to call a non-callable object.");
}

/// Two views of one record are equal, as two pushes of one object are.
int equal(lua_State* L)
{
    const Box* a = toBox(L, 1);
    const Box* b = toBox(L, 2);
    lua_pushboolean(L, a && b && a->type == b->type && a->target() && a->target() == b->target());
    return 1;
}

int finalize(lua_State* L)
{
    if (Box* box = toBox(L, 1); box && box->kind == Box::Kind::Value)
        destroyValue(*box);
    else if (box && box->kind == Box::Kind::Object)
        collectObjectBox(L);
    return 0;
}

} // namespace

void openMetamethods(lua_State* L)
{
    // Made once for all classes: Lua compares two values only when their `__eq` is the very same function.
    constexpr luaL_Reg kMetamethods[] = {
        {"__index", index}, {"__newindex", newIndex}, {"__call", call}, {"__eq", equal}, {"__gc", finalize}, {},
    };
    const LuaStackGuard guard(L);
    luaL_newmetatable(L, kSharedMetamethods);
    luaL_register(L, nullptr, kMetamethods);
    luaL_getmetatable(L, "tolua_commonclass");
    installMetamethods(L, false);
}

void installMetamethods(lua_State* L, bool needsFinalizer)
{
    const int metatable = lua_gettop(L);
    luaL_getmetatable(L, kSharedMetamethods);
    for (lua_pushnil(L); lua_next(L, -2);) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, metatable);
    }
    lua_pop(L, 1);
    if (!needsFinalizer) {
        lua_pushliteral(L, "__gc");
        lua_pushnil(L);
        lua_rawset(L, metatable);
    }
}

bool pushInheritedEntry(lua_State* L, int index, const char* subtable, int key)
{
    const int top = lua_gettop(L);
    lua_pushvalue(L, index);
    for (int depth = 0; depth < kMaxDepth && lua_getmetatable(L, top + 1); ++depth) {
        lua_replace(L, top + 1);
        pushRawField(L, top + 1, subtable);
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, key);
            lua_rawget(L, -2);
            if (!lua_isnil(L, -1)) {
                lua_replace(L, top + 1);
                lua_settop(L, top + 1);
                return true;
            }
        }
        lua_settop(L, top + 1);
    }
    lua_settop(L, top);
    return false;
}

void pushSubtable(lua_State* L, const char* name)
{
    pushRawField(L, -1, name);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushstring(L, name);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
}

} // namespace curtain::binder
