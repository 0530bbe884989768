#pragma once

#include "extras/updates/file_download.h"
#include "extras/updates/unpacking.h"
#include "extras/updates/update_node.h"

#include <deque>

namespace curtain {

/// Does one thing at a time: a download that resumes, a request for headers, or an unpacking. What is asked of it
/// meanwhile is ignored, and so is all that is asked of it once a download or a request for headers has failed: a new
/// updater takes up from there, and resumes from what the file holds. The handler is given at most one event a frame,
/// each a name and a boxed value:
/// - "state": "downloadStart", "downloadDone", "uncompressStart" or "uncompressDone"
/// - "progress": the percentage
/// - "success", after "downloadDone" only
/// - "error": "errorCreateFile", "errorNetwork" or "errorUncompress"
class KVUpdater : public UpdateNode {
public:
    static KVUpdater* create() { return makeAutoreleased<KVUpdater>(); }

    /// 0 for anything but a file.
    static std::int64_t getLocalFileLenth(const std::string& path);
    /// 0, or -1 on failure.
    static int renameFile(const std::string& oldPath, const std::string& newPath);

    void registerScriptHandler(ScriptHandler handler) { m_handler = std::move(handler); }
    void unregisterScriptHandler() { m_handler = {}; }

    /// Limits the whole transfer as well as the connecting; 0 for no limit. A stall ends any transfer all the same, as
    /// `updateStallTimeout` says.
    void setConnectionTimeout(unsigned seconds) { m_timeout = platform::Seconds(seconds); }

    using UpdateNode::update;
    /// Appends what the file at the path still lacks. Follows redirects.
    void update(const std::string& url, const std::string& path);
    /// Does not follow redirects.
    void requestHeader(const std::string& url);
    void uncompressZip(const std::string& archivePath, const std::string& folder);

    // Of the last request, once it has ended.
    std::string getResponseHeadersString() const;
    /// libcurl's, or -1.
    int getErrorCode() const { return m_response.errorCode; }
    /// 0 when no response came, -1 when none was asked for.
    int getResponseStatusCode() const { return m_response.status; }
    /// What a successful request announced, or -1 when it did not; otherwise 0.
    std::int64_t getDownloadFileLenth() const { return m_response.contentLength; }

private:
    struct Event {
        std::string name;
        Ref<CCObject> value;
    };

    static platform::HttpResponse noResponse() { return {.errorCode = -1, .status = -1, .contentLength = 0}; }

    bool isBusy() const { return m_download || m_headerRequest || m_unpacking; }
    bool refusesOperations() const { return isBusy() || m_transferFailed; }
    platform::HttpRequest beginRequest(const std::string& url);
    void downloaded(FileDownload::Result result, platform::HttpResponse response);
    void endRequest(platform::HttpResponse response);
    void unpacked(const Unpacking::Failure& failure);

    void post(const char* name, const char* text);
    void postProgress(int percent);
    bool deliverEvents() override;

    ScriptHandler m_handler;
    platform::Seconds m_timeout{0};
    platform::HttpResponse m_response = noResponse();
    std::deque<Event> m_events;

    std::optional<FileDownload> m_download;
    std::optional<platform::HttpTransfer> m_headerRequest;
    std::optional<Unpacking> m_unpacking;
    bool m_transferFailed = false;
};

} // namespace curtain
