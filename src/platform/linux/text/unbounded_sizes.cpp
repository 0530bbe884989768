/*
 * Sizes a text laid out without a box, from what the current text layer keeps or else by measuring
 * it and keeping the result. The key holds nothing of `exact`, so a kept size answers later
 * callers whatever widths they bring.
 */
#include "platform/linux/text/unbounded_sizes.h"

#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/kept_blocks.h"
#include "platform/linux/text/text_layer.h"
#include "platform/start_measures.h"
#include "platform/text_limits.h"
#include "platform/text_rasterizer.h"

#include <algorithm>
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
        const std::uint64_t number = TextLayer::current().catalog().numberOf(font.name);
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
        // Exact widths give no height, so that comes from the sized font.
        if (const std::optional<float> width = exact ? exact->widthOf(text, font) : std::nullopt)
            return CCSize(*width, TextLayer::current().catalog().sized(font)->lineHeight);
        return TextLayer::current().blocks().measure(text, font);
    };
    // Too long to keep: such a text is measured anew at each call and no key is built for it.
    if (text.size() + std::min(font.name.size(), text_limits::kLongestFontName) > text_limits::kLongestKeptSize)
        return measure();
    KeptSizes& kept = TextLayer::current().sizes();
    std::string key = keyOf(text, font);
    // A null pointer means that nothing is kept. An empty optional is a kept answer too, and goes
    // back without another measurement.
    if (const std::optional<CCSize>* size = kept.find(key))
        return *size;
    const std::optional<CCSize> size = measure();
    kept.keep(std::move(key), size);
    return size;
}

} // namespace curtain::platform
