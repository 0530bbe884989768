/*
 * Downloads one file, unpacks it if asked, and tells a script handler how that went. The callbacks
 * of the two steps only queue events; deliverEvents hands them out. Success and failure both end
 * in finish, which queues the last event and drops both steps.
 */
#include "extras/updates/down_load.h"

#include "files/file_utils.h"
#include "platform/folders.h"

namespace curtain {

namespace {

const std::string kOk = "ok:";

std::string normalised(std::string folder)
{
    if (folder.empty())
        return CCFileUtils::sharedFileUtils()->getWritablePath() + "vb208/";
    return folder.ends_with('/') ? folder : folder + '/';
}

} // namespace

// The file is named by what follows the last slash: folder "data" and a URL ending in "/pack.zip"
// give "data/pack.zip". Without a slash, npos + 1 wraps to 0 and the whole URL is the name. The
// path is built from m_folder, which must therefore be declared before it.
DownLoad::DownLoad(const std::string& url, std::string folder, bool unzip, ScriptHandler handler,
                   std::function<void()> succeeded)
    : m_folder(normalised(std::move(folder)))
    , m_path(m_folder + url.substr(url.rfind('/') + 1))
    , m_unzip(unzip)
    , m_handler(std::move(handler))
    , m_succeeded(std::move(succeeded))
{
    m_download.emplace(platform::HttpRequest{url}, m_path, FileDownload::Mode::Replace,
                       FileDownload::Handlers{
                           .progress = [this](int percent) { reportProgress(percent); },
                           .finished = [this](FileDownload::Result result, const auto&) { downloaded(result); },
                       });
    keepDelivering();
}

void DownLoad::reportProgress(int percent)
{
    // A percentage of 0 is not passed on.
    if (percent > 0)
        m_events.push_back(std::to_string(percent));
}

void DownLoad::downloaded(FileDownload::Result result)
{
    if (result == FileDownload::Result::CannotCreateFile)
        return finish("error:CreateFile");
    if (result == FileDownload::Result::NetworkFailure)
        return finish("error:Network");
    if (!m_unzip)
        return finish(kOk + m_path);
    m_unpacking.emplace(m_path, m_folder,
                        Unpacking::Handlers{.finished = [this](const auto& failure) { unpacked(failure); }});
}

void DownLoad::unpacked(const Unpacking::Failure& failure)
{
    if (failure)
        return finish("error:Uncompress:" + *failure);
    // Scripts are told the archive's path all the same.
    platform::removePath(m_path);
    finish(kOk + m_path);
}

void DownLoad::finish(std::string result)
{
    m_events.push_back(std::move(result));
    m_isFinished = true;
    // These destroy the step whose callback led here, so callers return right after finish.
    m_download.reset();
    m_unpacking.reset();
    keepDelivering();
}

bool DownLoad::deliverEvents()
{
    // The queue is emptied before the loop, so an event queued by a handler waits for the next
    // round and does not disturb this one.
    for (const std::string& event : std::exchange(m_events, {})) {
        if (CCScriptEngineProtocol* engine = scriptEngine())
            engine->executeEvent(m_handler.id(), event);
        if (event.starts_with(kOk) && m_succeeded)
            m_succeeded();
    }
    // True while more may come: before the finish, or when something was queued during this round.
    return !m_isFinished || !m_events.empty();
}

} // namespace curtain
