#include "platform/linux/text/unicode_classes.h"

#include "platform/linux/text/unicode_tables.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace curtain::platform {

namespace {

/// The range of a sorted table that holds the character, or null.
template <typename Range, std::size_t kSize>
const Range* rangeOf(const Range (&ranges)[kSize], gunichar character)
{
    const Range* const found = std::ranges::lower_bound(ranges, char32_t(character), {}, &Range::last);
    return found != std::end(ranges) && found->first <= character ? found : nullptr;
}

/// The first bytes in UTF-8 of the breaks, so that a text is searched for them a byte at a time.
constexpr std::array<bool, 256> kBreakLeads = [] {
    std::array<bool, 256> leads{};
    for (gunichar character = 0; character < 0x80; ++character)
        leads[character] = isLineBreak(character);
    for (const gunichar character : {kNextLine, kLineSeparator, kParagraphSeparator})
        leads[leadByteOf(character)] = true;
    return leads;
}();

/// Whether the text holds a break that `wanted` takes.
template <typename Wanted>
bool holdsBreak(std::string_view text, Wanted wanted)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (!kBreakLeads[lead])
            continue;
        // A character cut short is none.
        const gunichar character =
            lead < 0x80 ? lead : g_utf8_get_char_validated(text.data() + at, static_cast<gssize>(text.size() - at));
        if (wanted(breakOf(character)))
            return true;
    }
    return false;
}

} // namespace

bool isVariationSelector(gunichar character)
{
    return (character >= 0xfe00 && character <= 0xfe0f) || (character >= 0xe0100 && character <= 0xe01ef);
}

bool isWithoutGlyph(gunichar character)
{
    return g_unichar_type(character) == G_UNICODE_FORMAT || isVariationSelector(character);
}

bool isCombiningMark(gunichar character)
{
    return g_unichar_ismark(character);
}

bool isNonSpacingMark(gunichar character)
{
    const GUnicodeType type = g_unichar_type(character);
    return type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_ENCLOSING_MARK;
}

bool isWithoutWidth(gunichar character)
{
    return isWithoutGlyph(character) || isNonSpacingMark(character);
}

bool isMark(gunichar character)
{
    if ((character >= 0x3400 && character < 0xa000) || (character >= 0xac00 && character < 0xd7a4))
        return false;
    return isCombiningMark(character) && !isVariationSelector(character);
}

bool holdsLineBreak(std::string_view text)
{
    return holdsBreak(text, [](Break found) { return found != Break::None; });
}

bool holdsSeparator(std::string_view text)
{
    return holdsBreak(text, [](Break found) { return found == Break::Separator; });
}

bool isEmojiByDefault(gunichar character)
{
    if (character >= 0x1f000)
        return character <= 0x1faff;
    return rangeOf(unicode_tables::kEmojiPresentationInBasicPlane, character) != nullptr;
}

bool startsEmojiRun(gunichar character)
{
    // Letters of every script lie outside both stretches, and are told apart at once.
    if (character < 0x231a || (character > 0x2b55 && character < 0x1f000))
        return false;
    if (character < 0x10000)
        return rangeOf(unicode_tables::kEmojiPresentationInBasicPlane, character) != nullptr;
    return rangeOf(unicode_tables::kEmojiPresentationAlone, character) != nullptr;
}

FriBidiJoiningType joiningOf(gunichar character)
{
    if (const auto* newer = rangeOf(unicode_tables::kNewerJoiningTypes, character))
        return newer->joining;
    if (isNonSpacingMark(character))
        return FRIBIDI_JOINING_TYPE_T;
    return fribidi_get_joining_type(character);
}

bool staysInRun(gunichar character)
{
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    // Every mark that sits on the character before it is such a mark, those newer than FriBidi's tables too.
    return type == FRIBIDI_TYPE_BN || type == FRIBIDI_TYPE_NSM || isNonSpacingMark(character);
}

} // namespace curtain::platform
