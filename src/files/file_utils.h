#pragma once

#include "base/bytes.h"
#include "base/ref.h"

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace curtain {

class CCDictionary;

/// Up to and including the last slash; empty without one.
inline std::string folderOfFile(const std::string& path)
{
    return path.substr(0, path.rfind('/') + 1);
}

/// Turns the names that scripts and resources use into full paths, and reads whole files. Any thread may use it.
/// A relative path is one in the bundle, or none at all: it never means the working directory.
class CCFileUtils {
public:
    static CCFileUtils* sharedFileUtils();

    /// Back to the state at start. The instance stays, because scripts and workers keep pointers to it.
    /// Main thread only.
    static void purgeFileUtils();

    /// Tries each resolution directory in each search path, and remembers what it finds.
    /// A full path, and a name that is not found, come back unchanged.
    std::string fullPathForFilename(const std::string& name);

    /// The name, after the lookup dictionary, in the folder of `relativeFile`.
    std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeFile) const;

    void purgeCachedEntries();

    /// The file as it is stored; ZAVerizuRuza also deciphers. Nothing when it is missing or a folder.
    std::optional<Bytes> getFileData(const std::string& name);

    /// An entry of the archive at a full path. Nothing when either is missing or damaged.
    std::optional<Bytes> getFileDataFromZip(const std::string& zipPath, const std::string& entryName) const;

    /// Search paths are joined to names as they are, so they should end in a slash.
    void setSearchPaths(std::vector<std::string> paths);
    std::vector<std::string> getSearchPaths() const;

    /// Appends, and leaves names that are already resolved with their paths. Scripts count on both.
    void addSearchPath(const std::string& path);

    /// What relative search paths hang from. The root itself is searched last.
    void setSearchRootPath(std::string root);

    /// Subfolders to try in the folder of a file. The folder itself comes last, unless the list has an empty entry.
    void setSearchResolutionsOrder(std::vector<std::string> directories);
    std::vector<std::string> getSearchResolutionsOrder() const;

    /// Appends the text as it is, and leaves names that are already resolved with their paths.
    void addSearchResolutionsOrder(const std::string& directory);

    /// Maps names to the names that are searched for in their place; null for none. Main thread only.
    /// Other threads see the dictionary as it was when it was set.
    void setFilenameLookupDictionary(CCDictionary* dictionary);

    /// Takes the "filenames" of a property list, but only when the "version" in its "metadata" is 1. Main thread only.
    void loadFilenameLookupDictionaryFromFile(const std::string& name);

    /// The documents and the caches folder, ending in a slash.
    std::string getWritablePath() const;
    std::string getCachePath() const;

    /// Scripts call these, but the platform's folders cannot be moved.
    void setWritablePath(const std::string&) {}
    void setCachePath(const std::string&) {}

    bool isAbsolutePath(std::string_view path) const { return path.starts_with('/'); }

    /// Also true for a folder. A relative path is looked for in the bundle only, not along the search paths.
    bool isFileExist(const std::string& path) const;

    /// These three take full paths only. deleteDir also removes a plain file.
    bool isDirectoryExist(const std::string& path) const;
    bool createDir(const std::string& path) const;
    bool deleteDir(const std::string& path) const;

    /// Only kept for the scripts to read back.
    void setPopupNotify(bool notify);
    bool isPopupNotify() const;

private:
    using Names = std::unordered_map<std::string, std::string>;

    struct Search {
        std::string root;
        std::vector<std::string> paths{""};
        std::vector<std::string> resolutions{""};
        Ref<CCDictionary> lookup;
        Names lookupForWorkers;
        Names cache;
    };

    CCFileUtils() = default;

    // The callers of these two hold the lock.
    std::vector<std::string> fullSearchPaths() const;
    std::string lookupFilename(const std::string& name) const;

    std::string pathForFilenameInDirectory(const std::string& name, const std::string& resolution,
                                           const std::string& searchPath) const;
    std::string fullPathForDirectoryAndFilename(const std::string& directory, const std::string& file) const;

    mutable std::mutex m_lock;
    Search m_search;
    bool m_popupNotify = true;
};

/// The reader for everything that may ship enciphered. Any thread may use it.
class ZAVerizuRuza {
public:
    /// Finds a file through the search paths, and deciphers it when it carries the script sign.
    /// Nothing when it is missing, is empty or does not decipher.
    static std::optional<Bytes> getFileData(const std::string& name);
};

} // namespace curtain
