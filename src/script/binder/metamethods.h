#pragma once

// How instances and class tables find their members. These replace the metamethods of tolua++, which are several times
// slower, know nothing of class proxies, and trust any user datum.

#include "script/lua_api.h"

namespace curtain::binder {

void openMetamethods(lua_State* L);

/// Sets the metamethods in the class metatable on top of the stack, all but `__index`.
void installMetamethods(lua_State* L, bool needsFinalizer);

/// Takes the events of tolua++ that serve only operators out of every class metatable.
void dropOperatorEvents(lua_State* L);

/// Gives the metatable on top the `__index` through which its instances and class table find their members: itself,
/// so that the interpreter walks up the metatables of its bases and sees every change to them at once; or, with
/// `throughFunction`, as for a type with variables, a function that looks for those first.
void setIndex(lua_State* L, bool throughFunction);

/// Gives the class metatable on top, whose metatable is its base's, a link to that in between: the interpreter walks on
/// through the link's `__index`, so that an `__index` which a script puts in a base serves only the base's objects.
/// Scripts see the base's metatable as before.
void linkToBase(lua_State* L);

/// After `table[key]` has been set: a metamethod goes to the table's form for instances with a peer too.
void memberChanged(lua_State* L, int table, int key);

/// The user datum at the index has a peer from now on, which comes before its members.
void notePeer(lua_State* L, int index);

/// Looks for `subtable[key]` in the metatable of the value at `index` and then in those of its bases. Pushes what it
/// finds and answers true, or pushes nothing.
bool pushInheritedEntry(lua_State* L, int index, const char* subtable, int key);

/// Pushes the table that the table on top holds under the name, making it when there is none.
void pushSubtable(lua_State* L, const char* name);

} // namespace curtain::binder
