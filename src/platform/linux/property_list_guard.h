#pragma once

// libplist recurses as deep as its input nests and unfolds every shared value, so a small file can overflow the stack
// or fill the memory. These look at the input before it does.

#include "base/bytes.h"

#include <optional>
#include <string>

namespace curtain::platform {

/// The document with nothing left but bare tags and their text, so that the library meets exactly the tags that were
/// counted here. Nothing when it goes beyond a PropertyBudget or ends within a tag.
std::optional<std::string> boundedXmlPropertyList(std::string_view xml);

/// Whether the tree that a binary property list spells keeps within a PropertyBudget.
bool isBoundedBinaryPropertyList(ByteView bytes);

} // namespace curtain::platform
