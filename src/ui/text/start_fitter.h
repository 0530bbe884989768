#pragma once

// How a rich text finds the longest start of a text that a line holds.

#include "platform/start_measures.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace curtain {

/// Finds the longest start of a text that is no wider than a room, for a rich text that looks for how much of it a
/// line holds: by steps that double and then halve, so that a long text is never measured whole. A short start is
/// measured. A long one takes as long to measure as its bytes, and a search measures a dozen of them for a line, so a
/// guess from one layout of the text answers for it where the guess lies further from the room's edge than measures and
/// guesses ever differ; only near the edge is it measured. So is a short one where the text changes script or direction
/// at more than a quarter of its characters, as Japanese may, or has runs of marks longer than any word's: each start
/// takes as long to measure as its runs, and the few near the edge are measured as a busy line's are. A line of
/// ordinary text is found as a search of measures finds it. A line of more runs of scripts and directions than the
/// guesses cover, which no words make, holds no more than a label's line may, and may end up to a sixteenth short of
/// the longest start that fits.
class StartFitter {
public:
    /// `measuredWidth` gives the width of a start of so many bytes, which the exact widths that come with the guesses
    /// may tell, and `isFitting` whether that is no wider than the room.
    using MeasuredWidth = std::function<float(std::size_t length, const platform::ExactStartWidths* exact)>;
    StartFitter(std::string_view text, const std::string& fontName, float fontSize, float room,
                MeasuredWidth measuredWidth, std::function<bool(float)> isFitting);

    /// How a search steps through the starts. Both find the longest start that fits where each start is at least as
    /// wide as the shorter ones; but a longer start may be narrower, as where a letter's final form is wider than the
    /// form that it takes before another, and there the two may end a line at different starts that both fit. Each rich
    /// text keeps the search that it has always made, so that a game's texts keep their lines.
    enum class Search {
        /// By steps that double from the longest start that fits while starts fit, and then halve: the widget's.
        FromTheLastFit,
        /// By steps that double to a start too wide or the text's end, and then by halving every start up to that one:
        /// the node's.
        OverEveryStart,
    };

    /// How many bytes, in whole characters, the longest start that fits takes. Where, once the starts are being
    /// halved, a start of `refusedFrom` bytes or more is measured to fit, and every longer start would be answered by
    /// its measure, that start is the answer, without measuring the longer ones: a caller whose label of such a start
    /// is refused would have the one found refused as well.
    std::size_t longestFittingStart(Search search, std::size_t refusedFrom = std::string_view::npos);

    /// What the layout of the last guesses tells exactly of the widths of starts, for the measures of the label that
    /// shows the start found.
    platform::ExactStartWidths takeExactWidths() { return std::move(m_exact); }

private:
    std::size_t fromTheLastFit(std::size_t refusedFrom);
    std::size_t overEveryStart(std::size_t refusedFrom);
    bool fits(std::size_t length);
    /// Whether a start found to fit is to be the answer, as `refusedFrom` says.
    bool isRefused(std::size_t length, std::size_t refusedFrom) const;
    /// The start of so many bytes that the search found, or a shorter one where only a guess said that it fits and its
    /// measure says otherwise.
    std::size_t confirmed(std::size_t length);
    /// Whether every start longer than `length` is answered by its measure, or by guesses that it is too wide, and
    /// none by a guess that it fits.
    bool measuresPast(std::size_t length) const;
    bool answer(std::size_t length);
    /// The shortest start longer than `length` that a measure, or the layout of the guesses, or the runs that a line
    /// may hold, shows not to fit, or npos.
    std::size_t shortestNotFittingPast(std::size_t length) const;
    bool measuredFits(std::size_t length);
    /// Whether the guesses end short of the text for the runs that it starts, as far as the starts known to fit show.
    bool endsForItsRuns();
    /// Makes the guesses cover `length` where they can, and answers whether there are any.
    bool guess(std::size_t length);
    float margin() const;
    /// Whether the guesses have many bytes near the room's edge: then the text has runs of characters without width
    /// (marks, joiners, selectors) of a length that no word has, which would have many long starts measured there, and
    /// the guesses answer for those too, keeping a third of the margin clear of the edge, and the start found is
    /// measured once.
    bool isCrowdedNearTheEdge();
    /// The longest start that the guesses put within the room, less `padding`, in whole characters.
    std::size_t guessedEdge(float padding = 0) const;
    /// Whether the guesses reach past the room's edge, and the start that they put at it holds more runs of scripts
    /// and directions than a quarter of its characters. A line of words changes script or direction at a word at
    /// most; one this busy takes as long to measure as a layout of hundreds of runs, and a search would measure half a
    /// dozen starts near the edge. Then the edge is looked for once, as where the measures of starts that grow stop
    /// fitting: from where the guesses put it, by steps that double until a start on either side is measured, and
    /// then halving what lies between; two measures where the guesses are right to a character.
    bool isBusyAtTheEdge();
    /// Whether as much of the text as a line may hold holds more runs of scripts and directions than a quarter of its
    /// characters, and more than a few, or its first few hundred bytes a run of marks longer than any word's, whose
    /// fonts may make each mark a run of its own: then short starts are answered as long ones are, and the edge is
    /// looked for as a busy one is.
    bool isGuessedWhenShort();
    std::size_t busyEdge();

    std::string_view m_text;
    const std::string& m_fontName;
    float m_fontSize;
    float m_room;
    MeasuredWidth m_measuredWidth;
    std::function<bool(float)> m_isFitting;
    /// In points, of the first `m_guessed` bytes.
    std::vector<float> m_guesses;
    /// What the layout of the guesses tells of the starts exactly.
    platform::ExactStartWidths m_exact;
    std::size_t m_guessed = 0;
    std::optional<bool> m_isCrowded;
    struct Measured {
        std::size_t length = 0;
        float width = 0;
    };
    Measured m_longestMeasured;
    std::optional<bool> m_isBusy;
    std::optional<bool> m_isGuessedWhenShort;
    /// How many bytes the first guess of such a text covers, where short starts are guessed.
    std::size_t m_firstGuess = 0;
    /// The longest start that fits, of a line busy at the edge, once it is looked for.
    std::optional<std::size_t> m_busyEdge;
    std::vector<std::size_t> m_guessedToFit;
    /// The starts measured too wide.
    std::vector<std::size_t> m_measuredNotToFit;
    /// Whether the start a sixteenth short of the shortest known not to fit was measured past the guesses.
    bool m_isNearTheEdgeTried = false;
    /// The longest start answered to fit.
    std::size_t m_longestFitting = 0;
    /// The longest start within the runs that a label's line may hold, once a start past the guesses is asked for.
    std::optional<std::size_t> m_withinRuns;
    /// The start known to fit that holds so many runs that the text is no text of words, where one was found.
    std::size_t m_busyFrom = 0;
    /// The length from which the guesses' layout shows every start too busy for a label to draw, where it does.
    std::optional<std::size_t> m_tooBusyFrom;
};

} // namespace curtain
