#include "script/binder/metamethods.h"

#include "script/binder/dispatch.h"
#include "script/binder/stack_slots.h"

#include <string_view>

namespace curtain::binder {

namespace {

constexpr int kReceiver = 1;
constexpr int kKey = 2;
constexpr int kValue = 3;

/// Deeper than any class tree, and a stop for scripts that tie metatables into a ring.
constexpr int kMaxDepth = 16;

constexpr const char* kSharedMetamethods = "curtain_metamethods";
/// Metatable -> its form for user data with a peer, and that form -> the metatable.
constexpr const char* kPeeredForms = "curtain_peered_forms";
constexpr const char* kPeeredOrigins = "curtain_peered_origins";

int absolute(lua_State* L, int index)
{
    return index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L) + index + 1;
}

/// Pushes `registry[table][key]`.
void pushRegistryEntry(lua_State* L, const char* table, int key)
{
    key = absolute(L, key);
    lua_getfield(L, LUA_REGISTRYINDEX, table);
    lua_pushvalue(L, key);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

/// Pops the value on top into `registry[table][key]`.
void storeRegistryEntry(lua_State* L, const char* table, int key)
{
    key = absolute(L, key);
    lua_getfield(L, LUA_REGISTRYINDEX, table);
    lua_pushvalue(L, key);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

void pushRawField(lua_State* L, int table, const char* name)
{
    lua_pushstring(L, name);
    lua_rawget(L, table < 0 ? table - 1 : table);
}

/// Leaves the member on top and the metatable that holds it below, found past the metatables' metamethods.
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

/// What comes before the members: a field of the peer, else a variable. Answers the number of results, or -1.
int findPeerFieldOrVariable(lua_State* L)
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
    return -1;
}

/// The `__index` of metatables whose instances ask for peers and variables first, and of the peered forms. Its upvalue
/// is the metatable that holds it.
int index(lua_State* L)
{
    if (const int results = findPeerFieldOrVariable(L); results >= 0)
        return results;
    // The rest is the interpreter's walk up from that metatable: each one is its own `__index`, or has this function.
    lua_settop(L, kKey);
    lua_gettable(L, lua_upvalueindex(1));
    return 1;
}

/// Sets the `__index` of the metatable at `metatable` to that function.
void indexThroughFunction(lua_State* L, int metatable)
{
    lua_pushliteral(L, "__index");
    lua_pushvalue(L, metatable);
    lua_pushcclosure(L, index, 1);
    lua_rawset(L, metatable);
}

/// A key that Lua reads from the metatable of the value itself, whatever its bases hold. Peered forms have their own
/// `__index`.
bool isMetamethod(lua_State* L, int key)
{
    if (lua_type(L, key) != LUA_TSTRING)
        return false;
    const std::string_view name = lua_tostring(L, key);
    return name.starts_with("__") && name != "__index";
}

/// Pushes the metatable's form for user data with a peer: the same metamethods, which memberChanged keeps the same, but
/// an `__index` that asks the peer, and the metatable as its base, so that what is found through it stays the same.
void pushPeeredForm(lua_State* L, int metatable)
{
    pushRegistryEntry(L, kPeeredForms, metatable);
    if (!lua_isnil(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    const int form = lua_gettop(L);
    indexThroughFunction(L, form);
    lua_pushvalue(L, metatable);
    lua_setmetatable(L, form);
    // Nothing from here on runs the collector, whose finalizers could change the metatable or make a form of it.
    pushRegistryEntry(L, kPeeredForms, metatable);
    if (!lua_isnil(L, -1)) {
        lua_remove(L, form);
        return;
    }
    lua_pop(L, 1);
    for (lua_pushnil(L); lua_next(L, metatable); lua_pop(L, 1)) {
        if (isMetamethod(L, -2)) {
            lua_pushvalue(L, -2);
            lua_pushvalue(L, -2);
            lua_rawset(L, form);
        }
    }
    lua_pushvalue(L, form);
    storeRegistryEntry(L, kPeeredForms, metatable);
    lua_pushvalue(L, metatable);
    storeRegistryEntry(L, kPeeredOrigins, form);
    // tolua++ names a type, and knows its bases, by its metatable.
    lua_getfield(L, LUA_REGISTRYINDEX, "tolua_super");
    for (const int table : {LUA_REGISTRYINDEX, lua_gettop(L)}) {
        lua_pushvalue(L, form);
        lua_pushvalue(L, metatable);
        lua_rawget(L, table);
        lua_rawset(L, table);
    }
    lua_pop(L, 1);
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
    // What is put in a peered form belongs to the metatable that it stands for.
    pushRegistryEntry(L, kPeeredOrigins, -1);
    if (lua_isnil(L, -1))
        lua_pop(L, 1);
    lua_pushvalue(L, kKey);
    lua_pushvalue(L, kValue);
    lua_rawset(L, -3);
    memberChanged(L, -1, kKey);
}

void assignToPeer(lua_State* L)
{
    if (!pushPeer(L)) {
        notePeer(L, kReceiver);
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
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_rawget(L, -2);
        if (const Function* constructor = toFunction(L, -1)) {
            // A class's closure has the class table and its global after the function. It stays in the class table
            // meanwhile.
            const stack::Slot* classTables = constructor->owner && stack::slotsAreReadable()
                ? stack::upvaluesOf(stack::base(L)[lua_gettop(L) - 1]) + 1
                : nullptr;
            lua_settop(L, top);
            return dispatch(L, *constructor, classTables);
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
        {"__newindex", newIndex},
        {"__eq", equal},
        {"__gc", finalize},
        {},
    };
    const LuaStackGuard guard(L);
    for (const char* table : {kPeeredForms, kPeeredOrigins}) {
        lua_newtable(L);
        lua_setfield(L, LUA_REGISTRYINDEX, table);
    }
    luaL_newmetatable(L, kSharedMetamethods);
    luaL_register(L, nullptr, kMetamethods);
    // `__call` keeps the key of the constructor, rather than make the string anew at every call.
    lua_pushliteral(L, ".call");
    lua_pushcclosure(L, call, 1);
    lua_setfield(L, -2, "__call");
    luaL_getmetatable(L, "tolua_commonclass");
    installMetamethods(L, false);
    setIndex(L, false);
}

void installMetamethods(lua_State* L, bool needsFinalizer)
{
    const int metatable = lua_gettop(L);
    luaL_getmetatable(L, kSharedMetamethods);
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
        if (!isMetamethod(L, -2))
            continue;
        lua_pushvalue(L, -2);
        if (!needsFinalizer && std::string_view(lua_tostring(L, -1)) == "__gc")
            lua_pushnil(L);
        else
            lua_pushvalue(L, -2);
        lua_rawset(L, metatable);
        memberChanged(L, metatable, -2);
    }
    lua_pop(L, 1);
}

void setIndex(lua_State* L, bool throughFunction)
{
    if (throughFunction) {
        indexThroughFunction(L, lua_gettop(L));
    } else {
        lua_pushliteral(L, "__index");
        lua_pushvalue(L, -2);
        lua_rawset(L, -3);
    }
}

void memberChanged(lua_State* L, int table, int key)
{
    table = absolute(L, table);
    key = absolute(L, key);
    if (!isMetamethod(L, key))
        return;
    const LuaStackGuard guard(L);
    pushRegistryEntry(L, kPeeredForms, table);
    if (!lua_istable(L, -1))
        return;
    lua_pushvalue(L, key);
    lua_pushvalue(L, key);
    lua_rawget(L, table);
    lua_rawset(L, -3);
}

void notePeer(lua_State* L, int index)
{
    toBox(L, index)->hasHadPeer = true;
    const LuaStackGuard guard(L);
    index = absolute(L, index);
    lua_getmetatable(L, index);
    lua_pushliteral(L, "__index");
    lua_rawget(L, -2);
    // Only a metatable whose members are found without a function lets instances pass their peers by.
    if (lua_istable(L, -1)) {
        pushPeeredForm(L, lua_gettop(L) - 1);
        lua_setmetatable(L, index);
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
    lua_pushstring(L, name);
    memberChanged(L, -3, -1);
    lua_pop(L, 1);
}

} // namespace curtain::binder
