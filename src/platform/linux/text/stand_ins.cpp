#include "platform/linux/text/stand_ins.h"

#include "platform/linux/text/levels.h"
#include "platform/linux/text/unicode_classes.h"

#include <fribidi.h>

#include <algorithm>
#include <optional>

namespace curtain::platform {

namespace {

/// A piece of a text is shaped without the letters around it. Where the letter before it would join its first one, a
/// joiner before the piece stands in for that letter, and where its last letter would join the one after, a joiner
/// after it; the joiner has no glyph, width nor direction.
std::string_view joinerAt(std::string_view text, std::size_t at, Across across, JoiningLetters& joining)
{
    return at > 0 && at < text.size() && joining.joinsAcross(at, across) ? "\u200d" : "";
}

/// Whether a character may take the font of the character before it: Pango picks no font for characters without
/// glyph, spaces and selectors, nor for some marks, and gives them that of the text around them. At the start of a
/// layout that is the font of the characters after them, and in one layout of the whole text, that of those before.
bool mayTakeFontBefore(gunichar character)
{
    switch (g_unichar_type(character)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
        return true;
    case G_UNICODE_SPACE_SEPARATOR:
        return character != 0x1680;
    default:
        return isWithoutGlyph(character);
    }
}

/// The item of a line that holds the byte at `index` of its layout's text.
const PangoItem* itemAt(PangoLayoutLine* line, std::size_t index)
{
    for (GSList* run = line->runs; run; run = run->next) {
        const PangoItem* const item = static_cast<PangoGlyphItem*>(run->data)->item;
        const auto offset = static_cast<std::size_t>(item->offset);
        if (offset <= index && index < offset + static_cast<std::size_t>(item->length))
            return item;
    }
    return nullptr;
}

/// The levels of the characters of a laid-out text's first paragraph, after the level of the paragraph itself, as
/// Pango resolves them: at that level, where it ignores the paragraph's embeddings, and otherwise by the bidi
/// algorithm (UAX #9, X1-I2). A paragraph without a letter of either direction takes the direction of the text's
/// first letter.
std::vector<FriBidiLevel> levelsOf(std::string_view text)
{
    gint end = 0;
    gint next = 0;
    pango_find_paragraph_boundary(text.data(), static_cast<int>(text.size()), &end, &next);
    const std::string_view paragraph = text.substr(0, static_cast<std::size_t>(end));
    std::vector<FriBidiChar> characters;
    characters.reserve(paragraph.size());
    for (const char* at = paragraph.data(); at < paragraph.data() + paragraph.size(); at = g_utf8_next_char(at))
        characters.push_back(g_utf8_get_char(at));
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    const PangoDirection own = directionOf(paragraph);
    const bool isRightToLeft = (own == PANGO_DIRECTION_NEUTRAL ? directionOf(text) : own) == PANGO_DIRECTION_RTL;
    FriBidiParType direction = isRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    std::vector<FriBidiLevel> levels(characters.size() + 1, isRightToLeft ? 1 : 0);
    // None where the library fails, which no stand-in keeps.
    if (!ignoresEmbeddings(paragraph)
        && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data() + 1)
            == 0)
        return {};
    return levels;
}

/// Whether a stand-in at `place` of the piece's mark leaves the direction of its first paragraph and the level of
/// each of its characters as they are.
bool keepsLevels(const Piece& piece, std::size_t place, std::string_view standIn)
{
    const std::string laidOut = piece.mark + std::string(piece.text) + std::string(piece.joinerAfter) + piece.suffix;
    std::string with = laidOut;
    with.insert(place, standIn);
    std::string disarmed;
    std::string disarmedWith;
    const std::vector<FriBidiLevel> levels =
        levelsOf(disarmDirectionalControls(laidOut, disarmed, piece.carry, piece.mark.size()));
    const std::vector<FriBidiLevel> levelsWith =
        levelsOf(disarmDirectionalControls(with, disarmedWith, piece.carry, piece.mark.size() + standIn.size()));
    const auto marked = static_cast<std::size_t>(g_utf8_strlen(piece.mark.data(), std::ssize(piece.mark)));
    const auto standing = static_cast<std::size_t>(g_utf8_strlen(standIn.data(), std::ssize(standIn)));
    return levels.size() > marked && levels.size() + standing == levelsWith.size() && levels[0] == levelsWith[0]
        && std::equal(levels.begin() + 1 + static_cast<std::ptrdiff_t>(marked), levels.end(),
                      levelsWith.begin() + 1 + static_cast<std::ptrdiff_t>(marked + standing));
}

} // namespace

std::string_view StandIns::before(std::size_t at)
{
    const std::string_view joiner = joinerAt(m_text, at, Across::LineStart, m_joining);
    if (!joiner.empty() || at == 0 || at >= m_text.size())
        return joiner;
    return isCombiningMark(g_utf8_get_char(m_text.data() + at)) ? "\u2060" : "";
}

std::string_view StandIns::after(std::size_t end)
{
    return joinerAt(m_text, end, Across::LineEnd, m_joining);
}

void StandIns::findLeadingFont(const Piece& piece, const std::vector<PangoLayoutLine*>& lines, std::size_t at,
                               std::size_t next, bool continues)
{
    const std::string_view text = m_text;
    m_leadingFont.reset();
    if (!continues || next <= at || next >= text.size())
        return;
    // Digits and punctuation have glyphs of their own, so Pango picks their font, but no script of their own either.
    const gunichar first = g_utf8_get_char(text.data() + next);
    const bool takesFont = mayTakeFontBefore(first);
    if (!takesFont && g_unichar_get_script(first) != G_UNICODE_SCRIPT_COMMON)
        return;
    // Where the piece ended there, the characters before them, which the next ones follow.
    const std::size_t end = at + piece.text.size();
    const std::size_t index = piece.mark.size()
        + (next < end ? next : static_cast<std::size_t>(g_utf8_prev_char(text.data() + next) - text.data())) - at;
    const PangoItem* item = nullptr;
    for (auto line = lines.rbegin(); line != lines.rend() && !item; ++line) {
        if (static_cast<std::size_t>((*line)->start_index) <= index)
            item = itemAt(*line, index);
    }
    if (!item || !item->analysis.font)
        return;
    // Up to where the shaper's run of them ends there, so that the next piece parts its runs where one layout does,
    // or where the piece ended before that, as far as the characters go.
    const std::size_t itemEnd = at + static_cast<std::size_t>(item->offset + item->length) - piece.mark.size();
    std::size_t bytes = itemEnd - next;
    if (next >= end || itemEnd >= end) {
        const char* character = text.data() + next;
        while (character < text.data() + text.size() && mayTakeFontBefore(g_utf8_get_char(character)))
            character = g_utf8_next_char(character);
        bytes = static_cast<std::size_t>(character - (text.data() + next));
    }
    m_leadingFont.reset(pango_font_describe_with_absolute_size(item->analysis.font));
    m_leadingAt = next;
    m_leadingBytes = takesFont ? bytes : 0;
    // The last character of the piece before that has that script of its own, if any.
    m_leadingScript = static_cast<GUnicodeScript>(item->analysis.script);
    m_scriptStandIn.clear();
    for (const char* character = text.data() + std::min(next, end); character > text.data() + at;) {
        character = g_utf8_prev_char(character);
        if (g_unichar_get_script(g_utf8_get_char(character)) == m_leadingScript) {
            m_scriptStandIn.assign(character, static_cast<std::size_t>(g_utf8_next_char(character) - character));
            break;
        }
    }
}

bool StandIns::takesLeadingFont(Piece& piece, PangoLayout* layout, std::size_t at) const
{
    if (!m_leadingFont || m_leadingAt != at || m_leadingBytes == 0 || piece.text.empty())
        return false;
    const PangoItem* const item = itemAt(pango_layout_get_line_readonly(layout, 0), piece.mark.size());
    if (!item || !item->analysis.font)
        return false;
    const FontDescription taken(pango_font_describe_with_absolute_size(item->analysis.font));
    const bool takesFont = !pango_font_description_equal(taken.get(), m_leadingFont.get());
    const bool takesScript =
        static_cast<GUnicodeScript>(item->analysis.script) != m_leadingScript && standInScript(piece);
    if (!takesFont && !takesScript)
        return false;
    piece.leadingFont = m_leadingFont.get();
    piece.leadingBytes = std::min(m_leadingBytes, piece.text.size());
    return true;
}

void StandIns::standInLeadingScript(Piece& piece, std::size_t at) const
{
    if (!m_leadingFont || m_leadingAt != at || m_leadingBytes > 0 || piece.text.empty())
        return;
    // A layout gives the characters that start its first paragraph the script of the first character after them that
    // has one, within the mark too, and where none has, none.
    const auto scriptOf = [](std::string_view part) {
        for (std::size_t offset = 0; offset < part.size();) {
            const char* const character = part.data() + offset;
            if (breakOf(g_utf8_get_char(character)) == Break::Paragraph)
                return std::optional(G_UNICODE_SCRIPT_COMMON);
            const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(character));
            if (script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED
                && script != G_UNICODE_SCRIPT_UNKNOWN)
                return std::optional(script);
            offset += static_cast<std::size_t>(g_utf8_next_char(character) - character);
        }
        return std::optional<GUnicodeScript>();
    };
    std::optional<GUnicodeScript> taken = scriptOf(piece.mark);
    if (!taken)
        taken = scriptOf(piece.text);
    if (taken.value_or(G_UNICODE_SCRIPT_COMMON) != m_leadingScript)
        standInScript(piece);
}

/// Pango gives characters without a script of their own that of the text around them: in one layout of the whole
/// text that of the characters before them, at the start of a layout that of those after, and the shaper shapes
/// a run otherwise by its script. Where the piece starts with such characters and gives them another script, the
/// last character before the piece of the script that one layout gives them stands in the mark, without glyph, and
/// a non-joiner after it keeps it from joining the piece's first letter. Only a character that keeps the direction
/// of the characters after it serves.
bool StandIns::standInScript(Piece& piece) const
{
    if (m_scriptStandIn.empty())
        return false;
    const gunichar found = g_utf8_get_char(m_scriptStandIn.data());
    const FriBidiCharType type = fribidi_get_bidi_type(found);
    const bool isRightToLeft = FRIBIDI_IS_RTL(type);
    if (type != FRIBIDI_TYPE_NSM && !FRIBIDI_IS_STRONG(type))
        return false;
    const std::string standIn = m_scriptStandIn + "\u200c";
    // Before what stands in for the letter before, which stays right before the text.
    const bool endsInStandIn = piece.joinerBefore || piece.mark.ends_with("\u2060");
    const std::size_t place = piece.mark.size() - (endsInStandIn ? std::string_view("\u200d").size() : 0);
    // Before characters that take the font before them, a mark serves, or a letter of the direction of the piece's
    // first letter. Any serves that leaves the levels of the text as they were, as before digits that start a line
    // after a word of the other direction than the words after them.
    const bool isOfFirstLetter =
        type == FRIBIDI_TYPE_NSM || isRightToLeft == (directionOf(piece.text) == PANGO_DIRECTION_RTL);
    if (!(m_leadingBytes > 0 && isOfFirstLetter) && !keepsLevels(piece, place, standIn))
        return false;
    const bool wasMarked = !piece.mark.empty();
    piece.mark.insert(place, standIn);
    piece.scriptStandIn = place;
    piece.standInFont = m_leadingFont.get();
    // The spans within which no line may break move with the text after the mark, and the mark stays with the
    // character after it.
    for (Span& span : piece.unbreakable) {
        span.start = wasMarked && span.start == 0 ? 0 : span.start + (wasMarked ? standIn.size() : piece.mark.size());
        span.end += wasMarked ? standIn.size() : piece.mark.size();
    }
    if (!wasMarked)
        addUnbreakableFirst(piece);
    return true;
}

void StandIns::addUnbreakableFirst(Piece& piece)
{
    const Span first{0, piece.mark.size() + (g_utf8_next_char(piece.text.data()) - piece.text.data())};
    if (!piece.unbreakable.empty() && piece.unbreakable.front().start <= first.end)
        piece.unbreakable.front() = {0, std::max(first.end, piece.unbreakable.front().end)};
    else
        piece.unbreakable.insert(piece.unbreakable.begin(), first);
}

} // namespace curtain::platform
