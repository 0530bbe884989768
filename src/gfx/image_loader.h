#pragma once

#include "base/ref.h"
#include "gfx/image.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace curtain {

/// A thread that decodes picture files, one after another. Destroying it waits for the file in hand and drops the rest.
class ImageLoader {
public:
    void request(std::string fullPath, CCImage::Format format);

    /// The answer to the oldest request, which is null when its file did not decode. Nothing while it is not ready.
    std::optional<Ref<CCImage>> takeResult();

private:
    struct Job {
        std::string fullPath;
        CCImage::Format format;
    };

    void run(const std::stop_token& stop);

    std::mutex m_lock;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    std::deque<Ref<CCImage>> m_results;

    /// Last, so that it starts after the other members and ends before them.
    std::jthread m_thread{[this](const std::stop_token& stop) { run(stop); }};
};

} // namespace curtain
