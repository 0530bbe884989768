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

/// The size of a text laid out without a limit, as its TextBlock has it, or none where that is not valid. Rich texts
/// measure the same beginnings of lines over and over, so the sizes of the last short texts measured are kept, and
/// then show a line in a label, so the blocks of the last two laid out that a line may hold are kept until the next
/// picture is laid out.
std::optional<CCSize> unboundedSize(std::string_view text, const Font& font);

/// Guesses, from one layout of the text without a limit (with the first few marks of each long run of marks, or all
/// that a block keeps where the rest would take room), of the width of each of its starts: at each byte, and at the
/// end, the width of the characters before the one that holds it, or of the widest of their lines. They cover the text
/// up to where a layout of it would take too long, and no start of more runs than a label may draw; past that there is
/// none. A start measured alone may differ from its guess by what its last characters join or kern with after it, a few
/// characters' width at most: rich texts measure only the starts whose guess lies that near the edge of their room.
/// `reach` is how many bytes of the text the caller expects to reach the edge of its room. Where the layout shows that
/// every start from some length on holds a line of more runs than a label may draw, the font's changes among them, that
/// length goes to `tooBusyFrom`: a measure of such a start refuses it.
std::vector<float> guessStartWidths(std::string_view text, const Font& font, std::size_t reach = std::string_view::npos,
                                    std::optional<std::size_t>* tooBusyFrom = nullptr);

/// Whether the text holds a run of more marks in a row than the words of any script have: more than the few that a
/// guess lays out of each run where the rest take no room.
bool holdsLongRunsOfMarks(std::string_view text);

/// The most runs that a line laid out without a box may start, as countRunStarts counts them line by line, where a
/// layout would hold it whole: a label refuses a line of more as too busy to draw.
constexpr std::size_t kMostRunsOfALine = 4096;

/// The longest start of the text of which no line starts more than `most` runs, as a label counts them before it lays
/// a line out.
std::size_t longestStartWithinRuns(std::string_view text, std::size_t most);

/// How many runs the text starts, changing script or direction or going from letters to emoji or back, each a run that
/// Pango takes time for wherever its lines break, up to one more than `most`. A line laid out without a box that starts
/// more than some thousands is refused before it is laid out, as too busy to draw.
std::size_t countRunStarts(std::string_view text, std::size_t most);

/// The width that a block without a limit gives a start of the text whose starts were guessed last, in the same
/// font, where that text's one layout tells it exactly: from the advances of its glyphs up to some characters short of
/// the start's end, and a layout of the start's last few dozen characters. None where the start is short or the text
/// has what a layout of part of it would shape or order otherwise (breaks of line, tabs, controls of direction,
/// brackets and quotation marks, long runs of marks), or where no such place lies near enough.
/// `unboundedSize` asks it first.
std::optional<float> exactStartWidth(std::string_view start, const Font& font);

inline CCSize measureText(std::string_view text, const Font& font, const CCSize& limit = {})
{
    if (!(limit.width > 0) && !(limit.height > 0))
        return unboundedSize(text, font).value_or(CCSizeZero);
    return TextBlock(text, font, limit).size();
}

} // namespace curtain::platform
