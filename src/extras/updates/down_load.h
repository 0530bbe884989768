#pragma once

#include "extras/updates/file_download.h"
#include "extras/updates/unpacking.h"
#include "extras/updates/update_node.h"

namespace curtain {

/// Fetches one file into a folder, and unpacks it there if asked to. The handler is given percentages as texts, and
/// then one of "ok:" with the file's path, "error:CreateFile", "error:Network" and "error:Uncompress:" with a message.
class DownLoad : public UpdateNode {
public:
    /// Starts at once. The folder must exist; an empty one is "vb208" in the documents folder. The file is named by
    /// all that follows the URL's last slash. `succeeded`, which may be empty, is called after the handler's "ok:".
    DownLoad(const std::string& url, std::string folder, bool unzip, ScriptHandler handler,
             std::function<void()> succeeded = {});

private:
    void reportProgress(int percent);
    void downloaded(FileDownload::Result result);
    void unpacked(const Unpacking::Failure& failure);
    void finish(std::string result);
    bool deliverEvents() override;

    std::string m_folder;
    std::string m_path;
    bool m_unzip;
    ScriptHandler m_handler;
    std::function<void()> m_succeeded;

    std::vector<std::string> m_events;
    bool m_isFinished = false;
    std::optional<FileDownload> m_download;
    std::optional<Unpacking> m_unpacking;
};

} // namespace curtain
