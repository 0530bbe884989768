#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/mark_runs.h"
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

/// The shaper takes time quadratic in a run of marks, and a guess needs no more than a few of them: the rest sit where
/// those before them do.
constexpr std::size_t kMarksGuessed = 8;

/// Pango takes time quadratic in the runs of a line, each change of script or direction starting one, so a guess
/// stops before a text would make too many.
constexpr std::size_t kMostRunsGuessed = 2048;

/// Where the guess of a text ends: where its changes of script and controls of direction pass kMostRunsGuessed, or at
/// its first tab, which takes Pango longer to lay out on a line without a box than the starts that it would spare.
std::size_t guessedLength(std::string_view text)
{
    std::size_t changes = 0;
    GUnicodeScript last = G_UNICODE_SCRIPT_COMMON;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (character == '\t')
            return static_cast<std::size_t>(at - text.data());
        const bool isControl =
            (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069);
        const GUnicodeScript script = g_unichar_get_script(character);
        const bool isOwn = script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED;
        if ((isControl || (isOwn && script != last)) && ++changes > kMostRunsGuessed)
            return static_cast<std::size_t>(at - text.data());
        if (isOwn)
            last = script;
    }
    return text.size();
}

} // namespace

std::vector<float> guessStartWidths(std::string_view text, const Font& font)
{
    constexpr float kMaxFontSize = 1024;
    if (!(font.size > 0 && font.size <= kMaxFontSize) || !g_utf8_validate(text.data(), std::ssize(text), nullptr))
        return {};
    text = text.substr(0, guessedLength(text));
    std::string fewer;
    const std::string_view laidOut = withBoundedMarkRuns(text, fewer, kMarksGuessed);

    FontCatalog& catalog = FontCatalog::shared();
    const std::shared_ptr<const SizedFont> sized = catalog.sized(font);
    const Owned<PangoLayout> layout(pango_layout_new(catalog.context()));
    pango_layout_set_font_description(layout.get(), sized->description.get());
    pango_layout_set_text(layout.get(), laidOut.data(), static_cast<int>(laidOut.size()));

    // The width of each character of the laid out text, by the byte it starts at, and where its lines start.
    std::vector<int> widths(laidOut.size() + 1, 0);
    std::vector<bool> startsLine(laidOut.size() + 1, false);
    std::vector<int> ofRun;
    const char* const start = pango_layout_get_text(layout.get());
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        const auto* const laidLine = static_cast<const PangoLayoutLine*>(line->data);
        startsLine[static_cast<std::size_t>(laidLine->start_index)] = true;
        for (GSList* entry = laidLine->runs; entry; entry = entry->next) {
            auto* const run = static_cast<PangoGlyphItem*>(entry->data);
            ofRun.assign(static_cast<std::size_t>(run->item->num_chars), 0);
            pango_glyph_item_get_logical_widths(run, start, ofRun.data());
            const char* character = start + run->item->offset;
            for (const int width : ofRun) {
                widths[static_cast<std::size_t>(character - start)] = width;
                character = g_utf8_next_char(character);
            }
        }
    }

    // A start of several lines is as wide as the widest. The marks that the layout went without take no width; the
    // characters that it holds are those of the text, in order, with those marks taken out.
    std::vector<float> guesses(text.size() + 1, 0);
    int widest = 0;
    int line = 0;
    std::size_t kept = 0;
    const auto guess = [&] { return static_cast<float>(std::max(widest, line)) / PANGO_SCALE; };
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const std::size_t here = static_cast<std::size_t>(at - text.data());
        const std::size_t length = static_cast<std::size_t>(g_utf8_next_char(at) - at);
        const bool isLaidOut = laidOut.substr(kept, length) == text.substr(here, length);
        if (isLaidOut && startsLine[kept]) {
            widest = std::max(widest, line);
            line = 0;
        }
        std::fill_n(guesses.begin() + static_cast<std::ptrdiff_t>(here), length, guess());
        if (isLaidOut) {
            // A glyph drawn back over the one before it takes no width from a start of the line.
            line += std::max(widths[kept], 0);
            kept += length;
        }
    }
    guesses[text.size()] = guess();
    return guesses;
}

std::optional<CCSize> unboundedSize(std::string_view text, const Font& font)
{
    // A line of a rich text is as long as its characters make it, and those without width make it as long as the
    // text; a look-up of it takes far less than its layout, and the table holds a megabyte of texts at most.
    constexpr std::size_t kLongestKept = 64 * 1024;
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

std::shared_ptr<const TextBlock> TextBlock::laidOut(std::string_view text, const Font& font, const CCSize& limit,
                                                    const CCSize& largest)
{
    // One block, of a text of at most what a block lays out, so what is kept stays bounded; a label that a script
    // makes and then gives a stroke and a shadow draws it three times in a row.
    struct Kept {
        std::uint64_t generation = 0;
        std::string text;
        Font font;
        CCSize limit;
        std::shared_ptr<const TextBlock> block;
    };
    const std::uint64_t generation = FontCatalog::shared().generation();
    static Kept kept;
    if (kept.block && kept.generation == generation && kept.text == text && kept.font.name == font.name
        && kept.font.size == font.size && kept.limit == limit && kept.block->keepsLinesWithin(largest))
        return kept.block;
    // The last block goes first, so that no more than one is held while the next is laid out.
    kept = {};
    auto block = std::make_shared<const TextBlock>(text, font, limit, largest);
    if (block->isValid())
        kept = {generation, std::string(text), font, limit, block};
    return block;
}

} // namespace curtain::platform
