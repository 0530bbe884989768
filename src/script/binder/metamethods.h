#pragma once

// How instances and class tables find their members. These replace the metamethods of tolua++, which are several times
// slower, know nothing of class proxies, and trust any user datum.

#include "script/lua_api.h"

namespace curtain::binder {

void openMetamethods(lua_State* L);

/// Sets the metamethods in the class metatable on top of the stack.
void installMetamethods(lua_State* L, bool needsFinalizer);

/// Looks for `subtable[key]` in the metatable of the value at `index` and then in those of its bases. Pushes what it
/// finds and answers true, or pushes nothing.
bool pushInheritedEntry(lua_State* L, int index, const char* subtable, int key);

/// Pushes the table that the table on top holds under the name, making it when there is none.
void pushSubtable(lua_State* L, const char* name);

} // namespace curtain::binder
