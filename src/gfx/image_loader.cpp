#include "gfx/image_loader.h"

namespace curtain {

void ImageLoader::request(std::string fullPath, CCImage::Format format)
{
    const std::lock_guard lock(m_lock);
    m_jobs.push_back({std::move(fullPath), format});
    m_wake.notify_one();
}

std::optional<Ref<CCImage>> ImageLoader::takeResult()
{
    const std::lock_guard lock(m_lock);
    if (m_results.empty())
        return std::nullopt;
    Ref<CCImage> image = std::move(m_results.front());
    m_results.pop_front();
    return image;
}

void ImageLoader::run(const std::stop_token& stop)
{
    std::unique_lock lock(m_lock);
    while (m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();

        auto image = makeRef<CCImage>();
        if (!image->initWithImageFileThreadSafe(job.fullPath, job.format))
            image = nullptr;

        lock.lock();
        m_results.push_back(std::move(image));
    }
}

} // namespace curtain
