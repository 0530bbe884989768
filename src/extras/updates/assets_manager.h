#pragma once

#include "extras/updates/file_download.h"
#include "extras/updates/unpacking.h"

namespace curtain {

/// Keeps a folder up to date with a package on a server, going by a file there that holds the package's version.
/// Destroying it stops its work and calls nothing. Main thread only.
class AssetsManager {
public:
    /// Gets a percentage of the download, "success", or one of "errorNetwork", "errorNoNewVersion", "errorCreateFile"
    /// and "errorUncompress". It is called only from the run loop, and may destroy the manager.
    using Listener = std::function<void(const std::string& event)>;

    AssetsManager(std::string packageUrl, std::string versionFileUrl, const std::string& storagePath);

    const std::string& getPackageUrl() const { return m_packageUrl; }
    void setPackageUrl(const std::string& url) { m_packageUrl = url; }
    const std::string& getVersionFileUrl() const { return m_versionFileUrl; }
    void setVersionFileUrl(const std::string& url) { m_versionFileUrl = url; }
    /// Ends in a slash, unless it is empty.
    const std::string& getStoragePath() const { return m_storagePath; }
    void setStoragePath(const std::string& path);
    /// In seconds; 0 sets no limit of its own.
    unsigned getConnectionTimeout() const { return m_connectionTimeout; }
    void setConnectionTimeout(unsigned seconds) { m_connectionTimeout = seconds; }
    void setListener(Listener listener) { *m_listener = std::move(listener); }

    /// Of what was last installed, by any manager.
    static std::string getVersion();
    static void deleteVersion();

    /// Whether the server has another version. This waits for the answer; the listener hears later why not. A version
    /// of more than 1 KiB, blanks aside, is refused as a network failure.
    bool checkUpdate();

    /// Ignored while an update is under way.
    void update();

private:
    platform::HttpRequest requestFor(const std::string& url) const;
    platform::HttpRequest versionRequest() const;
    std::optional<std::string> newVersionIn(const platform::HttpResponse& response);
    void download(const std::string& version);
    void unpack(const std::string& archive, const std::string& folder, const std::string& version);
    void report(std::string event);

    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_storagePath;
    unsigned m_connectionTimeout = 0;
    /// Events on their way only watch it.
    std::shared_ptr<Listener> m_listener = std::make_shared<Listener>();

    // The steps of an update, of which at most one is there.
    std::optional<platform::HttpTransfer> m_versionCheck;
    std::optional<FileDownload> m_download;
    std::optional<Unpacking> m_unpacking;
};

} // namespace curtain
