#pragma once

// The debugging texts of objects, arrays and bytes.

#include "net/wire/data_wrapper.h"

namespace curtain::net {

/// One line, such as "{(int) a: 5;(utf_string) b: hi}". Nothing is escaped.
std::string compactDump(const TLXObject& object);
/// One line, such as "{(int)5;(utf_string)hi}".
std::string compactDump(const TLXArray& array);

/// Turns the braces and semicolons of a compact dump into lines and indentation. Throws `TLXException` when the braces
/// do not balance.
std::string prettyPrintDump(std::string_view dump);

/// A width below 1 means 16.
std::string hexDump(ByteView bytes, int bytesPerLine = -1);

} // namespace curtain::net
