#include "platform/linux/text/font_catalog.h"
#include "platform/text_rasterizer.h"

#include <algorithm>
#include <unordered_map>

namespace curtain::platform {

namespace {

/// Sizes by font and text, for the catalog of one generation. It holds no more than so many bytes of texts, and
/// starts afresh when full, so that what it holds stays bounded whatever is measured.
class KeptSizes {
public:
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
        const std::size_t bytes = key.size() + kBytesPerEntry;
        if (m_bytes + bytes > kMostBytes) {
            m_sizes.clear();
            m_bytes = 0;
        }
        m_bytes += bytes;
        m_sizes.emplace(std::move(key), size);
    }

private:
    static constexpr std::size_t kMostBytes = 1 << 20;
    /// About what the table takes for an entry besides its text.
    static constexpr std::size_t kBytesPerEntry = 64;

    std::uint64_t m_generation = 0;
    std::unordered_map<std::string, std::optional<CCSize>> m_sizes;
    std::size_t m_bytes = 0;
};

/// The length of the font's name, the name (or, for a long one, its number), the size and then the text: no two fonts
/// and texts give the same key.
std::string keyOf(std::string_view text, const Font& font)
{
    const std::uint64_t nameLength = font.name.size();
    std::string key(reinterpret_cast<const char*>(&nameLength), sizeof nameLength);
    if (nameLength > FontCatalog::kLongestName) {
        const std::uint64_t number = FontCatalog::shared().numberOf(font.name);
        key.append(reinterpret_cast<const char*>(&number), sizeof number);
    } else {
        key += font.name;
    }
    key.append(reinterpret_cast<const char*>(&font.size), sizeof font.size);
    key += text;
    return key;
}

} // namespace

std::optional<CCSize> unboundedSize(std::string_view text, const Font& font)
{
    // A line of a rich text is rarely longer; a longer text takes far longer to lay out than to look up.
    constexpr std::size_t kLongestKept = 4096;
    const auto measure = [&]() -> std::optional<CCSize> {
        const TextBlock block(text, font);
        return block.isValid() ? std::optional(block.size()) : std::nullopt;
    };
    if (text.size() + std::min(font.name.size(), FontCatalog::kLongestName) > kLongestKept)
        return measure();
    static KeptSizes kept;
    std::string key = keyOf(text, font);
    if (const std::optional<CCSize>* size = kept.find(FontCatalog::shared().generation(), key))
        return *size;
    const std::optional<CCSize> size = measure();
    kept.keep(std::move(key), size);
    return size;
}

} // namespace curtain::platform
