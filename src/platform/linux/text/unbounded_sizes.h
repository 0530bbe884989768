#pragma once

// The sizes of texts laid out without a box, which rich texts ask for over and over as they look for where their
// lines end: kept by font and text, answered from the exact widths of a start where its caller has them, and otherwise
// from a block that is kept for the label that shows the line.

#include "base/geometry.h"
#include "platform/text_limits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace curtain::platform {

/// Sizes by font and text, for the catalog of one generation. It holds no more than so many bytes of texts, and
/// starts afresh when full, so that what it holds stays bounded whatever is measured.
class KeptSizes {
public:
    /// The size kept under the key, of a catalog of that generation; none kept is null.
    const std::optional<CCSize>* find(std::uint64_t generation, const std::string& key)
    {
        if (generation != m_generation) {
            m_sizes.clear();
            m_bytes = 0;
            m_generation = generation;
        }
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
    std::uint64_t m_generation = 0;
    std::unordered_map<std::string, std::optional<CCSize>> m_sizes;
    std::size_t m_bytes = 0;
};

} // namespace curtain::platform
