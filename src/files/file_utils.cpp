#include "files/file_utils.h"

#include "base/boxed.h"
#include "base/dictionary.h"
#include "base/main_thread.h"
#include "base/zip_archive.h"
#include "files/property_list.h"
#include "files/script_cipher.h"
#include "platform/folders.h"

#include <algorithm>

namespace curtain {

namespace {

std::string withSlash(std::string directory)
{
    if (!directory.empty() && !directory.ends_with('/'))
        directory += '/';
    return directory;
}

} // namespace

CCFileUtils* CCFileUtils::sharedFileUtils()
{
    static auto* instance = new CCFileUtils;
    return instance;
}

void CCFileUtils::purgeFileUtils()
{
    CCFileUtils& files = *sharedFileUtils();
    files.setFilenameLookupDictionary(nullptr);
    const std::lock_guard lock(files.m_lock);
    files.m_search = {};
}

std::string CCFileUtils::fullPathForFilename(const std::string& name)
{
    if (name.empty() || isAbsolutePath(name))
        return name;

    const std::lock_guard lock(m_lock);
    if (const auto known = m_search.cache.find(name); known != m_search.cache.end())
        return known->second;

    const std::string wanted = lookupFilename(name);
    for (const std::string& searchPath : fullSearchPaths()) {
        for (const std::string& resolution : m_search.resolutions) {
            std::string found = pathForFilenameInDirectory(wanted, resolution, searchPath);
            if (!found.empty())
                return m_search.cache[name] = std::move(found);
        }
    }
    return name;
}

std::string CCFileUtils::fullPathFromRelativeFile(const std::string& name, const std::string& relativeFile) const
{
    const std::lock_guard lock(m_lock);
    return folderOfFile(relativeFile) + lookupFilename(name);
}

void CCFileUtils::purgeCachedEntries()
{
    const std::lock_guard lock(m_lock);
    m_search.cache.clear();
}

std::vector<std::string> CCFileUtils::fullSearchPaths() const
{
    std::vector<std::string> full;
    for (const std::string& path : m_search.paths)
        full.push_back(isAbsolutePath(path) ? path : m_search.root + path);
    if (!m_search.root.empty())
        full.push_back(m_search.root);
    return full;
}

std::string CCFileUtils::lookupFilename(const std::string& name) const
{
    std::string other;
    if (isMainThread()) {
        if (const auto* text = m_search.lookup ? m_search.lookup->get<CCString>(name) : nullptr)
            other = text->text();
    } else if (const auto entry = m_search.lookupForWorkers.find(name); entry != m_search.lookupForWorkers.end()) {
        other = entry->second;
    }
    return other.empty() ? name : other;
}

std::string CCFileUtils::pathForFilenameInDirectory(const std::string& name, const std::string& resolution,
                                                    const std::string& searchPath) const
{
    const std::string folder = folderOfFile(name);
    return fullPathForDirectoryAndFilename(searchPath + folder + resolution, name.substr(folder.size()));
}

std::string CCFileUtils::fullPathForDirectoryAndFilename(const std::string& directory, const std::string& file) const
{
    const std::string path =
        isAbsolutePath(directory) ? directory + file : platform::folders().bundle + withSlash(directory) + file;
    return isAbsolutePath(path) && platform::pathExists(path) ? path : std::string();
}

std::optional<Bytes> CCFileUtils::getFileData(const std::string& name)
{
    const std::string path = fullPathForFilename(name);
    return isAbsolutePath(path) ? platform::readFile(path) : std::nullopt;
}

std::optional<Bytes> CCFileUtils::getFileDataFromZip(const std::string& zipPath, const std::string& entryName) const
{
    const auto archive = isAbsolutePath(zipPath) ? ZipArchive::openFile(zipPath) : nullptr;
    return archive && archive->goTo(entryName) ? archive->readEntry() : std::nullopt;
}

void CCFileUtils::setSearchPaths(std::vector<std::string> paths)
{
    const std::lock_guard lock(m_lock);
    m_search.paths = std::move(paths);
    m_search.cache.clear();
}

std::vector<std::string> CCFileUtils::getSearchPaths() const
{
    const std::lock_guard lock(m_lock);
    return m_search.paths;
}

void CCFileUtils::addSearchPath(const std::string& path)
{
    const std::lock_guard lock(m_lock);
    if (!path.empty())
        m_search.paths.push_back(path);
}

void CCFileUtils::setSearchRootPath(std::string root)
{
    const std::lock_guard lock(m_lock);
    m_search.root = root.ends_with('\\') ? std::move(root) : withSlash(std::move(root));
    m_search.cache.clear();
}

void CCFileUtils::setSearchResolutionsOrder(std::vector<std::string> directories)
{
    std::transform(directories.begin(), directories.end(), directories.begin(), withSlash);
    if (std::find(directories.begin(), directories.end(), "") == directories.end())
        directories.emplace_back();

    const std::lock_guard lock(m_lock);
    m_search.resolutions = std::move(directories);
    m_search.cache.clear();
}

std::vector<std::string> CCFileUtils::getSearchResolutionsOrder() const
{
    const std::lock_guard lock(m_lock);
    return m_search.resolutions;
}

void CCFileUtils::addSearchResolutionsOrder(const std::string& directory)
{
    const std::lock_guard lock(m_lock);
    m_search.resolutions.push_back(directory);
}

void CCFileUtils::setFilenameLookupDictionary(CCDictionary* dictionary)
{
    // Let go of after the lock, because the dictionary's members may use files as they die.
    const Ref<CCDictionary> previous = m_search.lookup;
    const std::lock_guard lock(m_lock);
    m_search.cache.clear();
    m_search.lookup = dictionary;
    m_search.lookupForWorkers.clear();
    if (!dictionary)
        return;
    for (const CCDictElement& entry : *dictionary) {
        if (const auto* text = dynamic_cast<const CCString*>(entry.getObject()))
            m_search.lookupForWorkers[entry.getStrKey()] = text->text();
    }
}

void CCFileUtils::loadFilenameLookupDictionaryFromFile(const std::string& name)
{
    const Ref<CCDictionary> file = createDictionaryWithContentsOfFileThreadSafe(name);
    const auto* metadata = file ? file->get<CCDictionary>("metadata") : nullptr;
    if (metadata && metadata->valueForKey("version")->intValue() == 1)
        setFilenameLookupDictionary(file->get<CCDictionary>("filenames"));
}

std::string CCFileUtils::getWritablePath() const
{
    return platform::folders().documents;
}

std::string CCFileUtils::getCachePath() const
{
    return platform::folders().caches;
}

bool CCFileUtils::isFileExist(const std::string& path) const
{
    return !path.empty() && !pathForFilenameInDirectory(path, "", "").empty();
}

bool CCFileUtils::isDirectoryExist(const std::string& path) const
{
    return isAbsolutePath(path) && platform::isFolder(path);
}

bool CCFileUtils::createDir(const std::string& path) const
{
    return isAbsolutePath(path) && platform::createFolder(path);
}

bool CCFileUtils::deleteDir(const std::string& path) const
{
    return isAbsolutePath(path) && platform::removePath(path);
}

void CCFileUtils::setPopupNotify(bool notify)
{
    const std::lock_guard lock(m_lock);
    m_popupNotify = notify;
}

bool CCFileUtils::isPopupNotify() const
{
    const std::lock_guard lock(m_lock);
    return m_popupNotify;
}

std::optional<Bytes> ZAVerizuRuza::getFileData(const std::string& name)
{
    std::optional<Bytes> stored = CCFileUtils::sharedFileUtils()->getFileData(name);
    return stored && !stored->empty() ? decipher(std::move(*stored)) : std::nullopt;
}

} // namespace curtain
