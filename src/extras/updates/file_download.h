#pragma once

#include "base/shutdown.h"
#include "platform/http.h"
#include "platform/output_file.h"

#include <optional>

namespace curtain {

/// How long an update transfer may receive nothing before it fails: the setting "network.stallTimeout".
platform::Seconds updateStallTimeout();

/// Fetches a URL into a file, on the run loop. Any status outside 2xx is a failure, and its body is not kept, and so
/// is a transfer that stalls for the time of `updateStallTimeout`. Destroying it cancels it and calls nothing.
/// Main thread only.
class FileDownload {
public:
    /// Replace leaves the path untouched unless all went well. Append asks for what the file still lacks, and keeps
    /// what arrives before a failure for the next attempt.
    using Mode = platform::OutputFile::Mode;

    enum class Result { Done, CannotCreateFile, NetworkFailure };

    /// Either may be empty. They are called only from the run loop, and may destroy the download.
    struct Handlers {
        /// From 0 to 100, of the whole file. Called when it changes, and never while the total is unknown.
        std::function<void(int percent)> progress;
        /// The last call; the file is closed. A write that fails midway fails the transfer.
        std::function<void(Result, platform::HttpResponse)> finished;
    };

    /// The file's folder must exist.
    FileDownload(platform::HttpRequest request, const std::string& path, Mode mode, Handlers handlers);

    /// False when the file could not be opened, which `finished` will say.
    bool isTransferring() const { return m_transfer.has_value(); }

private:
    void reportProgress(const platform::HttpProgress& progress);
    void conclude(platform::HttpResponse response);
    void finish(Result result, platform::HttpResponse response);
    void stop();

    Handlers m_handlers;
    std::optional<platform::OutputFile> m_file;
    std::optional<platform::HttpTransfer> m_transfer;
    platform::Timer m_refusal;
    int m_percent = -1;
    ShutdownHook m_shutdownHook{[this] { stop(); }};
};

} // namespace curtain
