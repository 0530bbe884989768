#pragma once

// Whole gzip and ccz files. Any thread may call these. Both answer nothing for a missing, damaged or oversized file.

#include "base/compression.h"

#include <string>

namespace curtain::ZipUtils {

/// Takes a full path and does not decipher. A file that is not gzip at all comes back as it is.
std::optional<Bytes> inflateGZipFile(const std::string& path);

/// The same, reading no more of the content than `bound` allows once it has seen the first `headSize` bytes. What
/// is past that is not read, so it may be damaged.
std::optional<Bytes> inflateGZipFile(const std::string& path, std::size_t headSize, const ContentBound& bound);

/// Finds the file through the search paths; it may be enciphered.
std::optional<Bytes> inflateCCZFile(const std::string& name);
std::optional<Bytes> inflateCCZFile(const std::string& name, std::size_t headSize, const ContentBound& bound);

} // namespace curtain::ZipUtils
