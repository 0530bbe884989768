#pragma once

#include "base/ref.h"
#include "base/worker_thread.h"
#include "gfx/image.h"

#include <deque>
#include <mutex>

namespace curtain {

/// A thread that decodes picture files, one after another. Destroying it waits for the file in hand and drops the rest.
class ImageLoader {
public:
    void request(std::string fullPath, CCImage::Format format);

    /// The answer to the oldest request, which is null when its file did not decode. Nothing while it is not ready.
    std::optional<Ref<CCImage>> takeResult();

private:
    std::mutex m_lock;
    std::deque<Ref<CCImage>> m_results;

    /// Last, so that it ends before the other members.
    WorkerThread m_worker;
};

} // namespace curtain
