#pragma once

#include "base/bytes.h"

#include <string>

namespace curtain::test {

/// A new, empty folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The full path of a name in the folder; without a name, the folder's own, ending in a slash.
    std::string path(const std::string& name = {}) const { return m_root + name; }

    /// Writes a file, with the folders on its way, and answers its full path.
    std::string write(const std::string& name, std::string_view content) const;
    std::string write(const std::string& name, ByteView content) const { return write(name, asText(content)); }

    /// Empty when there is no such file.
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;

private:
    std::string m_root;
};

} // namespace curtain::test
