#pragma once

#include "base/shutdown.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace curtain {

/// Unpacks a zip archive into a folder, on a thread of its own. A file takes its place only once it is whole and its
/// checksum is right. The first entry that fails, or whose name would leave the folder, ends the work; those before it
/// stay. Each entry makes the folders on its way, whether or not the archive lists them.
/// Destroying it stops it and calls nothing. Main thread only.
class Unpacking {
public:
    /// Nothing when all went well, and else what went wrong, in words that scripts are shown.
    using Failure = std::optional<std::string>;

    /// Either may be empty. They are called only from the run loop, and may destroy the unpacking.
    struct Handlers {
        /// The archive could be opened.
        std::function<void()> started;
        /// The last call.
        std::function<void(const Failure&)> finished;
    };

    /// Makes the folder when it is missing. It need not end in a slash. The archive is never deleted.
    Unpacking(std::string archivePath, std::string folder, Handlers handlers);

private:
    void stop();

    /// The worker's messages only watch them.
    std::shared_ptr<const Handlers> m_handlers;
    std::jthread m_worker;
    ShutdownHook m_shutdownHook{[this] { stop(); }};
};

} // namespace curtain
