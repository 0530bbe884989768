/*
 * Updates a folder in three steps: a version check, a download and an unpacking, each held in an
 * optional member. The callback of one step starts the next before it clears its own member, so
 * update can tell from the three whether work is under way. The new version is stored only after
 * unpacking succeeds, so a failed update leaves the old one on record. Events are posted to the
 * main thread, not called in place.
 */
#include "extras/updates/assets_manager.h"

#include "base/main_thread.h"
#include "base/trim.h"
#include "files/file_utils.h"
#include "files/user_default.h"
#include "platform/folders.h"

namespace curtain {

namespace {

constexpr const char* kVersionKey = "current-version-code";
constexpr const char* kArchiveName = "update-package.zip";
constexpr platform::Seconds kVersionCheckLimit{30};
/// In bytes. A longer text is no version but some page, which would be stored in the preferences and read at each
/// start.
constexpr std::size_t kLongestVersion = 1024;

void storeVersion(const std::string& version)
{
    CCUserDefault::sharedUserDefault()->setStringForKey(kVersionKey, version);
    CCUserDefault::sharedUserDefault()->flush();
}

} // namespace

AssetsManager::AssetsManager(std::string packageUrl, std::string versionFileUrl, const std::string& storagePath)
    : m_packageUrl(std::move(packageUrl))
    , m_versionFileUrl(std::move(versionFileUrl))
{
    setStoragePath(storagePath);
}

void AssetsManager::setStoragePath(const std::string& path)
{
    // "data" becomes "data/", so that a file name can be appended directly. An empty path stays
    // empty and does not turn into the root folder; download refuses it.
    m_storagePath = path.empty() || path.ends_with('/') ? path : path + "/";
}

std::string AssetsManager::getVersion()
{
    return CCUserDefault::sharedUserDefault()->getStringForKey(kVersionKey);
}

void AssetsManager::deleteVersion()
{
    storeVersion("");
}

platform::HttpRequest AssetsManager::requestFor(const std::string& url) const
{
    // No total time is set here, as the package download uses this request too; versionRequest
    // adds its own limit.
    return {.url = url,
            .connectTimeout = platform::Seconds(m_connectionTimeout),
            .followRedirects = true,
            .failOnErrorStatus = true};
}

platform::HttpRequest AssetsManager::versionRequest() const
{
    platform::HttpRequest request = requestFor(m_versionFileUrl);
    request.totalTimeout = kVersionCheckLimit;
    // Room for blanks around the longest version, and none for reading a huge body through.
    request.maxBufferedSize = 4 * kLongestVersion;
    return request;
}

std::optional<std::string> AssetsManager::newVersionIn(const platform::HttpResponse& response)
{
    const std::string version = trimmed(asText(response.body));
    const bool isVersion = response.ok() && version.size() <= kLongestVersion;
    // Versions are compared for equality, not order: with "1.2" stored, a served "1.1" counts as
    // new.
    if (isVersion && version != getVersion())
        return version;
    // A failed request or a text of 1025 bytes is a network error; a good text equal to the stored
    // version is no new version.
    report(isVersion ? "errorNoNewVersion" : "errorNetwork");
    return std::nullopt;
}

bool AssetsManager::checkUpdate()
{
    return newVersionIn(platform::performHttpRequest(versionRequest())).has_value();
}

void AssetsManager::update()
{
    if (m_versionCheck || m_download || m_unpacking)
        return;
    const auto checked = [this](const platform::HttpResponse& response) {
        if (const std::optional<std::string> version = newVersionIn(response))
            download(*version);
        // This destroys the transfer that is making the call, so it comes last. The same holds for
        // the resets that end the other two steps.
        m_versionCheck.reset();
    };
    m_versionCheck.emplace(versionRequest(), platform::HttpTransfer::Handlers{.finished = checked});
}

void AssetsManager::download(const std::string& version)
{
    // The callbacks hold copies of the folder and archive paths, so a call to setStoragePath
    // during the download does not split the update between two folders.
    const std::string folder = m_storagePath;
    if (folder.empty() || !platform::createFolder(folder))
        return report("errorCreateFile");

    const std::string archive = folder + kArchiveName;
    const auto progress = [this](int percent) { report(std::to_string(percent)); };
    const auto finished = [=, this](FileDownload::Result result, const platform::HttpResponse&) {
        if (result == FileDownload::Result::Done)
            unpack(archive, folder, version);
        else
            report(result == FileDownload::Result::CannotCreateFile ? "errorCreateFile" : "errorNetwork");
        m_download.reset();
    };
    m_download.emplace(requestFor(m_packageUrl), archive, FileDownload::Mode::Replace,
                       FileDownload::Handlers{progress, finished});
}

void AssetsManager::unpack(const std::string& archive, const std::string& folder, const std::string& version)
{
    const auto finished = [=, this](const Unpacking::Failure& failure) {
        // The archive is removed whether or not unpacking worked, and file lookups cached earlier
        // are dropped because the folder's contents may have changed.
        platform::removePath(archive);
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        if (!failure)
            storeVersion(version);
        report(failure ? "errorUncompress" : "success");
        m_unpacking.reset();
    };
    m_unpacking.emplace(archive, folder, Unpacking::Handlers{.finished = finished});
}

void AssetsManager::report(std::string event)
{
    // The event watches the listener, not the manager: once the manager is gone, a queued event
    // finds nothing and does nothing. The listener is copied before the call, since it may replace
    // itself or destroy the manager. An unset listener is skipped.
    postToMainThread([watched = std::weak_ptr(m_listener), event = std::move(event)] {
        if (const Listener listener = watched.expired() ? nullptr : *watched.lock())
            listener(event);
    });
}

} // namespace curtain
