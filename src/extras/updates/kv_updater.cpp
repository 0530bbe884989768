#include "extras/updates/kv_updater.h"

#include "base/boxed.h"

#include <filesystem>

namespace curtain {

namespace {

constexpr const char* kProgress = "progress";

} // namespace

std::int64_t KVUpdater::getLocalFileLenth(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

int KVUpdater::renameFile(const std::string& oldPath, const std::string& newPath)
{
    return std::rename(oldPath.c_str(), newPath.c_str());
}

void KVUpdater::update(const std::string& url, const std::string& path)
{
    if (refusesOperations())
        return;
    platform::HttpRequest request = beginRequest(url);
    request.followRedirects = true;
    m_download.emplace(request, path, FileDownload::Mode::Append,
                       FileDownload::Handlers{std::bind_front(&KVUpdater::postProgress, this),
                                              std::bind_front(&KVUpdater::downloaded, this)});
    if (m_download->isTransferring())
        post("state", "downloadStart");
}

void KVUpdater::requestHeader(const std::string& url)
{
    if (refusesOperations())
        return;
    platform::HttpRequest request = beginRequest(url);
    request.method = platform::HttpMethod::Head;
    request.stallTimeout = updateStallTimeout();
    m_headerRequest.emplace(
        request, platform::HttpTransfer::Handlers{.finished = std::bind_front(&KVUpdater::endRequest, this)});
    post("state", "downloadStart");
}

void KVUpdater::uncompressZip(const std::string& archivePath, const std::string& folder)
{
    if (refusesOperations())
        return;
    m_unpacking.emplace(
        archivePath, folder,
        Unpacking::Handlers{[this] { post("state", "uncompressStart"); }, std::bind_front(&KVUpdater::unpacked, this)});
    keepDelivering();
}

std::string KVUpdater::getResponseHeadersString() const
{
    std::string text;
    for (const std::string& line : m_response.headers)
        text += line;
    return text;
}

platform::HttpRequest KVUpdater::beginRequest(const std::string& url)
{
    m_response = noResponse();
    keepDelivering();
    return {.url = url,
            .connectTimeout = m_timeout,
            .totalTimeout = m_timeout,
            .failOnErrorStatus = true,
            .freshConnection = true};
}

void KVUpdater::downloaded(FileDownload::Result result, platform::HttpResponse response)
{
    m_download.reset();
    if (result != FileDownload::Result::CannotCreateFile)
        return endRequest(std::move(response));
    m_transferFailed = true;
    post("error", "errorCreateFile");
}

void KVUpdater::endRequest(platform::HttpResponse response)
{
    m_headerRequest.reset();
    m_response = std::move(response);
    if (!m_response.ok()) {
        m_response.contentLength = 0;
        m_transferFailed = true;
        return post("error", "errorNetwork");
    }
    post("state", "downloadDone");
    post("success", "success");
}

void KVUpdater::unpacked(const Unpacking::Failure& failure)
{
    m_unpacking.reset();
    if (failure)
        post("error", "errorUncompress");
    else
        post("state", "uncompressDone");
}

void KVUpdater::post(const char* name, const char* text)
{
    m_events.push_back({name, makeRef<CCString>(text)});
    keepDelivering();
}

void KVUpdater::postProgress(int percent)
{
    // Of a run of them only the newest counts.
    if (!m_events.empty() && m_events.back().name == kProgress)
        m_events.pop_back();
    m_events.push_back({kProgress, makeRef<CCInteger>(percent)});
}

bool KVUpdater::deliverEvents()
{
    if (!m_events.empty()) {
        Event event = std::move(m_events.front());
        m_events.pop_front();
        if (CCScriptEngineProtocol* engine = scriptEngine())
            engine->executeEvent(m_handler.id(), event.name, event.value.autorelease());
    }
    return isBusy() || !m_events.empty();
}

} // namespace curtain
