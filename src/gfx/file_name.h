#pragma once

// Telling a picture file's kind by its name, which need only hold the extension somewhere: "hero.pvr.ccz".

#include <string>
#include <string_view>

namespace curtain {

/// Looks at the last part of the path only.
bool fileNameHolds(std::string_view path, std::string_view text);

/// The same in any case. The text is in lower case.
bool fileNameHoldsInAnyCase(std::string path, std::string_view text);

} // namespace curtain
