#pragma once

#include "base/object.h"
#include "base/zip_archive.h"

namespace curtain {

/// A zip archive in memory, walked by name: the first name, then the next until an empty one comes back.
class CCZipFile : public CCObject {
public:
    /// Null when the bytes are no archive.
    static CCZipFile* createWithBuffer(Bytes bytes);

    std::string getFirstFilename();
    std::string getNextFilename();
    std::string getCurrentFilename() const { return m_archive->entryName(); }

    /// Reads an entry and makes it the current one. Nothing when it is absent or damaged.
    /// The current entry is preferred to others of its name, so a walk that reads as it goes always moves on.
    std::optional<Bytes> getFileData(const std::string& name);

private:
    bool initWithBuffer(Bytes bytes);

    std::unique_ptr<ZipArchive> m_archive;
};

} // namespace curtain
