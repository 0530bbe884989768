/*
 * Finds directional controls and paragraph breaks in UTF-8 text from its bytes, and tells when
 * Pango leaves embeddings without effect. The scans jump between bytes of 0xe2, the lead of every
 * such control, and have characterAt decode each place. That byte is never a continuation byte in
 * valid UTF-8, so a search may resume one byte on.
 */
#include "platform/linux/text/directional_controls.h"

#include "platform/linux/text/unicode_classes.h"

#include <fribidi.h>
#include <glib.h>

#include <array>
#include <optional>

namespace curtain::platform {

namespace {

/// The first bytes in UTF-8 of the breaks that end a paragraph of either kind, and of the directional controls.
constexpr std::array<bool, 256> kControlLeads = [] {
    std::array<bool, 256> leads{};
    // The 64 characters from U+0080 to U+00BF share the lead 0xc2, so a lead once marked must stay
    // marked when a later character is no break.
    for (gunichar character = 0; character < 0x100; ++character)
        leads[leadByteOf(character)] = leads[leadByteOf(character)] || breakOf(character) == Break::Paragraph
            || breakOf(character) == Break::Separator;
    leads[leadByteOf(kParagraphSeparator)] = true;
    leads[leadByteOf(kLeftToRightEmbedding)] = true;
    leads[leadByteOf(kPopDirectionalIsolate)] = true;
    return leads;
}();

} // namespace

Character characterAt(std::string_view text, std::size_t at)
{
    // A byte past the end reads as 0, which fails the continuation test below, so a control cut
    // short counts as an ordinary character.
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    const unsigned int lead = byte(0);
    const auto asBreak = [](gunichar character) {
        switch (breakOf(character)) {
        case Break::Paragraph:
            return Control::Paragraph;
        case Break::Separator:
            return Control::Separator;
        default:
            return Control::None;
        }
    };
    if (lead < 0x80)
        return {asBreak(lead)};
    // The breaks of two bytes, and every control and break of three, lead so; the text is valid UTF-8.
    if (lead == 0xc2)
        return {asBreak(0x80 | (byte(1) & 0x3f)), false, false, 2};
    if (lead != 0xe2 || (byte(1) & 0xc0) != 0x80 || (byte(2) & 0xc0) != 0x80)
        return {};
    // The bytes e2 80 aa give 0x2000 | 0 | 0x2a, which is U+202A, the left-to-right embedding.
    const gunichar character = ((lead & 0x0f) << 12) | ((byte(1) & 0x3f) << 6) | (byte(2) & 0x3f);
    switch (character) {
    case kParagraphSeparator:
        return {Control::Paragraph, false, false, 3};
    case kLeftToRightEmbedding:
    case kLeftToRightOverride:
        return {Control::LeftToRight, false, character == kLeftToRightOverride, 3};
    case kRightToLeftEmbedding:
    case kRightToLeftOverride:
        return {Control::RightToLeft, false, character == kRightToLeftOverride, 3};
    case kPopDirectionalFormatting:
        return {Control::PopEmbedding, false, false, 3};
    case kLeftToRightIsolate:
        return {Control::LeftToRight, true, false, 3};
    case kRightToLeftIsolate:
        return {Control::RightToLeft, true, false, 3};
    case kFirstStrongIsolate:
        return {Control::FirstStrong, true, false, 3};
    case kPopDirectionalIsolate:
        return {Control::PopIsolate, true, false, 3};
    default:
        // Ordinary characters keep length 1 whatever their size. A caller stepping by length then
        // meets their continuation bytes, which match no lead and read as None too.
        return {};
    }
}

bool mayStartControl(char byte)
{
    // Where char is signed, a lead byte is negative and would index before the table without the
    // cast.
    return kControlLeads[static_cast<unsigned char>(byte)];
}

bool holdsEmbeddings(std::string_view text)
{
    for (std::size_t at = text.find('\xe2'); at != std::string_view::npos; at = text.find('\xe2', at + 1)) {
        const Character character = characterAt(text, at);
        // Isolates share these two directions with embeddings, so only isIsolate tells them apart.
        if (!character.isIsolate
            && (character.control == Control::LeftToRight || character.control == Control::RightToLeft))
            return true;
    }
    return false;
}

bool ignoresEmbeddings(std::string_view paragraph)
{
    if (!holdsEmbeddings(paragraph))
        return false;
    // The embedding and override controls are strong characters. What the paragraph holds only adds to what keeps
    // Pango from ignoring them, so the first character that does so settles it.
    FriBidiCharType ored = 0;
    // All bits start set, so the first strong type leaves just its own; one left-to-right
    // character then clears the right-to-left bit for good.
    FriBidiCharType andedStrong = ~FriBidiCharType(0);
    std::optional<bool> isRightToLeft;
    const auto isIgnored = [&] {
        if (FRIBIDI_IS_ISOLATE(ored))
            return false;
        if (!isRightToLeft)
            return true;
        // After a left-to-right embedding, Latin letters and digits keep this true, and one Hebrew
        // letter makes it false. After a right-to-left one, a single digit or Latin letter does.
        return *isRightToLeft ? !FRIBIDI_IS_NUMBER(ored) && FRIBIDI_IS_RTL(andedStrong)
                              : !FRIBIDI_IS_RTL(ored) && !FRIBIDI_IS_ARABIC(ored);
    };
    const char* const end = paragraph.data() + paragraph.size();
    for (const char* character = paragraph.data(); character < end; character = g_utf8_next_char(character)) {
        const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(character));
        ored |= type;
        if (FRIBIDI_IS_STRONG(type)) {
            andedStrong &= type;
            // The first strong character, which may be an embedding control, settles the
            // direction; value_or keeps it from then on.
            isRightToLeft = isRightToLeft.value_or(FRIBIDI_IS_RTL(type));
        }
        if (!isIgnored())
            return false;
    }
    return true;
}

std::size_t countDirectionalControls(std::string_view text, std::size_t most)
{
    std::size_t controls = 0;
    for (std::size_t at = text.find('\xe2'); at != std::string_view::npos && controls < most;
         at = text.find('\xe2', at + 1)) {
        // A lead of 0xe2 never yields Separator, so Paragraph, from U+2029, is the only break to
        // leave out.
        const Control control = characterAt(text, at).control;
        controls += control != Control::None && control != Control::Paragraph;
    }
    return controls;
}

} // namespace curtain::platform
