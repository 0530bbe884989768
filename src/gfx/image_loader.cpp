/*
 * Decodes files on the worker and queues the images under a lock for takeResult().
 */
#include "gfx/image_loader.h"

namespace curtain {

void ImageLoader::request(std::string fullPath, CCImage::Format format)
{
    m_worker.post([this, fullPath = std::move(fullPath), format] {
        auto image = makeRef<CCImage>();
        if (!image->initWithImageFileThreadSafe(fullPath, format))
            image = nullptr;
        // Locked after decoding, so takeResult() does not wait for a decode. A failure is queued
        // as null, which keeps results matched to requests.
        const std::lock_guard lock(m_lock);
        m_results.push_back(std::move(image));
    });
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

} // namespace curtain
