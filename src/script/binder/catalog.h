#pragma once

#include "script/binder/dispatch.h"

#include <map>
#include <string_view>
#include <variant>

namespace curtain::binder {

/// Everything that has been bound in one Lua state. It owns the functions, so it must outlive the state.
class Catalog {
public:
    /// The class or table (empty for the globals), and the name in it.
    using Place = std::pair<std::string_view, std::string_view>;

    std::map<std::pair<Place, Function::Role>, Function> functions;
    std::map<Place, std::variant<double, const char*>> constants;
    /// The types that have a class table, by the place of that table.
    std::map<Place, const ScriptType*> classes;
};

/// Opens tolua++ in a new state, with what the binder adds to it.
void openBinder(lua_State* L);

/// After the bindings have been opened: takes the events of tolua++ that serve only operators of a class out of the
/// class metatables, so that comparisons and arithmetic are Lua's own, and a script's first assignment of one to a
/// metatable goes through the binder.
void closeBinder(lua_State* L);

} // namespace curtain::binder
