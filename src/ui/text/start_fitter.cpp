#include "ui/text/start_fitter.h"

#include "base/saturate.h"
#include "base/utf8.h"
#include "gfx/render_stats.h"
#include "platform/text_limits.h"
#include "ui/text/rich_text_limits.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace curtain {

namespace {

/// Where the last line of a text starts: past its last line feed, carriage return, or separator of line or paragraph,
/// or at 0.
std::size_t startOfLastLine(std::string_view text)
{
    std::size_t start = 0;
    for (const std::string_view end : {"\n", "\r", "\u2028", "\u2029"}) {
        const std::size_t found = text.rfind(end);
        if (found != std::string_view::npos)
            start = std::max(start, found + end.size());
    }
    return start;
}

} // namespace

StartFitter::StartFitter(std::string_view text, const std::string& fontName, float fontSize, float room,
                         MeasuredWidth measuredWidth, std::function<bool(float)> isFitting)
    : m_text(text)
    , m_fontName(fontName)
    , m_fontSize(fontSize)
    , m_room(room)
    , m_measuredWidth(std::move(measuredWidth))
    , m_isFitting(std::move(isFitting))
{
}

std::size_t StartFitter::longestFittingStart(Search search, std::size_t refusedFrom)
{
    return search == Search::FromTheLastFit ? fromTheLastFit(refusedFrom) : overEveryStart(refusedFrom);
}

std::size_t StartFitter::fromTheLastFit(std::size_t refusedFrom)
{
    std::size_t length = 0;
    bool growing = true;
    for (std::size_t step = 1; step > 0 && length < m_text.size(); step = growing ? step * 2 : step / 2) {
        const std::size_t longer = length + utf8Prefix(m_text.substr(length), step).size();
        if (!fits(longer)) {
            growing = false;
            continue;
        }
        if (!growing && isRefused(longer, refusedFrom))
            return longer;
        length = longer;
    }
    return confirmed(length);
}

std::size_t StartFitter::overEveryStart(std::size_t refusedFrom)
{
    std::vector<std::size_t> lengths{0};
    do {
        for (std::size_t more = lengths.size(); more > 0 && lengths.back() < m_text.size(); --more)
            lengths.push_back(nextCharacter(m_text, lengths.back()));
    } while (lengths.back() < m_text.size() && fits(lengths.back()));
    // Each start that the halving finds to fit lies before where it ends.
    std::optional<std::size_t> refused;
    const auto isFitting = [&](std::size_t length) {
        if (refused)
            return true;
        if (!fits(length))
            return false;
        if (isRefused(length, refusedFrom))
            refused = length;
        return true;
    };
    const std::size_t found = *std::prev(std::partition_point(lengths.begin() + 1, lengths.end(), isFitting));
    return refused ? *refused : confirmed(found);
}

bool StartFitter::isRefused(std::size_t length, std::size_t refusedFrom) const
{
    return length >= refusedFrom && measuresPast(length - 1);
}

bool StartFitter::fits(std::size_t length)
{
    const bool isFitting = answer(length);
    if (isFitting)
        m_longestFitting = std::max(m_longestFitting, length);
    return isFitting;
}

bool StartFitter::answer(std::size_t length)
{
    if (length <= rich_text_limits::kLongestMeasured && !isGuessedWhenShort())
        return measuredFits(length);
    // The first guess of such a text covers as much as a line of it may hold, or a short start whole where marks take
    // more bytes than width, and shows how many bytes it takes to the point.
    if (!guess(std::max(length, m_firstGuess / 2)))
        return measuredFits(length);
    const std::size_t covered = m_guesses.size() - 1;
    const float width = m_guesses[std::min(length, covered)];
    if (width - margin() > m_room)
        return false;
    if (length <= covered && width + margin() < m_room)
        return true;
    if (length <= covered && isCrowdedNearTheEdge()) {
        if (width + margin() / 3 > m_room)
            return false;
        m_guessedToFit.push_back(length);
        return true;
    }
    if (length <= covered && isBusyAtTheEdge())
        return length <= busyEdge();
    // Past guesses that end for the runs of the text, each start is laid out whole, which takes as long as a layout of
    // thousands of runs, in pieces where it is long. A line holds no more runs than a label's line may: the longest
    // start within them is measured first, and where it fits, it is the line. Otherwise the search settles for the
    // longest start known to fit once a start known not to fit lies within a sixteenth past it: where longer starts
    // are no narrower, the line's edge lies between the two, so the line ends at most a sixteenth of its length short.
    // Until then, the start a sixteenth short of the one known not to fit is measured once; where it fits, as where the
    // line ends for runs that the guesses place to a few hundred bytes, the bound holds at once. Past that, each start
    // asked is measured, which halves what lies between the two: at most two measures more than stopping at the first
    // start asked within the sixteenth would take.
    if (length > covered && endsForItsRuns()) {
        if (!m_withinRuns) {
            m_withinRuns = platform::startMeasures().longestStartNotTooBusy(m_text);
            if (*m_withinRuns > std::max(covered, m_longestFitting) && measuredFits(*m_withinRuns))
                m_longestFitting = *m_withinRuns;
        }
        if (length <= m_longestFitting)
            return true;
        const std::size_t closeEnough = m_longestFitting / rich_text_limits::kCloseEnoughOfABusyLine;
        const std::size_t notFitting = shortestNotFittingPast(m_longestFitting);
        if (length > *m_withinRuns
            || (length - m_longestFitting <= closeEnough && notFitting - m_longestFitting <= closeEnough))
            return false;
        if (!m_isNearTheEdgeTried && notFitting != std::string_view::npos) {
            // With room for the bytes that it moves back to a character's start.
            std::size_t near =
                std::min(m_text.size(), notFitting - notFitting / (rich_text_limits::kCloseEnoughOfABusyLine + 2));
            while (near > 0 && near < m_text.size() && !startsUtf8Character(m_text[near]))
                --near;
            if (near > length) {
                m_isNearTheEdgeTried = true;
                if (measuredFits(near)) {
                    m_longestFitting = near;
                    return true;
                }
            }
        }
    }
    return measuredFits(length);
}

std::size_t StartFitter::shortestNotFittingPast(std::size_t length) const
{
    std::size_t shortest = std::string_view::npos;
    if (m_tooBusyFrom && *m_tooBusyFrom > length)
        shortest = *m_tooBusyFrom;
    if (m_withinRuns && *m_withinRuns >= length)
        shortest = std::min(shortest, *m_withinRuns + 1);
    for (const std::size_t notFitting : m_measuredNotToFit) {
        if (notFitting > length)
            shortest = std::min(shortest, notFitting);
    }
    return shortest;
}

bool StartFitter::measuredFits(std::size_t length)
{
    // A measure would lay such a start out as far as its runs pass what a line may hold, and refuse it.
    if (m_tooBusyFrom && length >= *m_tooBusyFrom)
        return false;
    const float width = m_measuredWidth(length, &m_exact);
    if (length > m_longestMeasured.length)
        m_longestMeasured = {length, width};
    const bool isFitting = m_isFitting(width);
    if (!isFitting)
        m_measuredNotToFit.push_back(length);
    return isFitting;
}

bool StartFitter::endsForItsRuns()
{
    // A guess ends at the text's first tab too: past that, a start is as busy as the longest known to fit, and a text
    // of words has few runs.
    const std::size_t covered = m_guesses.size() - 1;
    if (!(covered < m_guessed))
        return false;
    if (m_text[covered] != '\t')
        return true;
    if (m_busyFrom == 0
        && platform::startMeasures().countRunStarts(m_text.substr(0, m_longestFitting),
                                                    platform::text_limits::kRunsGuessedShortOfTheEdge)
            > platform::text_limits::kRunsGuessedShortOfTheEdge)
        m_busyFrom = m_longestFitting;
    return m_busyFrom > 0;
}

std::size_t StartFitter::confirmed(std::size_t length)
{
    if (std::ranges::find(m_guessedToFit, length) == m_guessedToFit.end() || measuredFits(length))
        return length;
    // Back to a start that its guess says fits whatever its measure.
    auto fitting =
        std::lower_bound(m_guesses.begin(), m_guesses.begin() + static_cast<std::ptrdiff_t>(length), m_room - margin());
    std::size_t shorter = static_cast<std::size_t>(fitting - m_guesses.begin());
    while (shorter > 0 && (static_cast<unsigned char>(m_text[shorter]) & 0xc0) == 0x80)
        --shorter;
    return shorter;
}

bool StartFitter::measuresPast(std::size_t length) const
{
    if (m_guessed > 0 && m_guesses.empty())
        return true;
    // Guesses that cover the whole text, or stop short of what was laid out, are not made again.
    const bool isFinal = !m_guesses.empty() && (m_guessed == m_text.size() || m_guesses.size() - 1 < m_guessed);
    return isFinal && length >= m_guesses.size() - 1;
}

bool StartFitter::isCrowdedNearTheEdge()
{
    if (!m_isCrowded) {
        const auto nearer = std::lower_bound(m_guesses.begin(), m_guesses.end(), m_room - margin());
        m_isCrowded = std::upper_bound(nearer, m_guesses.end(), m_room + margin()) - nearer
            > rich_text_limits::kMostBytesNearTheEdge;
    }
    return *m_isCrowded;
}

std::size_t StartFitter::guessedEdge(float padding) const
{
    const auto past = std::upper_bound(m_guesses.begin(), m_guesses.end(), m_room - padding);
    if (past == m_guesses.begin())
        return 0;
    std::size_t edge = static_cast<std::size_t>(past - m_guesses.begin()) - 1;
    while (edge > 0 && edge < m_text.size() && !startsUtf8Character(m_text[edge]))
        --edge;
    return edge;
}

bool StartFitter::isGuessedWhenShort()
{
    if (m_isGuessedWhenShort)
        return *m_isGuessedWhenShort;
    const auto startOf = [&](std::size_t length) {
        std::size_t end = std::min(m_text.size(), length);
        while (end > 0 && end < m_text.size() && !startsUtf8Character(m_text[end]))
            --end;
        return m_text.substr(0, end);
    };
    const std::string_view first = startOf(rich_text_limits::kLongestMeasured);
    if (platform::startMeasures().holdsLongRunsOfMarks(first)) {
        m_firstGuess = rich_text_limits::kLongestMeasured;
        return *(m_isGuessedWhenShort = true);
    }
    // As far as a line of the room may reach, where letters are no more than a couple to the em.
    const double bytesPerLetter =
        static_cast<double>(first.size()) / static_cast<double>(std::max<std::size_t>(countCharacters(first), 1));
    const auto reach = saturate<std::size_t>(1.25 * (m_room + margin()) * bytesPerLetter
                                             * rich_text_limits::kMostLettersPerEm / std::max(m_fontSize, 1.f));
    const std::string_view line = startOf(reach);
    const std::size_t runs =
        std::max(countCharacters(line) / rich_text_limits::kCharactersPerRun, rich_text_limits::kFewRuns);
    m_firstGuess = std::clamp<std::size_t>(reach, 1, rich_text_limits::kLongestMeasured);
    return *(m_isGuessedWhenShort = platform::startMeasures().countRunStarts(line, runs) > runs);
}

bool StartFitter::isBusyAtTheEdge()
{
    if (!m_isBusy) {
        const std::size_t covered = m_guesses.size() - 1;
        const std::size_t edge = guessedEdge();
        const std::size_t runs = countCharacters(m_text.substr(0, edge)) / rich_text_limits::kCharactersPerRun;
        m_isBusy = (covered == m_text.size() || m_guesses.back() - margin() > m_room)
            && (isGuessedWhenShort()
                || (edge > rich_text_limits::kLongestMeasured
                    && platform::startMeasures().countRunStarts(m_text.substr(0, edge), runs) > runs));
    }
    return *m_isBusy;
}

std::size_t StartFitter::busyEdge()
{
    if (m_busyEdge)
        return *m_busyEdge;
    // Between the longest start known to fit and the shortest known not to: measured, or the empty start, or past the
    // guesses, which are wider than the room there, or past the text. The first start measured is where the guesses
    // put the edge; from there the steps double, in characters, towards the other side, until both are measured, and
    // then halve what lies between.
    const std::size_t covered = m_guesses.size() - 1;
    const std::size_t pastTheText = m_text.size() + 1;
    const auto next = [&](std::size_t at) { return at < m_text.size() ? nextCharacter(m_text, at) : pastTheText; };
    const auto before = [&](std::size_t at) {
        return at < pastTheText ? previousCharacter(m_text, at) : m_text.size();
    };
    std::size_t fitting = 0;
    std::size_t tooWide = covered < m_text.size() ? covered : pastTheText;
    bool isFittingMeasured = false;
    bool isTooWideMeasured = false;
    // A measure may add whole pixels to what a layout's glyphs take, as a label's picture pads its width; the
    // longest short start measured shows how many. Where the guesses answered for the short starts, one is measured
    // for it if the edge lies far enough for that to cost little beside the measures near it.
    const float scale = contentScaleFactor();
    if (!(m_longestMeasured.length > 0 && m_longestMeasured.length <= covered)
        && guessedEdge() > 2 * rich_text_limits::kLongestMeasured) {
        std::size_t start = rich_text_limits::kLongestMeasured;
        while (start > 0 && !startsUtf8Character(m_text[start]))
            --start;
        m_longestMeasured = {start, m_measuredWidth(start, &m_exact)};
    }
    const bool isPaddingKnown = m_longestMeasured.length > 0 && m_longestMeasured.length <= covered;
    float padding = 0;
    if (isPaddingKnown) {
        const float beyond = m_longestMeasured.width - m_guesses[m_longestMeasured.length];
        padding = std::clamp(std::floor(beyond * scale) / scale, 0.f, margin());
    }
    std::size_t candidate = std::max(std::min(guessedEdge(padding), before(tooWide)), next(fitting));
    bool mayMoveToThePadded = !isPaddingKnown;
    for (std::size_t step = 1; next(fitting) < tooWide;) {
        const float width = m_measuredWidth(candidate, &m_exact);
        const bool isFitting = m_isFitting(width);
        (isFitting ? fitting : tooWide) = candidate;
        (isFitting ? isFittingMeasured : isTooWideMeasured) = true;
        // Otherwise, where the first start is too wide, for what its measure pads or its guess lacks there, the edge
        // lies where the guesses put it with as much, and the steps start from there.
        if (std::exchange(mayMoveToThePadded, false) && !isFitting && candidate <= covered) {
            const std::size_t padded = guessedEdge(std::clamp(width - m_guesses[candidate], 0.f, margin()));
            if (padded > next(fitting) && padded < candidate) {
                candidate = padded;
                continue;
            }
        }
        if (isFittingMeasured == isTooWideMeasured) {
            candidate = fitting + (std::min(tooWide, m_text.size()) - fitting) / 2;
            while (candidate > fitting && !startsUtf8Character(m_text[candidate]))
                --candidate;
        } else if (isFitting) {
            candidate = fitting + utf8Prefix(m_text.substr(fitting), step).size();
        } else {
            for (std::size_t back = 0; back < step && candidate > fitting; ++back)
                candidate = previousCharacter(m_text, candidate);
        }
        candidate = std::max(std::min(candidate, before(tooWide)), next(fitting));
        step *= 2;
    }
    m_busyEdge = fitting;
    return fitting;
}

float StartFitter::margin() const
{
    // Wider than what joining or kerning with the characters after a start, or a cluster that the start cuts, changes,
    // with the pixels that a label's picture rounds to.
    const float scale = contentScaleFactor();
    return (2 * std::trunc(m_fontSize * scale) + 4) / scale;
}

bool StartFitter::guess(std::size_t length)
{
    for (;;) {
        if (m_guessed > 0 && m_guesses.empty())
            return false;
        // The guesses stop short of what was laid out where a layout of more would take too long.
        const bool isAll = m_guessed == m_text.size() || (!m_guesses.empty() && m_guesses.size() - 1 < m_guessed);
        // Past what they cover, a start is no narrower than they are.
        if (!m_guesses.empty() && (length < m_guesses.size() || isAll || m_guesses.back() - margin() > m_room))
            return true;
        const std::size_t least = std::max(length, m_guessed);
        std::size_t wanted = 2 * least;
        std::size_t reach = std::string_view::npos;
        // Enough for the room by the width of what the last guesses covered, or before the first, of the longest start
        // measured, with a quarter more, but no more than four times as much, where a start of characters without
        // width is followed by wide ones: a line much longer than its first guess is laid out a few times, not once for
        // each doubling. A start of several lines is as wide as the widest, so where the last line of what they covered
        // is the widest, it is the bytes of that line that reach the room's edge, after the lines before it.
        std::optional<double> bytesPerPoint;
        std::size_t lineStart = 0;
        if (!m_guesses.empty() && m_guesses.back() > 0) {
            lineStart = startOfLastLine(m_text.substr(0, m_guesses.size() - 1));
            if (!(m_guesses.back() > m_guesses[lineStart]))
                lineStart = 0;
            bytesPerPoint = static_cast<double>(m_guessed - lineStart) / m_guesses.back();
            reach = saturate<std::size_t>(static_cast<double>(lineStart) + (m_room + margin()) * *bytesPerPoint);
        } else if (m_guesses.empty() && m_longestMeasured.width > 0) {
            bytesPerPoint = static_cast<double>(m_longestMeasured.length) / m_longestMeasured.width;
        }
        if (bytesPerPoint) {
            wanted = std::clamp(
                saturate<std::size_t>(static_cast<double>(lineStart) + 1.25 * (m_room + margin()) * *bytesPerPoint),
                least + least / 4, 8 * least);
        }
        m_guessed = std::min(m_text.size(), wanted);
        while (m_guessed < m_text.size() && (static_cast<unsigned char>(m_text[m_guessed]) & 0xc0) == 0x80)
            ++m_guessed;
        const float scale = contentScaleFactor();
        m_isCrowded.reset();
        m_isBusy.reset();
        m_busyEdge.reset();
        // What the last guesses kept goes first, so that no more than one layout's is held.
        m_guesses = {};
        m_exact = {};
        platform::StartGuesses guessed = platform::startMeasures().guessWidths(
            m_text.substr(0, m_guessed), {m_fontName, std::trunc(m_fontSize * scale)}, reach);
        m_guesses = std::move(guessed.widths);
        m_tooBusyFrom = guessed.tooBusyFrom;
        m_exact = std::move(guessed.exact);
        for (float& width : m_guesses)
            width /= scale;
    }
}

} // namespace curtain
