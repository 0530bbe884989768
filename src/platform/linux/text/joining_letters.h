#pragma once

// Whether the letters on either side of a place in a text join as one layout of the whole text shapes them, so that
// layouts of pieces of the text, or of stretches within one, can join or part them as that layout would. How each
// character joins is joiningOf's, in unicode_classes.h.

#include "platform/linux/text/handles.h"

#include <fribidi.h>

#include <cstddef>
#include <map>
#include <string_view>

namespace curtain::platform {

/// Where a place lies, for whether the letters on either side of it join.
enum class Across {
    /// Within one line.
    Line,
    /// At the end of a line: whether the letter before joins the one after.
    LineEnd,
    /// At the start of a line: whether the letter after joins the one before.
    LineStart,
};

/// Whether the letters on either side of places in a text join, as one layout of the text shapes them, at any distance.
/// Each run of characters that are transparent to joining is read once, the first time that a place within it is asked
/// about, so that the pieces and stretches of a long run take time linear in the text.
class JoiningLetters {
public:
    JoiningLetters(std::string_view text, PangoContext* context, const PangoFontDescription* font)
        : m_text(text)
        , m_context(context)
        , m_font(font)
    {
    }

    /// Whether the letters on either side of the place join, where it lies within a line or at an end of one.
    bool joinsAcross(std::size_t at, Across across = Across::Line);

private:
    /// The nearest character on one side that is not transparent to joining: how it joins, and where it is.
    struct Neighbour {
        FriBidiJoiningType joining = FRIBIDI_JOINING_TYPE_U;
        std::size_t at = 0;
    };

    /// The transparent characters around a place, from `start` to `end`, and the characters on either side of them.
    struct Run {
        std::size_t start = 0;
        std::size_t end = 0;
        Neighbour before;
        Neighbour after;
        std::size_t transparent = 0;
        /// How far the letter before is shaped together with the run, and from where the letter after is. Marks of
        /// another direction, or that take another font than the letters, are shaped apart from them.
        std::size_t beforeShapedTo = 0;
        std::size_t afterShapedFrom = 0;
    };

    static bool isTransparent(const char* character);
    Neighbour neighbourAt(const char* character) const;
    bool isNear(std::size_t from, std::size_t to) const;
    Run runAround(std::size_t at);
    void findShapedRuns(Run& run) const;

    std::string_view m_text;
    PangoContext* m_context;
    const PangoFontDescription* m_font;
    /// The runs found so far, by where they end.
    std::map<std::size_t, Run> m_runs;
};

} // namespace curtain::platform
