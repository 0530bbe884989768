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

class ExactStartWidths;

/// The size of a text laid out without a limit, as its TextBlock has it, or none where that is not valid. Rich texts
/// measure the same beginnings of lines over and over, so the sizes of the last short texts measured are kept, and
/// then show a line in a label, so the blocks of the last two laid out that a line may hold are kept until the next
/// picture is laid out. Where `exact` tells the width of the text, as a start of the text that it was made of, that
/// width is the answer (see start_measures.h).
std::optional<CCSize> unboundedSize(std::string_view text, const Font& font, const ExactStartWidths* exact = nullptr);

inline CCSize measureText(std::string_view text, const Font& font, const CCSize& limit = {})
{
    if (!(limit.width > 0) && !(limit.height > 0))
        return unboundedSize(text, font).value_or(CCSizeZero);
    return TextBlock(text, font, limit).size();
}

} // namespace curtain::platform
