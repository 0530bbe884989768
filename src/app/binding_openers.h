#pragma once

namespace curtain {

/// Tells the script host which bindings every new Lua state gets.
void useAllBindings();

} // namespace curtain
