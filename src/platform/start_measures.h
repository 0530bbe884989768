#pragma once

// What a rich text asks of the system, besides the sizes of texts, to find where each of its lines ends without
// measuring every start of a long text: guesses at the widths of the starts from one layout, with the widths that the
// layout tells exactly, and the counts that tell a text that is slow to lay out from a text of words. A first port may
// leave it all out: the interface answers as a system that offers none, and the rich texts then measure every start
// that they look at. Main thread only.

#include "platform/text_rasterizer.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace curtain::platform {

/// What one layout of a text tells exactly of the widths of its long starts, without laying each out whole. It is made
/// with the guesses of the text's starts; one made empty tells none.
class ExactStartWidths {
public:
    /// What a system keeps of the layout.
    class Layout {
    public:
        virtual ~Layout() = default;
        virtual std::optional<float> widthOf(std::string_view start, const Font& font) const = 0;
    };

    ExactStartWidths() = default;
    explicit ExactStartWidths(std::unique_ptr<const Layout> layout)
        : m_layout(std::move(layout))
    {
    }

    /// The width that a block without a limit gives a start of the text, in the font that the text was laid out in,
    /// where the layout tells it exactly; none for a start that is short or of another text, or one that a layout of
    /// it alone may shape or order otherwise than the whole text's layout does.
    std::optional<float> widthOf(std::string_view start, const Font& font) const
    {
        return m_layout ? m_layout->widthOf(start, font) : std::nullopt;
    }

private:
    std::unique_ptr<const Layout> m_layout;
};

/// Guesses at the widths of the starts of a text, from one layout of it, for a rich text that looks for how much of a
/// long text a line holds: it measures only the starts whose guess lies near the edge of its room.
struct StartGuesses {
    /// At each byte, and at the end, the width of the characters before the one that holds it, or of the widest of
    /// their lines. They may stop short of the text, where a layout of more of it would take too long, and there are
    /// none for a text that cannot be laid out. A start measured alone may differ from its guess by what its last
    /// characters join or kern with after it, a few characters' width at most.
    std::vector<float> widths;
    /// Where the layout shows that every start from this length on holds a line too busy for a block to lay out whole
    /// (see TextBlock::isWithinLargestWidth): a measure of such a start refuses it.
    std::optional<std::size_t> tooBusyFrom;
    /// The widths of long starts, where the same layout tells them exactly.
    ExactStartWidths exact;
};

/// Each answer here is that of a system that offers none: it guesses nothing, counts no runs and refuses no line.
class StartMeasures {
public:
    virtual ~StartMeasures() = default;

    /// `reach` is how many bytes of the text the caller expects to reach the edge of its room.
    virtual StartGuesses guessWidths(std::string_view text, const Font& font,
                                     std::size_t reach = std::string_view::npos) const
    {
        (void)text, (void)font, (void)reach;
        return {};
    }

    /// Whether the text holds more marks in a row than the words of any script have. Shaping a run of marks may take
    /// time that grows with the square of its length, so that each start of such a text, however short, is slow to
    /// measure.
    virtual bool holdsLongRunsOfMarks(std::string_view text) const
    {
        (void)text;
        return false;
    }

    /// How many runs the text starts, up to one more than `most`: a layout shapes a text in runs, each of one script
    /// and one direction, and of emoji or of letters, and takes time for each whatever its length. Rich texts bound the
    /// time that a text may take by its runs, and tell a text of words from one that changes script at most
    /// characters.
    virtual std::size_t countRunStarts(std::string_view text, std::size_t most) const
    {
        (void)text, (void)most;
        return 0;
    }

    /// The longest start of the text of which a block without a limit lays every line out, where a system refuses a
    /// line as too busy to lay out (see TextBlock::isWithinLargestWidth): the whole text where it refuses none.
    virtual std::size_t longestStartNotTooBusy(std::string_view text) const { return text.size(); }
};

/// The system's. One that offers none answers a plain StartMeasures.
const StartMeasures& startMeasures();

} // namespace curtain::platform
