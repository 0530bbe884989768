#pragma once

// The sizes of texts laid out without a box, which rich texts ask for over and over as they look for where their
// lines end: kept by font and text, answered from the exact widths of a start where its caller has them, and otherwise
// from a block that is kept for the label that shows the line.

#include "base/geometry.h"
#include "platform/text_limits.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace curtain::platform {

/// Sizes by font and text, in the fonts of one catalog. It holds no more than so many bytes of texts, and starts
/// afresh when full, so that what it holds stays bounded whatever is measured.
class KeptSizes {
public:
    /// The size kept under the key; none kept is null.
    const std::optional<CCSize>* find(const std::string& key) const
    {
        const auto found = m_sizes.find(key);
        return found != m_sizes.end() ? &found->second : nullptr;
    }

    void keep(std::string key, const std::optional<CCSize>& size)
    {
        const std::size_t bytes = key.size() + text_limits::kBytesPerKeptSize;
        if (m_bytes + bytes > text_limits::kMostKeptSizeBytes) {
            m_sizes.clear();
            m_bytes = 0;
        }
        m_bytes += bytes;
        m_sizes.emplace(std::move(key), size);
    }

private:
    std::unordered_map<std::string, std::optional<CCSize>> m_sizes;
    std::size_t m_bytes = 0;
};

} // namespace curtain::platform
