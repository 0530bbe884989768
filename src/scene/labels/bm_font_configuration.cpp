/*
 * Reads the text of a bitmap font's description into lookup tables, and keeps one configuration
 * for each file name. The constructor cuts the text into lines, readLine picks a reader by how the
 * line begins, and the readers find their values by key through after and takeNumber. A reader
 * stores its result only once all the values it needs have been read. loadFontConfiguration fills
 * the shared map, and purgeFontConfigurations empties it.
 */
#include "scene/labels/bm_font_configuration.h"

#include "base/boxed.h"
#include "files/file_utils.h"
#include "files/property_list.h"
#include "gfx/purge_hooks.h"

#include <charconv>

namespace curtain {

namespace {

/// What follows the first occurrence of the key; empty without one.
std::string_view after(std::string_view line, std::string_view key)
{
    // The key is matched as plain text, even inside a longer word, so a line's first match has to
    // be the field that is meant.
    const std::size_t at = line.find(key);
    return at == line.npos ? std::string_view() : line.substr(at + key.size());
}

/// Takes a number from the front of the text. An integer too wide for its field keeps its low bits.
template <class Number>
bool takeNumber(std::string_view& text, Number& number)
{
    // std::from_chars accepts a minus sign but no plus. It does not skip white space either, so a
    // number must follow its key directly.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Integers are read wide and then cut: 70000 becomes 4464 in a 16-bit field.
    std::conditional_t<std::is_integral_v<Number>, long long, Number> value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text fails here too, which is how a missing key is noticed. The caller's number then
    // keeps its value.
    if (error != std::errc() || !std::isfinite(value))
        return false;
    number = static_cast<Number>(value);
    // Leaves the text just behind the number, where readPadding looks for the next comma.
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

template <class Number>
bool readValue(std::string_view line, std::string_view key, Number& number)
{
    std::string_view text = after(line, key);
    return takeNumber(text, number);
}

std::uint32_t pairKey(std::uint32_t first, std::uint32_t second)
{
    // Each letter has 16 bits: the pair 0x41, 0x56 becomes 0x00410056. Higher bits of either one
    // are lost, which matches the char16_t arguments of kerningBetween.
    return first << 16 | (second & 0xFFFF);
}

/// Never destroyed, like the other caches.
auto& configurations()
{
    static auto& byName = *new std::unordered_map<std::string, Ref<CCBMFontConfiguration>>;
    return byName;
}

} // namespace

CCBMFontConfiguration::CCBMFontConfiguration(std::string_view description, const std::string& fntFile)
{
    // On a last line without a line break, substr takes all that is left and after returns
    // nothing, which ends the loop.
    for (; !description.empty(); description = after(description, "\n"))
        readLine(description.substr(0, description.find('\n')), fntFile);
}

void CCBMFontConfiguration::readLine(std::string_view line, const std::string& fntFile)
{
    if (line.starts_with("info face"))
        readPadding(line);
    else if (line.starts_with("common lineHeight"))
        readValue(line, "lineHeight=", m_commonHeight);
    else if (line.starts_with("page id"))
        readPage(line, fntFile);
    else if (line.starts_with("char") && !line.starts_with("chars c"))
        readLetter(line);
    else if (line.starts_with("kerning first"))
        readKerning(line);
}

void CCBMFontConfiguration::readPadding(std::string_view line)
{
    // The file lists top, right, bottom, left, unlike the fields of the struct: "padding=1,2,3,4"
    // gives a left of 4. The values gather in a local, so a list that breaks off leaves the old
    // padding whole.
    ccBMFontPadding padding;
    std::string_view text = after(line, "padding=");
    for (int* side : {&padding.top, &padding.right, &padding.bottom, &padding.left}) {
        if (!takeNumber(text, *side))
            return;
        text = after(text, ",");
    }
    m_padding = padding;
}

void CCBMFontConfiguration::readPage(std::string_view line, const std::string& fntFile)
{
    const std::string_view quoted = after(line, "\"");
    const std::size_t length = quoted.find('"');
    // Also the way out for a line without any quotation mark, since `quoted` is empty then.
    if (length == quoted.npos)
        return;
    const std::string picture(quoted.substr(0, length));
    m_atlasName = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(picture, fntFile);
}

void CCBMFontConfiguration::readLetter(std::string_view line)
{
    std::uint32_t id = 0;
    ccBMFontDef letter;
    auto& [origin, size] = letter.rect;
    // The chain stops at the first value that cannot be read, and the letter is then left out
    // rather than stored half filled.
    if (readValue(line, "id=", id) && readValue(line, "x=", origin.x) && readValue(line, "y=", origin.y)
        && readValue(line, "width=", size.width) && readValue(line, "height=", size.height)
        && readValue(line, "xoffset=", letter.xOffset) && readValue(line, "yoffset=", letter.yOffset)
        && readValue(line, "xadvance=", letter.xAdvance))
        m_letters[id] = letter;
}

void CCBMFontConfiguration::readKerning(std::string_view line)
{
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    int amount = 0;
    if (readValue(line, "first=", first) && readValue(line, "second=", second) && readValue(line, "amount=", amount))
        m_kerning[pairKey(first, second)] = amount;
}

const ccBMFontDef* CCBMFontConfiguration::findLetter(std::uint32_t id) const
{
    // The result points into the map, so it lasts no longer than this configuration.
    const auto found = m_letters.find(id);
    return found == m_letters.end() ? nullptr : &found->second;
}

int CCBMFontConfiguration::kerningBetween(char16_t first, char16_t second) const
{
    const auto found = m_kerning.find(pairKey(first, second));
    return found == m_kerning.end() ? 0 : found->second;
}

CCBMFontConfiguration* loadFontConfiguration(const std::string& fntFile)
{
    if (const auto found = configurations().find(fntFile); found != configurations().end())
        return found->second;

    const CCString* description = createStringWithContentsOfFile(fntFile);
    // A failure is not remembered, so the next call tries the file again.
    if (!description)
        return nullptr;

    addPurgeHook(Purge::CachedData, PurgeOrder::Fonts, purgeFontConfigurations);
    addPurgeHook(Purge::ShutDown, PurgeOrder::Fonts, purgeFontConfigurations);
    // The caller gets a bare pointer to what the map holds. To use it beyond a purge, the caller
    // needs a Ref of its own.
    return configurations()[fntFile] = makeRef<CCBMFontConfiguration>(description->text(), fntFile);
}

void purgeFontConfigurations()
{
    configurations().clear();
}

} // namespace curtain
