/*
 * Places the letters of a text with a pen, finds where lines must break, and shifts finished lines
 * for their alignment. layOutLetters works in the font's pixels and divides by the content scale
 * as it stores its results. wrapText runs such a layout through a LineBreaker and returns only a
 * new text, which has to be laid out again to get places for its letters. All three rely on text
 * and letters having the same length and order.
 */
#include "scene/labels/bm_font_layout.h"

#include "base/utf8.h"
#include "scene/labels/bm_font_configuration.h"

#include <algorithm>
#include <span>

namespace curtain {

namespace {

/// Copies a text unit by unit, and breaks the line before the word or the letter that does not fit.
class LineBreaker {
public:
    explicit LineBreaker(const WrapRule& rule)
        : m_rule(rule)
    {
    }

    void add(char16_t unit, const std::optional<PlacedLetter>& letter)
    {
        // Measured before it joins the word, because a break may have to go in front of it.
        if (letter)
            measure(*letter, !isUnicodeSpace(unit));
        m_word += unit;
        if (isUnicodeSpace(unit))
            endWord();
        // The layout starts again at the left after a line break, so the old line start no longer
        // serves for measuring.
        if (unit == u'\n')
            m_lineStart.reset();
    }

    std::u16string finish() const { return m_output + m_word; }

private:
    void measure(const PlacedLetter& letter, bool mustFit)
    {
        // Places come from the unwrapped layout and are never moved. The width of a line is the
        // distance from the letter that starts it.
        const float left = letter.left() * m_rule.scale;
        if (!m_wordStart)
            m_wordStart = left;

        // The letter that starts a line stays there, however wide it is.
        if (!m_lineStart) {
            m_lineStart = left;
            return;
        }
        // White space never forces a break, so it may stick out at the end of a line. A width that
        // is not a number compares false, and then everything fits.
        if (!mustFit || !(letter.right() * m_rule.scale - *m_lineStart > m_rule.width))
            return;

        // With a width of 50 and letters 20 wide, the third one reaches from 40 to 60. It goes to
        // the next line, which is then measured from 40.
        if (m_rule.breakAnywhere) {
            m_word += u'\n';
            endWord();
            // endWord has just cleared the start, and the letter at hand is the first of the new
            // word.
            m_wordStart = left;
        } else {
            breakBeforeWord();
        }
        m_lineStart = m_wordStart;
    }

    void endWord()
    {
        m_output += std::exchange(m_word, {});
        m_wordStart.reset();
    }

    void breakBeforeWord()
    {
        // A line with nothing before the word gets no break, as it would only leave an empty line
        // above a word that is too long. The test also keeps the loop from eating earlier line
        // breaks.
        const auto lineIsEmpty = [this] { return m_output.empty() || m_output.back() == u'\n'; };
        while (!lineIsEmpty() && isUnicodeSpace(m_output.back()))
            m_output.pop_back();
        if (!lineIsEmpty())
            m_output += u'\n';
    }

    WrapRule m_rule;
    std::u16string m_output;
    std::u16string m_word;
    std::optional<float> m_wordStart;
    std::optional<float> m_lineStart;
};

/// Gives the line that share of its spare room as a left margin.
void indentLine(std::span<std::optional<PlacedLetter>> line, float labelWidth, float share)
{
    const auto last = std::find_if(line.rbegin(), line.rend(), [](const auto& letter) { return letter.has_value(); });
    if (last == line.rend())
        return;
    // With a label 100 wide and a line that ends at 60, centring shifts by 20 and right alignment
    // by 40.
    const float shift = (labelWidth - (*last)->right()) * share;
    for (auto& letter : line) {
        if (letter)
            letter->center.x += shift;
    }
}

} // namespace

LetterLayout layOutLetters(std::u16string text, const CCBMFontConfiguration& font, float contentScale)
{
    LetterLayout layout;
    if (text.empty())
        return layout;

    // A line break at the very end starts no line.
    const auto lineHeight = static_cast<float>(font.getCommonHeight());
    const float height = lineHeight * static_cast<float>(1 + std::count(text.begin(), text.end() - 1, u'\n'));

    // Heights count upwards, so the pen starts at the top and goes down by a line height at each
    // break.
    CCPoint pen(0, height);
    float longestLine = 0;
    float overhang = 0;
    char16_t previous = 0xFFFF;
    layout.letters.reserve(text.size());
    for (const char16_t unit : text) {
        // Added before the unit is looked at, so that line breaks and unknown letters get an empty
        // entry and the indices still match the text.
        auto& placed = layout.letters.emplace_back();
        if (unit == u'\n') {
            // The previous letter stays, so kerning spans the break. Existing screens are laid out with that.
            pen = {0, pen.y - lineHeight};
        } else if (const ccBMFontDef* letter = font.findLetter(unit)) {
            const CCSize size = letter->rect.size;
            // The exchange hands over the letter before and remembers this one. A letter that the
            // font lacks changes neither the pen nor `previous`.
            pen.x += static_cast<float>(font.kerningBetween(std::exchange(previous, unit), unit));
            const CCPoint center(pen.x + letter->xOffset + size.width / 2, pen.y - letter->yOffset - size.height / 2);
            placed = {letter->rect / contentScale, center / contentScale};
            pen.x += letter->xAdvance;
            longestLine = std::max(longestLine, pen.x);
            overhang = std::max(0.f, size.width - letter->xAdvance);
        }
    }
    layout.size = CCSize(longestLine + overhang, height) / contentScale;
    layout.text = std::move(text);
    return layout;
}

std::u16string wrapText(const LetterLayout& layout, const WrapRule& rule)
{
    LineBreaker breaker(rule);
    for (std::size_t index = 0; index < layout.text.size(); ++index)
        breaker.add(layout.text[index], layout.letters[index]);
    return breaker.finish();
}

void alignLines(LetterLayout& layout, CCTextAlignment alignment)
{
    if (alignment != kCCTextAlignmentCenter && alignment != kCCTextAlignmentRight)
        return;

    const float share = alignment == kCCTextAlignmentCenter ? 0.5f : 1;
    for (std::size_t start = 0; start < layout.text.size();) {
        // Without a further line break, find returns npos and the end of the text is taken. For
        // "ab\ncd" the lines are units 0 to 1 and 3 to 4, and the next start, 6, ends the loop.
        const std::size_t end = std::min(layout.text.find(u'\n', start), layout.text.size());
        indentLine(std::span(layout.letters).subspan(start, end - start), layout.size.width, share);
        start = end + 1;
    }
}

} // namespace curtain
