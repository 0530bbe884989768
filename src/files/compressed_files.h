#pragma once

// Whole gzip and ccz files. Any thread may call these. Both answer nothing for a missing, damaged or oversized file.

#include "base/compression.h"

#include <string>

namespace curtain::ZipUtils {

/// Takes a full path and does not decipher. A file that is not gzip at all comes back as it is.
std::optional<Bytes> inflateGZipFile(const std::string& path);

/// Finds the file through the search paths; it may be enciphered.
std::optional<Bytes> inflateCCZFile(const std::string& name);

} // namespace curtain::ZipUtils
