#pragma once

// The application's folders, and the file system. Any thread may call these.
// Paths go to the system as they are; names that come from scripts or resources go through files/file_utils.h.

#include "base/bytes.h"

#include <optional>
#include <string>

namespace curtain::platform {

struct Folders {
    std::string bundle; ///< The application's resources.
    std::string documents; ///< The writable folder.
    std::string caches;
};

/// The bundle, with the documents and caches folders that the system sets aside for this user and application.
Folders standardFolders(std::string bundle);

/// For main() and for tests. Makes the documents and caches folders when they are missing; false when that fails.
bool setFolders(const Folders& folders);

/// Full paths that end in a slash. A folder that was never set is empty.
Folders folders();

/// Whether there is a file or a folder at the path.
bool pathExists(const std::string& path);
bool isFolder(const std::string& path);

/// Makes the folder and those on its way. True also when it was there already.
bool createFolder(const std::string& path);

/// Removes a file, or a folder with all that is in it. False when there was nothing.
bool removePath(const std::string& path);

/// The whole file. Nothing when it cannot be read or is no ordinary file.
std::optional<Bytes> readFile(const std::string& path);

/// Writes beside the path and then renames, so that whatever happens the path holds all of the old content or all of
/// the new. The folder must exist.
bool writeFileAtomically(const std::string& path, ByteView content);

} // namespace curtain::platform
