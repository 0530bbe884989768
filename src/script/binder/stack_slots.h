#pragma once

// The values of the running C function, read straight from the interpreter's stack.
//
// Lua's API finds a value anew in every call, through a call of its own; the bound calls that scripts make most read
// their few values here instead, in a few instructions each. What follows is the layout of Lua 5.1's stack slots, user
// data, tables, C closures and thread state on this ABI, as far as these reads need it. `slotsAreReadable` checks it
// against the API once, and where it does not hold the binder reads through the API alone.
//
// A slot stays where it is only until something pushes onto the stack, which may move it.

#include "script/lua_api.h"

#include <cstddef>
#include <cstring>

namespace curtain::binder::stack {

struct Slot {
    union {
        void* object; ///< A collectable value.
        void* pointer; ///< A light user datum.
        lua_Number number;
        int boolean;
    };
    int type; ///< LUA_TNIL and so on.
};

/// What stands in front of a full user datum's bytes.
union UserData {
    LUAI_USER_ALIGNMENT_T alignment;
    struct {
        void* next;
        unsigned char type;
        unsigned char marked;
        void* metatable;
        void* environment;
        std::size_t length;
    } header;
};

struct CClosure {
    void* next;
    unsigned char type;
    unsigned char marked;
    unsigned char isC;
    unsigned char upvalueCount;
    void* grayList;
    void* environment;
    lua_CFunction function;
    Slot upvalues[1];
};

/// One place of a table's hash part.
struct Node {
    Slot value;
    Slot key;
    Node* next;
};

/// The start of a table.
struct Table {
    void* next;
    unsigned char type;
    unsigned char marked;
    unsigned char flags;
    unsigned char sizeLog; ///< Of the number of places in the hash part.
    void* metatable;
    Slot* array;
    Node* node;
};

/// What stands in front of a text's characters.
union String {
    LUAI_USER_ALIGNMENT_T alignment;
    struct {
        void* next;
        unsigned char type;
        unsigned char marked;
        unsigned char reserved;
        unsigned hash;
        std::size_t length;
    } header;
};

/// The start of a thread's state.
struct State {
    void* next;
    unsigned char type;
    unsigned char marked;
    unsigned char status;
    Slot* top;
    Slot* base;
};

/// Whether the layout above is the interpreter's. Checked on first use.
bool slotsAreReadable();

/// Whether a table's flags can mark it as unwritten: Lua clears them whenever a key of the table is set, raw or not,
/// and itself uses only their lower bits, so the top one stays until then. Checked on first use, after the layout.
bool writesAreSeen();

constexpr unsigned char kUnwrittenMark = 0x80;

/// Whether the table at `table` (as lua_topointer gives it) has not been written since it was last marked. Only when
/// writesAreSeen().
inline bool isUnwritten(const void* table)
{
    return (static_cast<const Table*>(table)->flags & kUnwrittenMark) != 0;
}

/// Marks the table at `table`, and answers whether it has not been written since the last mark. Only when
/// writesAreSeen().
inline bool markUnwritten(const void* table)
{
    auto* fields = static_cast<Table*>(const_cast<void*>(table));
    const bool unwritten = (fields->flags & kUnwrittenMark) != 0;
    fields->flags |= kUnwrittenMark;
    return unwritten;
}

/// The slot of stack index 1 of the running C function.
inline const Slot* base(lua_State* L)
{
    return reinterpret_cast<const State*>(L)->base;
}

/// lua_gettop.
inline int count(lua_State* L)
{
    const auto* state = reinterpret_cast<const State*>(L);
    return static_cast<int>(state->top - state->base);
}

/// The upvalues of the C function in a slot. That of the running one is below the base.
inline const Slot* upvaluesOf(const Slot& function)
{
    return static_cast<const CClosure*>(function.object)->upvalues;
}

/// Whether the function in a slot is a C function, and which.
inline lua_CFunction cFunctionOf(const Slot& function)
{
    const auto* closure = static_cast<const CClosure*>(function.object);
    return closure->isC ? closure->function : nullptr;
}

/// The metatable of the table in a slot, as lua_topointer shows it; null for none.
inline const void* metatableOf(const Slot& table)
{
    return static_cast<const Table*>(table.object)->metatable;
}

/// Whether the table in a slot has one place in its hash part, which holds true under the name. False answers nothing
/// of a table laid out otherwise.
template <std::size_t size>
inline bool holdsTrueAlone(const Slot& table, const char (&name)[size])
{
    const auto* fields = static_cast<const Table*>(table.object);
    if (fields->sizeLog != 0)
        return false;
    const Node& node = fields->node[0];
    if (node.value.type != LUA_TBOOLEAN || node.value.boolean == 0 || node.key.type != LUA_TSTRING)
        return false;
    const auto* text = static_cast<const String*>(node.key.object);
    return text->header.length == size - 1 && std::memcmp(text + 1, name, size - 1) == 0;
}

/// The bytes of a full user datum, and their number; null for any other value.
inline void* userData(const Slot& slot, std::size_t& length)
{
    if (slot.type != LUA_TUSERDATA)
        return nullptr;
    auto* datum = static_cast<UserData*>(slot.object);
    length = datum->header.length;
    return datum + 1;
}

} // namespace curtain::binder::stack
