/*
 * Tests, on throwaway interpreter states, whether the header's structs agree with the Lua library
 * that is linked in. One state calls `compareWithApi` with sixteen values of different kinds, and
 * that function holds what it reads from the slots against the API's answers; a second state
 * checks that writes to a table clear its mark. Both verdicts are kept in function-local statics,
 * so each test runs once, at the expense of the first caller. The write test runs only if the
 * layout test has passed.
 */
#include "script/binder/stack_slots.h"

#include "base/log.h"

#include <memory>

namespace curtain::binder::stack {

namespace {

// Only the addresses of these two matter, as light user data that can be told apart; their
// contents are never read.
char upvalueMark;
char lightMark;
constexpr char kMark[] = "mark";

/// Pushes a table of one field.
void pushTableOf(lua_State* L, const char* key, bool value)
{
    lua_createtable(L, 0, 1);
    lua_pushboolean(L, value);
    lua_setfield(L, -2, key);
}

/// Compares what the slots say of the arguments with what the API says, and answers that as a boolean.
int compareWithApi(lua_State* L)
{
    const Slot* slots = base(L);
    const Slot* upvalues = upvaluesOf(slots[-1]);
    bool same = count(L) == lua_gettop(L) && upvalues[0].type == LUA_TLIGHTUSERDATA
        && upvalues[0].pointer == &upvalueMark && upvalues[1].type == LUA_TTABLE
        && upvalues[1].object == lua_topointer(L, lua_upvalueindex(2));
    // The first difference ends the loop, so later slots are not read through a layout that has
    // already proved wrong.
    for (int index = 1; same && index <= lua_gettop(L); ++index) {
        const Slot& slot = slots[index - 1];
        std::size_t length = 0;
        void* bytes = userData(slot, length);
        same = slot.type == lua_type(L, index) && (slot.type != LUA_TNUMBER || slot.number == lua_tonumber(L, index))
            && (slot.type != LUA_TBOOLEAN || (slot.boolean != 0) == lua_toboolean(L, index))
            && (slot.type != LUA_TLIGHTUSERDATA || slot.pointer == lua_touserdata(L, index))
            && (slot.type != LUA_TUSERDATA || (bytes == lua_touserdata(L, index) && length == lua_objlen(L, index)))
            && (slot.type != LUA_TTABLE || slot.object == lua_topointer(L, index));
        if (same && slot.type == LUA_TFUNCTION)
            same = cFunctionOf(slot) == lua_tocfunction(L, index);
        if (same && slot.type == LUA_TTABLE) {
            const void* metatable = lua_getmetatable(L, index) ? lua_topointer(L, -1) : nullptr;
            // Without a metatable nothing was pushed, and an unconditional pop would take away the
            // last argument.
            lua_settop(L, lua_gettop(L) - (metatable ? 1 : 0));
            lua_pushstring(L, kMark);
            lua_rawget(L, index);
            const bool marked = lua_type(L, -1) == LUA_TBOOLEAN && lua_toboolean(L, -1);
            lua_pop(L, 1);
            // The two can be compared because the tables passed in have at most one place in their
            // hash part; for a larger one `holdsTrueAlone` answers false whatever it holds.
            same = metatableOf(slot) == metatable && holdsTrueAlone(slot, kMark) == marked;
        }
    }
    lua_pushboolean(L, same);
    return 1;
}

bool check()
{
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* L = state.get();
    if (!L)
        return false;
    lua_pushlightuserdata(L, &upvalueMark);
    lua_newtable(L);
    lua_pushcclosure(L, compareWithApi, 2);
    lua_pushnumber(L, 2.5);
    lua_pushboolean(L, 1);
    lua_pushnil(L);
    lua_newuserdata(L, 56);
    lua_newuserdata(L, 3);
    lua_pushliteral(L, "text");
    lua_pushlightuserdata(L, &lightMark);
    lua_newtable(L);
    lua_newtable(L);
    lua_newtable(L);
    lua_setmetatable(L, -2);
    lua_pushboolean(L, 0);
    lua_pushnumber(L, -7);
    lua_pushcfunction(L, compareWithApi);
    if (luaL_loadstring(L, "return 1") != 0)
        return false;
    pushTableOf(L, kMark, true);
    pushTableOf(L, kMark, false);
    pushTableOf(L, "other", true);
    // Of the three empty tables pushed above, the last was popped as the metatable of the second,
    // which leaves sixteen arguments. An error raised in the call also counts as a failed check.
    return lua_pcall(L, 16, 1, 0) == 0 && lua_toboolean(L, -1);
}

/// Sets a key of a marked table each way that scripts can, and sees that each clears the mark.
bool checkWrites()
{
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* L = state.get();
    if (!L || luaL_loadstring(L, "local t = ... t.old = 2") != 0)
        return false;
    lua_newtable(L);
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, "old");
    const void* table = lua_topointer(L, -1);
    const auto writes = [&](auto write) {
        markUnwritten(table);
        write();
        // The first call must find the mark gone, and the second must find the one that the first
        // has just set.
        return !markUnwritten(table) && markUnwritten(table);
    };
    return writes([&] { lua_pushboolean(L, 0), lua_setfield(L, 2, "old"); })
        && writes([&] { lua_pushliteral(L, "new"), lua_pushnil(L), lua_rawset(L, 2); })
        && writes([&] { lua_pushliteral(L, "old"), lua_pushnil(L), lua_rawset(L, 2); })
        && writes([&] { lua_pushvalue(L, 1), lua_pushvalue(L, 2), lua_call(L, 1, 0); });
}

} // namespace

bool writesAreSeen()
{
    // The order matters: `checkWrites` sets a bit through the `Table` struct, which would
    // overwrite some other memory if the layout were different.
    static const bool seen = slotsAreReadable() && checkWrites();
    return seen;
}

bool slotsAreReadable()
{
    static const bool readable = [] {
        const bool same = check();
        if (!same)
            logMessage("the Lua library's stack is not laid out as this build expects; bound calls go through its API "
                       "alone");
        return same;
    }();
    return readable;
}

} // namespace curtain::binder::stack
