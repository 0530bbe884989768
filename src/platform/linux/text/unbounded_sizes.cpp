#include "platform/linux/text/unbounded_sizes.h"

#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/kept_blocks.h"
#include "platform/text_limits.h"
#include "platform/text_rasterizer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace curtain::platform {

namespace {

/// The length of the font's name, the name (or, for a long one, its number), the size and then the text: no two fonts
/// and texts give the same key.
std::string keyOf(std::string_view text, const Font& font)
{
    const std::uint64_t nameLength = font.name.size();
    std::string key(reinterpret_cast<const char*>(&nameLength), sizeof nameLength);
    if (nameLength > text_limits::kLongestFontName) {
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

std::optional<CCSize> unboundedSize(std::string_view text, const Font& font, const ExactStartWidths* exact)
{
    const auto measure = [&]() -> std::optional<CCSize> {
        if (const std::optional<float> width = exact ? exact->widthOf(text, font) : std::nullopt)
            return CCSize(*width, FontCatalog::shared().sized(font)->lineHeight);
        // The older block goes first, so that no more than one is held while the next is laid out. One of a text too
        // wide or too busy for a line makes no label, and leaves the last.
        std::array<KeptBlock, 2>& kept = measuredBlocks();
        kept[0] = std::exchange(kept[1], {});
        auto block = std::make_shared<const TextBlock>(text, font);
        if (block->isWithinLargestWidth())
            kept[1].keep(text, font, {}, block);
        else
            kept[1] = std::exchange(kept[0], {});
        return block->isValid() ? std::optional(block->size()) : std::nullopt;
    };
    if (text.size() + std::min(font.name.size(), text_limits::kLongestFontName) > text_limits::kLongestKeptSize)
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
