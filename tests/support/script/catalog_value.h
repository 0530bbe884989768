#pragma once

#include "script/binder/catalog.h"
#include "script/host/lua_value.h"

namespace curtain::test {

/// The binder's tables as data for a script: {functions, classes, constants}, each a list in the order of the names.
///   function: {scope, name, role, overloads = {{receiver, result, parameters = {{form, type, optional, nullable}}}}}
///   class:    {scope, name, type, base}
///   constant: {scope, name, value}
/// The scope is a class's type, a global table, or empty for the globals.
CCLuaValue catalogValue(const binder::Catalog& catalog);

} // namespace curtain::test
