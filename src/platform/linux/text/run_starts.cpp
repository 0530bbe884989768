#include "platform/linux/text/run_starts.h"

#include "platform/linux/text/directional_controls.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/text_rasterizer.h"

#include <fribidi.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace curtain::platform {

namespace {

/// What a character is to the runs that it may start.
struct RunCharacter {
    GUnicodeScript script = G_UNICODE_SCRIPT_COMMON;
    /// Whether it has a script of its own, which the characters of no script around it take.
    bool isOwn = false;
    /// Of a strong character that the count turns at: whether it is of right to left.
    std::optional<bool> isRightToLeft;
    bool isEmoji = false;
    bool isControl = false;
};

/// The character at `at`, of a text that ends at `end`.
RunCharacter classify(gunichar character, const char* at, const char* end, bool isLikely, bool isByDirection)
{
    RunCharacter is;
    // Of the characters of words in Latin letters, only the letters have a script of their own and a direction.
    const bool isAscii = character < 0x80;
    is.script = !isAscii                                ? g_unichar_get_script(character)
        : g_ascii_isalpha(static_cast<char>(character)) ? G_UNICODE_SCRIPT_LATIN
                                                        : G_UNICODE_SCRIPT_COMMON;
    is.isOwn = is.script != G_UNICODE_SCRIPT_COMMON && is.script != G_UNICODE_SCRIPT_INHERITED
        && (isLikely || is.script != G_UNICODE_SCRIPT_UNKNOWN);
    const FriBidiCharType type =
        isAscii ? (is.isOwn ? FRIBIDI_TYPE_LTR : FRIBIDI_TYPE_ON) : fribidi_get_bidi_type(character);
    if (isByDirection && FRIBIDI_IS_STRONG(type))
        is.isRightToLeft = FRIBIDI_IS_RTL(type);
    is.isControl = isLikely && isDirectionalControl(character);
    // A selector of text presentation after it makes it a symbol of the font that has it, perhaps that before.
    const char* const next = g_utf8_next_char(at);
    is.isEmoji = !isAscii && startsEmojiRun(character)
        && (isLikely || !(next < end && g_utf8_get_char(next) == kTextPresentation));
    return is;
}

/// What the characters before tell of the run that the next one is in.
class RunsSoFar {
public:
    bool startsRun(const RunCharacter& is) const
    {
        const bool turns = is.isRightToLeft && m_wasRightToLeft && *m_wasRightToLeft != *is.isRightToLeft;
        return is.isControl || turns || (is.isOwn && (is.script != m_last || m_wasEmoji))
            || (is.isEmoji && !m_wasEmoji);
    }

    void pass(const RunCharacter& is)
    {
        if (is.isOwn)
            m_last = is.script;
        m_wasEmoji = is.isEmoji || (m_wasEmoji && !is.isOwn);
        if (is.isRightToLeft)
            m_wasRightToLeft = is.isRightToLeft;
    }

private:
    GUnicodeScript m_last = G_UNICODE_SCRIPT_COMMON;
    std::optional<bool> m_wasRightToLeft;
    bool m_wasEmoji = false;
};

} // namespace

RunCount countRuns(std::string_view text, std::size_t most, const RunCounting& counting)
{
    const bool isLikely = counting.rule == RunRule::Likely;
    // Where a control of direction sets the levels, a turn of direction need not change them.
    const bool isByDirection =
        isLikely || (countDirectionalControls(counting.before, 1) == 0 && countDirectionalControls(text, 1) == 0);
    const char* const end = text.data() + text.size();
    std::size_t starts = 0;
    std::size_t busiest = 0;
    RunsSoFar runs;
    bool isAfterBreak = false;
    for (const char* at = text.data(); at < end; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        const bool endsParagraph = breakOf(character) == Break::Paragraph;
        const bool startsParagraph =
            std::exchange(isAfterBreak, endsParagraph) && !endsParagraph && character != kLineSeparator;
        if (counting.isByLine && isLineBreak(character)) {
            busiest = std::max(busiest, starts);
            starts = 0;
            runs = {};
            continue;
        }
        const RunCharacter is = classify(character, at, end, isLikely, isByDirection);
        if (((isLikely && startsParagraph) || runs.startsRun(is)) && ++starts > most)
            return {starts, static_cast<std::size_t>(at - text.data())};
        runs.pass(is);
    }
    return {std::max(busiest, starts), text.size()};
}

std::size_t longestStartWithinRuns(std::string_view text, std::size_t most)
{
    return countRuns(text, most, {.isByLine = true}).past;
}

std::size_t countRunStarts(std::string_view text, std::size_t most)
{
    return countRuns(text, most).starts;
}

std::size_t longestStartNotTooBusy(std::string_view text)
{
    return longestStartWithinRuns(text, kMostRunsOfALine);
}

} // namespace curtain::platform
