#pragma once

// Measuring and drawing text in the system's and the bundle's fonts. Lengths are in pixels. Main thread only.

#include "base/color.h"
#include "base/geometry.h"
#include "platform/bitmap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace curtain::platform {

/// The name may be a path: its folder and its extension are dropped. It is looked up among the bundle's .ttf and .otf
/// files, by file stem, PostScript name and family, and then among the system's fonts. An unknown name gives the
/// default font, and a character that the font lacks comes from another.
struct Font {
    std::string name;
    float size = 0;
};

struct TextStyle {
    enum class Alignment { Left, Center, Right };

    struct Stroke {
        ccColor3B color;
        float width = 0;
    };

    /// Black, at a third of the text's opacity. A positive height of the offset is upward.
    struct Shadow {
        CCSize offset;
        float blur = 0;
    };

    Alignment alignment = Alignment::Left;
    ccColor3B color = ccWHITE;
    /// Outlines the glyphs instead of filling them.
    std::optional<Stroke> stroke;
    std::optional<Shadow> shadow;
};

/// A UTF-8 text broken into lines. Every line is as high as the font says, whatever characters it holds.
class TextBlock {
public:
    /// Wraps at the limit's width, between words where it can. Of each paragraph, the lines that the limit's height
    /// holds are kept, and at least one. A side that is not positive is no limit.
    /// A text larger than `largest` is laid out only so far: its size is then larger than `largest` on that side,
    /// though not the whole of it.
    TextBlock(std::string_view text, const Font& font, const CCSize& limit = {},
              const CCSize& largest = {Bitmap::kMaxSide, Bitmap::kMaxSide});
    ~TextBlock();

    /// False for a font size that is not positive, and for a size or a text too large for any bitmap.
    bool isValid() const { return m_lines != nullptr; }

    /// In whole pixels; zero when not valid.
    CCSize size() const;

    /// Whether no line was wider than the largest block or too busy to lay out, so that the lines laid out are whole.
    bool isWithinLargestWidth() const;

    /// Draws onto a premultiplied bitmap, from the top of the box, whose y counts down from the bitmap's top row.
    [[nodiscard]] bool draw(Bitmap& bitmap, const CCRect& box, const TextStyle& style) const;

    /// Whether this block has the lines that one of the same text, font and limit laid out with another `largest`
    /// would have: where the largest block bounded neither its width, as a box narrower than both does, nor its height.
    /// Without a box, also within a narrower largest block where breaking the text into lines weighed the width of
    /// neither otherwise.
    bool keepsLinesWithin(const CCSize& largest) const;

    /// A block as the constructor makes it. The last one made here is kept, so that a text drawn again with another
    /// stroke, shadow or colour, whose picture's margins change only the largest block, is not laid out again; and a
    /// text measured among the last two by `unboundedSize` is drawn from its block where that has the lines.
    static std::shared_ptr<const TextBlock> laidOut(std::string_view text, const Font& font, const CCSize& limit,
                                                    const CCSize& largest);

private:
    struct Lines;
    std::unique_ptr<Lines> m_lines;
};

/// What one layout of a text tells exactly of the widths of its long starts, without laying each out whole. It is made
/// with the guesses of the text's starts; one made empty tells none.
class ExactStartWidths {
public:
    /// What a system keeps of the layout.
    struct Layout;

    ExactStartWidths();
    explicit ExactStartWidths(std::unique_ptr<const Layout> layout);
    ExactStartWidths(ExactStartWidths&&) noexcept;
    ExactStartWidths& operator=(ExactStartWidths&&) noexcept;
    ~ExactStartWidths();

    /// The width that a block without a limit gives a start of the text, in the font that the text was laid out in,
    /// where the layout tells it exactly; none for a start that is short or of another text, or one that a layout of
    /// it alone may shape or order otherwise than the whole text's layout does.
    std::optional<float> widthOf(std::string_view start, const Font& font) const;

private:
    std::unique_ptr<const Layout> m_layout;
};

/// The size of a text laid out without a limit, as its TextBlock has it, or none where that is not valid. Rich texts
/// measure the same beginnings of lines over and over, so the sizes of the last short texts measured are kept, and
/// then show a line in a label, so the blocks of the last two laid out that a line may hold are kept until the next
/// picture is laid out. Where `exact` tells the width of the text, as a start of the text that it was made of, that
/// width is the answer.
std::optional<CCSize> unboundedSize(std::string_view text, const Font& font, const ExactStartWidths* exact = nullptr);

/// Guesses at the widths of the starts of a text, from one layout of it, for a rich text that looks for how much of a
/// long text a line holds: it measures only the starts whose guess lies near the edge of its room. A system may guess
/// none, and the rich texts then measure every start that they look at.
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

/// `reach` is how many bytes of the text the caller expects to reach the edge of its room.
StartGuesses guessStartWidths(std::string_view text, const Font& font, std::size_t reach = std::string_view::npos);

/// Whether the text holds more marks in a row than the words of any script have. Shaping a run of marks may take time
/// that grows with the square of its length, so that each start of such a text, however short, is slow to measure.
bool holdsLongRunsOfMarks(std::string_view text);

/// How many runs the text starts, up to one more than `most`: a layout shapes a text in runs, each of one script and
/// one direction, and of emoji or of letters, and takes time for each whatever its length. Rich texts bound the time
/// that a text may take by its runs, and tell a text of words from one that changes script at most characters.
std::size_t countRunStarts(std::string_view text, std::size_t most);

/// The longest start of the text of which a block without a limit lays every line out, where a system refuses a line
/// as too busy to lay out (see TextBlock::isWithinLargestWidth): the whole text where it refuses none.
std::size_t longestStartNotTooBusy(std::string_view text);

inline CCSize measureText(std::string_view text, const Font& font, const CCSize& limit = {})
{
    if (!(limit.width > 0) && !(limit.height > 0))
        return unboundedSize(text, font).value_or(CCSizeZero);
    return TextBlock(text, font, limit).size();
}

} // namespace curtain::platform
