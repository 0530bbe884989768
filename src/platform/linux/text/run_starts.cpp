#include "platform/linux/text/run_starts.h"

#include "platform/linux/text/directional_controls.h"
#include "platform/linux/text/unicode_classes.h"
#include "platform/text_limits.h"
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
    /// Whether it is a strong character that the count turns at, and of which direction.
    bool isStrong = false;
    bool isRightToLeft = false;
    bool isEmoji = false;
    bool isControl = false;
};

/// The character at `at`, of a text that ends at `end`.
template <bool isLikely>
RunCharacter classify(gunichar character, const char* at, const char* end, bool isByDirection)
{
    // Of the characters of words in Latin letters, only the letters have a script of their own and a direction.
    if (character < 0x80) {
        const bool isLetter = g_ascii_isalpha(static_cast<char>(character));
        return {.script = isLetter ? G_UNICODE_SCRIPT_LATIN : G_UNICODE_SCRIPT_COMMON,
                .isOwn = isLetter,
                .isStrong = isLetter && isByDirection};
    }
    RunCharacter is;
    is.script = g_unichar_get_script(character);
    is.isOwn = is.script != G_UNICODE_SCRIPT_COMMON && is.script != G_UNICODE_SCRIPT_INHERITED
        && (isLikely || is.script != G_UNICODE_SCRIPT_UNKNOWN);
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    is.isStrong = isByDirection && FRIBIDI_IS_STRONG(type);
    is.isRightToLeft = FRIBIDI_IS_RTL(type);
    is.isControl = isLikely && isDirectionalControl(character);
    // A selector of text presentation after it makes it a symbol of the font that has it, perhaps that before.
    const char* const next = g_utf8_next_char(at);
    is.isEmoji = startsEmojiRun(character) && (isLikely || !(next < end && g_utf8_get_char(next) == kTextPresentation));
    return is;
}

/// What the characters before tell of the run that the next one is in.
class RunsSoFar {
public:
    bool startsRun(const RunCharacter& is) const
    {
        const bool turns = is.isStrong && m_wasRightToLeft && *m_wasRightToLeft != is.isRightToLeft;
        return is.isControl || turns || (is.isOwn && (is.script != m_last || m_wasEmoji))
            || (is.isEmoji && !m_wasEmoji);
    }

    void pass(const RunCharacter& is)
    {
        if (is.isOwn)
            m_last = is.script;
        m_wasEmoji = is.isEmoji || (m_wasEmoji && !is.isOwn);
        if (is.isStrong)
            m_wasRightToLeft = is.isRightToLeft;
    }

private:
    GUnicodeScript m_last = G_UNICODE_SCRIPT_COMMON;
    std::optional<bool> m_wasRightToLeft;
    bool m_wasEmoji = false;
};

/// Whether a character starts a line, one after a break of any kind, as the characters before have it: each line
/// holds a run of its own, a line of a separator alone too, where a paragraph without characters holds none.
bool startsLine(gunichar character, bool& isAfterBreak)
{
    return std::exchange(isAfterBreak, isLineBreak(character)) && breakOf(character) != Break::Paragraph;
}

/// The rule is a parameter of the code, so that the count that the breaker makes for every line takes no branch of
/// the other's.
template <RunRule rule>
RunCount countRunsBy(std::string_view text, std::size_t most, bool isByLine, std::string_view before)
{
    constexpr bool isLikely = rule == RunRule::Likely;
    // Where a control of direction sets the levels, a turn of direction need not change them.
    const bool isByDirection =
        isLikely || (countDirectionalControls(before, 1) == 0 && countDirectionalControls(text, 1) == 0);
    const char* const end = text.data() + text.size();
    std::size_t starts = 0;
    std::size_t busiest = 0;
    RunsSoFar runs;
    bool isAfterBreak = false;
    for (const char* at = text.data(); at < end; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        const bool isLineStart = isLikely && startsLine(character, isAfterBreak);
        if (isByLine && isLineBreak(character)) {
            busiest = std::max(busiest, starts);
            starts = 0;
            runs = {};
            continue;
        }
        const RunCharacter is = classify<isLikely>(character, at, end, isByDirection);
        if ((isLineStart || runs.startsRun(is)) && ++starts > most)
            return {starts, static_cast<std::size_t>(at - text.data())};
        runs.pass(is);
    }
    return {std::max(busiest, starts), text.size()};
}

} // namespace

RunCount countRuns(std::string_view text, std::size_t most, const RunCounting& counting)
{
    return counting.rule == RunRule::Likely
        ? countRunsBy<RunRule::Likely>(text, most, counting.isByLine, counting.before)
        : countRunsBy<RunRule::Sure>(text, most, counting.isByLine, counting.before);
}

std::size_t longestStartWithinRuns(std::string_view text, std::size_t most)
{
    return countRuns(text, most, {.isByLine = true}).past;
}

} // namespace curtain::platform
