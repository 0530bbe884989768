#include "extras/updates/file_download.h"

#include "base/saturate.h"
#include "base/settings.h"

#include <algorithm>
#include <utility>

namespace curtain {

namespace {

/// What libcurl itself says of a status of 400 or more.
constexpr int kHttpReturnedError = 22;

} // namespace

platform::Seconds updateStallTimeout()
{
    return platform::Seconds(Settings::shared().number("network.stallTimeout"));
}

FileDownload::FileDownload(platform::HttpRequest request, const std::string& path, Mode mode, Handlers handlers)
    : m_handlers(std::move(handlers))
    , m_file(std::in_place, path, mode)
{
    if (!m_file->isOpen()) {
        m_refusal.start(platform::Seconds::zero(), [this] { finish(Result::CannotCreateFile, {}); });
        return;
    }
    request.failOnErrorStatus = true;
    request.resumeFrom = m_file->initialSize();
    // Otherwise a server that goes silent midway would hold the update for ever.
    request.stallTimeout = updateStallTimeout();
    m_transfer.emplace(request,
                       platform::HttpTransfer::Handlers{
                           .sink = [this](ByteView piece) { return m_file->write(piece); },
                           .progress = [this](const platform::HttpProgress& progress) { reportProgress(progress); },
                           .finished = [this](platform::HttpResponse response) { conclude(std::move(response)); },
                       });
}

void FileDownload::reportProgress(const platform::HttpProgress& progress)
{
    if (progress.downloadTotal <= 0)
        return;
    const auto offset = static_cast<double>(m_file->initialSize());
    const int percent =
        std::min(saturate((offset + progress.downloaded) * 100 / (offset + progress.downloadTotal)), 100);
    if (const auto report = m_handlers.progress; report && std::exchange(m_percent, percent) != percent)
        report(percent);
}

void FileDownload::conclude(platform::HttpResponse response)
{
    if (response.status / 100 != 2) {
        m_file->discard();
        if (response.ok()) {
            response.errorCode = kHttpReturnedError;
            response.errorMessage = "HTTP response code said error";
        }
    }
    if (!response.ok())
        return finish(Result::NetworkFailure, std::move(response));
    finish(m_file->commit() ? Result::Done : Result::CannotCreateFile, std::move(response));
}

void FileDownload::finish(Result result, platform::HttpResponse response)
{
    stop();
    if (const auto finished = std::move(m_handlers.finished))
        finished(result, std::move(response));
}

void FileDownload::stop()
{
    m_transfer.reset();
    m_file.reset();
}

} // namespace curtain
