#pragma once

// How instances and class tables find their members. These replace the metamethods of tolua++, which are several times
// slower, know nothing of class proxies, and trust any user datum.

#include "script/lua_api.h"

namespace curtain::binder {

void openMetamethods(lua_State* L);

/// Sets the metamethods in the class metatable on top of the stack.
void installMetamethods(lua_State* L, bool needsFinalizer);

/// Gives the metatable on top one table for its members and those of the metatables that it inherits from, in which
/// its instances and class table find a member in one step once it has been used. memberChanged keeps it in step
/// with scripts' changes. With `throughFunction`, as for a type with variables, a function looks for those first.
void gatherMembers(lua_State* L, bool throughFunction);

/// The metatable on top, whose members have been gathered, finds them through a function from now on.
void indexThroughFunction(lua_State* L);

/// After `table[key]` has been set: keeps the members of the metatables that inherit from the table in step.
void memberChanged(lua_State* L, int table, int key);

/// The user datum at the index has a peer from now on, which comes before its members.
void notePeer(lua_State* L, int index);

/// Looks for `subtable[key]` in the metatable of the value at `index` and then in those of its bases. Pushes what it
/// finds and answers true, or pushes nothing.
bool pushInheritedEntry(lua_State* L, int index, const char* subtable, int key);

/// Pushes the table that the table on top holds under the name, making it when there is none.
void pushSubtable(lua_State* L, const char* name);

} // namespace curtain::binder
