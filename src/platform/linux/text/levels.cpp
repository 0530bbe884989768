#include "platform/linux/text/levels.h"

#include "platform/linux/text/unicode_classes.h"
#include "platform/text_limits.h"

#include <fribidi.h>
#include <pango/pango.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace curtain::platform {

namespace {

/// Whether the text may hold a control that the bidi library mishandles: so many that open an embedding, override or
/// isolate that they could nest past the limit (BD2's depth of 125), or a separator within one of Pango's paragraphs.
bool mayNeedDisarming(std::string_view text)
{
    constexpr int kFewestPastTheLimit = 63;
    if (holdsSeparator(text))
        return true;
    int openers = 0;
    for (std::size_t at = text.find('\xe2'); at != std::string_view::npos; at = text.find('\xe2', at + 1)) {
        const Control control = characterAt(text, at).control;
        openers +=
            control == Control::LeftToRight || control == Control::RightToLeft || control == Control::FirstStrong;
        if (openers >= kFewestPastTheLimit)
            return true;
    }
    return false;
}

/// Printable ASCII, and the tabs and spaces among the controls: none is strong, removed or a break.
bool isPlain(char byte)
{
    return (byte >= 0x20 && byte < 0x7f) || byte == '\t' || byte == '\v' || byte == '\f' || byte == 0x1f;
}

/// What the bidi algorithm makes of a character that is no directional control, by its bidi class: L, R and AL are
/// strong, EN and AN numbers, BN removed (X9), and every other class neutral to the levels that follow.
enum class Kind { Neutral, Removed, Number, LeftToRight, RightToLeft, Arabic };

struct Classified {
    Kind kind = Kind::Neutral;
    std::size_t length = 1;
};

Classified classify(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if (g_ascii_isalpha(byte))
        return {Kind::LeftToRight};
    if (g_ascii_isdigit(byte))
        return {Kind::Number};
    if (isPlain(static_cast<char>(byte)))
        return {};
    // The text is valid UTF-8.
    const std::size_t length = static_cast<unsigned char>(g_utf8_skip[byte]);
    if (at + length > text.size())
        return {};
    switch (fribidi_get_bidi_type(g_utf8_get_char(text.data() + at))) {
    case FRIBIDI_TYPE_LTR:
        return {Kind::LeftToRight, length};
    case FRIBIDI_TYPE_RTL:
        return {Kind::RightToLeft, length};
    case FRIBIDI_TYPE_AL:
        return {Kind::Arabic, length};
    case FRIBIDI_TYPE_BN:
        return {Kind::Removed, length};
    case FRIBIDI_TYPE_EN:
    case FRIBIDI_TYPE_AN:
        return {Kind::Number, length};
    default:
        return {Kind::Neutral, length};
    }
}

Letter letterOf(Kind kind)
{
    return kind == Kind::Arabic     ? Letter::Arabic
        : kind == Kind::RightToLeft ? Letter::RightToLeft
                                    : Letter::LeftToRight;
}

bool isStrong(Kind kind)
{
    return kind == Kind::LeftToRight || kind == Kind::RightToLeft || kind == Kind::Arabic;
}

/// The direction of an embedding level.
Letter letterOf(int level)
{
    return level % 2 == 1 ? Letter::RightToLeft : Letter::LeftToRight;
}

struct Strong {
    bool isRightToLeft = false;
    /// Where a control that opens an embedding or an override stands for the letter, or npos.
    std::size_t control = std::string_view::npos;
};

/// The first character from `at` on that Pango takes for a letter when it finds a paragraph's direction (P2-P3 as
/// Pango reads them): a letter, or a control that opens an embedding or an override, within the paragraph unless
/// `isAnywhere`.
std::optional<Strong> firstStrong(std::string_view text, std::size_t at, bool isAnywhere)
{
    while (at < text.size()) {
        if (isPlain(text[at]) && !g_ascii_isalpha(text[at])) {
            ++at;
            continue;
        }
        const Character character = characterAt(text, at);
        if (character.control == Control::Paragraph && !isAnywhere)
            return std::nullopt;
        if (!character.isIsolate
            && (character.control == Control::LeftToRight || character.control == Control::RightToLeft))
            return Strong{character.control == Control::RightToLeft, at};
        if (character.control != Control::None) {
            at += character.length;
            continue;
        }
        const Classified classified = classify(text, at);
        if (isStrong(classified.kind))
            return Strong{classified.kind != Kind::LeftToRight};
        at += classified.length;
    }
    return std::nullopt;
}

struct Resolved {
    bool isRightToLeft = false;
    /// The text ends before the isolate shows its direction.
    bool isOpen = false;
};

struct Resolution {
    std::size_t at = 0;
    Resolved resolved;
};

/// The directions of the isolates of the first strong direction in the text, by where they start: each that of its
/// first letter outside the isolates within it, up to its end (X5c, which applies P2-P3 to the isolate), in one pass.
std::vector<Resolution> resolveIsolates(std::string_view text)
{
    struct Open {
        std::size_t at = 0;
        bool isSought = false;
    };
    std::vector<Resolution> found;
    std::vector<Open> open;
    const auto close = [&](bool isOpen) {
        if (open.back().isSought)
            found.push_back({open.back().at, {false, isOpen}});
        open.pop_back();
    };
    for (std::size_t at = 0; at < text.size();) {
        if (isPlain(text[at]) && (open.empty() || !open.back().isSought || !g_ascii_isalpha(text[at]))) {
            ++at;
            continue;
        }
        const Character character = characterAt(text, at);
        if (character.control == Control::Paragraph || character.control == Control::Separator) {
            while (!open.empty())
                close(false);
        } else if (character.control == Control::PopIsolate) {
            if (!open.empty())
                close(false);
        } else if (character.isIsolate) {
            open.push_back({at, character.control == Control::FirstStrong});
        } else if (character.control == Control::None) {
            const Classified classified = classify(text, at);
            if (!open.empty() && open.back().isSought && isStrong(classified.kind)) {
                found.push_back({open.back().at, {classified.kind != Kind::LeftToRight}});
                open.back().isSought = false;
            }
            at += classified.length;
            continue;
        }
        at += character.length;
    }
    while (!open.empty())
        close(true);
    std::ranges::sort(found, {}, &Resolution::at);
    return found;
}

/// U+206A, a deprecated format character that nothing acts on: to line breaking, shaping and the bidi algorithm it is
/// what a directional control is that takes no effect.
constexpr std::string_view kInert = "\xe2\x81\xaa";

/// Follows the explicit levels of each of Pango's paragraphs as the bidi algorithm does (X1-X8), with its limit,
/// counted from the paragraph's direction as Pango finds it, and makes inert the controls that it passes over. Where
/// Pango takes that direction from a control that turns out inert, or from another paragraph's, levels count from the
/// right-to-left direction, which reaches the limit first. It follows the kind of letter before each place in its
/// isolating run sequence too (BD13, X10), with the characters that X9 removes left out.
///
/// The library ends its explicit levels at the first separator within one of Pango's paragraphs and passes over every
/// control after it, but loses track of the isolates that the separator ends. So an isolate still open there is made
/// inert, and so is every control after it but those that open an embedding or an override: Pango takes the first of
/// those for a letter when it finds the paragraph's direction.
class Levels {
public:
    Levels(std::string_view text, const DirectionalCarry& carry, std::size_t from, std::string* copy)
        : m_text(text)
        , m_carry(carry)
        , m_from(from)
        , m_copy(copy)
    {
        startParagraph(0);
    }

    void followTo(std::size_t until)
    {
        while (m_at < std::min(until, m_text.size())) {
            if (m_at == m_from)
                takeCarry();
            // Most characters are printable ASCII, at one level: a run of them leaves a letter if it holds one.
            const std::size_t stop = std::min({until, m_text.size(), m_at < m_from ? m_from : std::string_view::npos});
            std::size_t plain = m_at;
            bool hasLetter = false;
            for (; plain < stop && isPlain(m_text[plain]); ++plain)
                hasLetter = hasLetter || g_ascii_isalpha(m_text[plain]);
            if (plain > m_at) {
                see(Kind::Neutral);
                if (hasLetter)
                    see(Kind::LeftToRight);
                m_at = plain;
                continue;
            }
            const Character character = characterAt(m_text, m_at);
            std::size_t length = character.length;
            if (character.control == Control::None) {
                const Classified classified = classify(m_text, m_at);
                length = classified.length;
                see(classified.kind);
            } else if (!take(character)) {
                makeInert(m_at);
                if (m_at == m_deciding) {
                    restartCautiously();
                    continue;
                }
            }
            m_at += length;
            if (character.control == Control::Paragraph)
                startParagraph(m_at);
        }
    }

    std::string_view disarmed() const { return m_disarmed ? std::string_view(*m_copy) : m_text; }

    DirectionalContext context() const
    {
        DirectionalContext context{{}, {}, {m_overflowIsolates, m_overflowEmbeddings, m_past != Past::None}};
        for (int entry = 1; entry < m_depth && m_past == Past::None; ++entry) {
            const Entry& opened = m_entries[entry];
            DirectionalContext::Open& open = context.open.emplace_back(
                DirectionalContext::Open{{}, opened.isIsolate, opened.level % 2 == 1, opened.isOverride});
            if (opened.isIsolate && opened.outside.letter != letterOf(opened.outside.level))
                open.outside = markOf(opened.outside.letter);
            open.controls = std::string(open.outside).append(openerOf(opened));
        }
        const int level = currentLevel();
        const Entry higher{m_run.level % 2 == 1 ? (level + 1) | 1 : (level + 2) & ~1};
        // Within an embedding, a letter also stands for what it holds: the run after its end starts with the direction
        // of the higher of the two levels (X10's sos), and so does the run after one that has just ended.
        const bool holds = m_past == Past::None && m_depth > 1 && !m_entries[m_depth - 1].isIsolate;
        if (m_run.level > level && higher.level <= kMaxLevel)
            context.letter = std::string(openerOf(higher)).append(markOf(letterOf(m_run.level))).append("\u202c");
        else if (letterAtTop() != letterOf(level) || (holds && m_run.level == level))
            context.letter = markOf(letterAtTop());
        return context;
    }

    /// Marks that tell the text what `after` holds for it: the kind of the first letter in the run at its end, which
    /// decides the neutral characters before it (N1-N2), and for each isolate still open, its end and the kind of
    /// letter after that, where its isolating run sequence goes on (BD13). An isolate of the first strong direction
    /// takes the letter within it, at any embedding, for its direction (X5c).
    std::string suffix(std::string_view after) const
    {
        if (m_past != Past::None)
            return {};
        std::vector<const Entry*> open;
        for (int entry = m_depth - 1; entry > 0; --entry) {
            if (m_entries[entry].isIsolate)
                open.push_back(&m_entries[entry]);
        }
        // Where no isolate can end, the first letter is all that is sought.
        if (after.find("\u2069") == std::string_view::npos)
            open.clear();
        std::string marks;
        std::size_t closed = 0;
        int nested = 0;
        int embedded = 0;
        bool isSeeking = true;
        bool isResolving = !open.empty() && open.front()->isOpen;
        int skipped = 0;
        Letter before = letterAtTop();
        for (std::size_t at = 0; at < after.size() && (closed < open.size() || isSeeking);) {
            // Within an isolate, or with no letter sought, only controls and breaks count.
            if ((nested > 0 || !isSeeking) && !mayStartControl(after[at])) {
                at = static_cast<std::size_t>(std::find_if(after.begin() + at, after.end(), mayStartControl)
                                              - after.begin());
                continue;
            }
            const Character character = characterAt(after, at);
            if (character.control == Control::Paragraph || character.control == Control::Separator)
                break;
            std::size_t length = character.length;
            if (character.control == Control::PopIsolate && nested == 0 && closed < open.size()) {
                marks += "\u2069";
                before = open[closed++]->outside.letter;
                isSeeking = true;
                isResolving = false;
                embedded = 0;
            } else if (character.control == Control::PopIsolate) {
                nested -= nested > 0;
            } else if (character.isIsolate) {
                // A letter past a few isolates leaves the neutral characters before them to the lines that follow.
                isSeeking = isSeeking && (nested > 0 || ++skipped <= text_limits::kSkippedIsolates);
                ++nested;
            } else if (character.control != Control::None) {
                // The run ends where an embedding starts or ends.
                isSeeking = isSeeking && (nested > 0 || isResolving);
                if (nested == 0)
                    embedded += character.control == Control::PopEmbedding ? -(embedded > 0) : 1;
            } else {
                const Classified classified = classify(after, at);
                length = classified.length;
                const bool isInRun = nested == 0 && (embedded == 0 || isResolving);
                if (isSeeking && isInRun
                    && (isStrong(classified.kind) || (classified.kind == Kind::Number && !isResolving))) {
                    marks += markOf(letterAfter(classified.kind, before));
                    isSeeking = isResolving = false;
                }
            }
            at += length;
        }
        return marks;
    }

private:
    /// BD2's max_depth.
    static constexpr int kMaxLevel = 125;

    /// The kind of letter that a character of the kind acts as for the neutral characters before it, after letters of
    /// the kind `before`: a digit as a right-to-left letter (N1) unless it follows a left-to-right one (W7).
    static Letter letterAfter(Kind kind, Letter before)
    {
        if (kind != Kind::Number)
            return letterOf(kind);
        return before == Letter::LeftToRight ? Letter::LeftToRight : Letter::RightToLeft;
    }

    /// The level of a level run (BD7), and the kind of letter last in it or before it.
    struct Run {
        int level = 0;
        Letter letter = Letter::LeftToRight;
    };

    struct Entry {
        int level = 0;
        bool isIsolate = false;
        bool isOverride = false;
        /// Of the first strong direction, with no letter before the text's end.
        bool isOpen = false;
        std::size_t at = 0;
        /// For an isolate, the run that the text after it continues.
        Run outside;
    };

    enum class Past { None, InText, Carried };

    static std::string_view openerOf(const Entry& entry)
    {
        const bool isRightToLeft = entry.level % 2 == 1;
        if (entry.isIsolate)
            return entry.isOpen ? "\u2068" : isRightToLeft ? "\u2067" : "\u2066";
        if (entry.isOverride)
            return isRightToLeft ? "\u202e" : "\u202d";
        return isRightToLeft ? "\u202b" : "\u202a";
    }

    /// X1: the stack holds the paragraph's level alone, and the counts start at zero.
    void startParagraph(std::size_t at)
    {
        m_paragraph = at;
        m_depth = 1;
        m_overflowIsolates = m_overflowEmbeddings = m_validIsolates = 0;
        m_past = Past::None;
        m_deciding = std::string_view::npos;
        bool isRightToLeft = m_wasRightToLeft;
        bool isCertain = m_wasCertain;
        if (const std::optional<Strong> own = firstStrong(m_text, at, false)) {
            isRightToLeft = own->isRightToLeft;
            isCertain = true;
            m_deciding = own->control;
        } else if (at == 0) {
            // The first paragraph takes the direction of the text's first letter.
            const std::optional<Strong> any = firstStrong(m_text, 0, true);
            isRightToLeft = any && any->isRightToLeft;
            isCertain = !any || any->control == std::string_view::npos;
        }
        m_wasRightToLeft = isRightToLeft;
        m_wasCertain = isCertain;
        const int level = isRightToLeft || !isCertain ? 1 : 0;
        m_entries[0] = {level};
        m_run = {level, letterOf(level)};
    }

    /// Pango takes the direction of the paragraph from another letter than the one it was counted from.
    void restartCautiously()
    {
        if (m_disarmed) {
            const std::string_view original = m_text.substr(m_paragraph, m_at + kInert.size() - m_paragraph);
            original.copy(m_disarmed + m_paragraph, original.size());
        }
        m_at = m_paragraph;
        startParagraph(m_at);
        m_wasCertain = false;
        m_deciding = std::string_view::npos;
        m_entries[0].level = 1;
        m_run = {1, Letter::RightToLeft};
    }

    void takeCarry()
    {
        m_overflowIsolates = m_carry.overflowIsolates;
        m_overflowEmbeddings = m_carry.overflowEmbeddings;
        if (m_carry.isPastSeparator)
            m_past = Past::Carried;
    }

    int currentLevel() const { return m_past == Past::None ? m_entries[m_depth - 1].level : m_entries[0].level; }

    /// The kind of letter before the next character, in its run.
    Letter letterAtTop() const
    {
        const int level = currentLevel();
        return m_run.level == level ? m_run.letter : letterOf(std::max(m_run.level, level));
    }

    /// A character that the explicit levels do not remove (X9), at the current level: X6, where an override gives it
    /// its direction.
    void see(Kind kind)
    {
        if (kind == Kind::Removed)
            return;
        const int level = currentLevel();
        if (m_run.level != level)
            m_run = {level, letterOf(std::max(m_run.level, level))};
        if (m_past == Past::None && m_entries[m_depth - 1].isOverride)
            m_run.letter = letterOf(level);
        else if (isStrong(kind))
            m_run.letter = letterOf(kind);
    }

    /// Whether the character stays as it is, by the rule of X2-X8 for it.
    bool take(const Character& character)
    {
        switch (character.control) {
        case Control::None:
        case Control::Paragraph:
            return true;
        case Control::Separator:
            endBeforeSeparator();
            see(Kind::Neutral);
            return true;
        case Control::PopEmbedding:
            return m_past == Past::None && popEmbedding();
        case Control::PopIsolate:
            return m_past == Past::None && popIsolate();
        default:
            if (m_past != Past::None)
                return m_past == Past::InText && !character.isIsolate;
            return push(character);
        }
    }

    void makeInert(std::size_t at)
    {
        if (!m_copy)
            return;
        if (!m_disarmed)
            m_disarmed = m_copy->assign(m_text).data();
        kInert.copy(m_disarmed + at, kInert.size());
    }

    /// X8: a separator ends every embedding, override and isolate of the bidi algorithm's paragraph (P1).
    void endBeforeSeparator()
    {
        if (m_past != Past::None)
            return;
        for (int entry = 1; entry < m_depth; ++entry) {
            if (m_entries[entry].isIsolate)
                makeInert(m_entries[entry].at);
        }
        m_past = Past::InText;
    }

    /// X2-X5 for embeddings and overrides, X5a-X5c for isolates: the next level of the direction, unless it would
    /// pass the limit or a control past it is still open, which counts as an overflow instead (X1's counts).
    bool push(const Character& character)
    {
        const int below = m_entries[m_depth - 1].level;
        const bool isValid = m_overflowIsolates == 0 && m_overflowEmbeddings == 0 && below < kMaxLevel;
        const Resolved resolved = character.control == Control::FirstStrong && isValid
            ? resolutionAt(m_at)
            : Resolved{character.control == Control::RightToLeft};
        const int level = resolved.isRightToLeft ? (below + 1) | 1 : (below + 2) & ~1;
        if (!isValid || level > kMaxLevel) {
            if (character.isIsolate)
                ++m_overflowIsolates;
            else if (m_overflowIsolates == 0)
                ++m_overflowEmbeddings;
            return false;
        }
        if (character.isIsolate) {
            see(Kind::Neutral);
            ++m_validIsolates;
        }
        m_entries[m_depth++] = {level, character.isIsolate, character.isOverride, resolved.isOpen, m_at, m_run};
        if (character.isIsolate)
            m_run = {level, letterOf(level)};
        return true;
    }

    Resolved resolutionAt(std::size_t at)
    {
        if (!m_resolutions)
            m_resolutions = resolveIsolates(m_text);
        const auto found = std::ranges::lower_bound(*m_resolutions, at, {}, &Resolution::at);
        return found != m_resolutions->end() && found->at == at ? found->resolved : Resolved{};
    }

    /// X7. Answers false for one that closes a control past the limit. One that closes nothing does nothing.
    bool popEmbedding()
    {
        if (m_overflowIsolates > 0)
            return false;
        if (m_overflowEmbeddings > 0) {
            --m_overflowEmbeddings;
            return false;
        }
        if (m_depth >= 2 && !m_entries[m_depth - 1].isIsolate)
            --m_depth;
        return true;
    }

    /// X6a: also ends the embeddings within the isolate. One that closes nothing is a neutral character.
    bool popIsolate()
    {
        if (m_overflowIsolates > 0) {
            --m_overflowIsolates;
            return false;
        }
        if (m_validIsolates > 0) {
            m_overflowEmbeddings = 0;
            while (!m_entries[m_depth - 1].isIsolate)
                --m_depth;
            m_run = m_entries[--m_depth].outside;
            --m_validIsolates;
        }
        see(Kind::Neutral);
        return true;
    }

    std::string_view m_text;
    DirectionalCarry m_carry;
    std::size_t m_from;
    std::string* m_copy;
    char* m_disarmed = nullptr;
    std::optional<std::vector<Resolution>> m_resolutions;
    std::size_t m_at = 0;

    std::size_t m_paragraph = 0;
    /// Where the control stands whose direction Pango takes for the paragraph's, or npos.
    std::size_t m_deciding = std::string_view::npos;
    bool m_wasRightToLeft = false;
    /// Whether the levels of the last paragraph counted from the direction that Pango gives it.
    bool m_wasCertain = true;

    // Each level that is pushed is higher than the one below it, which bounds the depth.
    std::array<Entry, kMaxLevel + 1> m_entries{};
    int m_depth = 1;
    int m_overflowIsolates = 0;
    int m_overflowEmbeddings = 0;
    int m_validIsolates = 0;
    Past m_past = Past::None;
    Run m_run;
};

} // namespace

std::string DirectionalContext::controls(std::size_t from) const
{
    std::string all;
    for (std::size_t entry = from; entry < open.size(); ++entry)
        all += open[entry].controls;
    return all;
}

std::size_t DirectionalContext::reachedBy(std::string_view text) const
{
    std::vector<bool> isolates;
    for (const Open& entry : open)
        isolates.push_back(entry.isIsolate);
    std::size_t lowest = open.size();
    for (auto at = std::ranges::find_if(text, mayStartControl); at != text.end() && lowest > 0;
         at = std::find_if(at + 1, text.end(), mayStartControl)) {
        const Character character = characterAt(text, static_cast<std::size_t>(at - text.begin()));
        if (character.control == Control::Paragraph || character.control == Control::Separator)
            return 0;
        if (character.control == Control::PopEmbedding && !isolates.empty() && !isolates.back())
            isolates.pop_back();
        else if (const auto last = std::find(isolates.rbegin(), isolates.rend(), true);
                 character.control == Control::PopIsolate && last != isolates.rend())
            isolates.erase(std::next(last).base(), isolates.end());
        else if (character.control != Control::None && character.control != Control::PopEmbedding
                 && character.control != Control::PopIsolate)
            isolates.push_back(character.isIsolate);
        lowest = std::min(lowest, isolates.size());
    }
    return lowest;
}

DirectionalContext DirectionalContext::afterLeadingEnds(std::string_view text) const
{
    DirectionalContext after = *this;
    for (; text.starts_with("\u2069"); text.remove_prefix(3)) {
        const auto isolate =
            std::find_if(after.open.rbegin(), after.open.rend(), [](const Open& entry) { return entry.isIsolate; });
        if (isolate == after.open.rend())
            break;
        after.letter = isolate->outside;
        after.open.erase(std::next(isolate).base(), after.open.end());
    }
    return after;
}

std::string_view markOf(Letter letter)
{
    return letter == Letter::LeftToRight ? "\u200e" : letter == Letter::RightToLeft ? "\u200f" : "\u061c";
}

std::string_view disarmDirectionalControls(std::string_view text, std::string& copy, const DirectionalCarry& carry,
                                           std::size_t from)
{
    const bool isCarried = carry.overflowIsolates > 0 || carry.overflowEmbeddings > 0 || carry.isPastSeparator;
    if (countDirectionalControls(text, 1) == 0 || (!isCarried && !mayNeedDisarming(text)))
        return text;
    Levels levels(text, carry, from, &copy);
    levels.followTo(text.size());
    return levels.disarmed();
}

std::string directionalSuffix(std::string_view text, std::string_view after, const DirectionalCarry& carry,
                              std::size_t from)
{
    Levels levels(text, carry, from, nullptr);
    levels.followTo(text.size());
    return levels.suffix(after);
}

DirectionalContext directionalContextAt(std::string_view text, std::size_t at, const DirectionalCarry& carry,
                                        std::size_t from)
{
    Levels levels(text, carry, from, nullptr);
    levels.followTo(at);
    return levels.context();
}

PangoDirection directionOf(std::string_view text)
{
    // Pango still finds a paragraph's direction so, whatever it advises.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    return pango_find_base_dir(text.data(), static_cast<int>(text.size()));
    G_GNUC_END_IGNORE_DEPRECATIONS
}

} // namespace curtain::platform
