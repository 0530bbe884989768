#pragma once

// Everything that the text layer keeps from one text to the next: the catalog of fonts, with the fonts that it has
// sized and the long names that it has numbered, the last layouts, blocks and sizes, and the counts of work. One owner
// holds it all, so that reading the fonts again drops what was kept in the old ones at once, and a test that makes a
// layer of its own starts afresh and leaves nothing behind. Main thread only.

#include <cstddef>
#include <memory>

namespace curtain::platform {

class FontCatalog;
class KeptBlocks;
class KeptLayouts;
class KeptSizes;
class KeptStrokes;

/// What layOut has handed to Pango: the layouts that it made, not those that it found kept, and the bytes of text that
/// they held. Tests bound work by it rather than by time.
struct LayoutWork {
    std::size_t layouts = 0;
    std::size_t bytes = 0;
};

class TextLayer {
public:
    /// The layer that the text layer's functions use: the process's own, freed at exit, unless another is current.
    static TextLayer& current();

    /// A layer that keeps nothing yet, and reads the fonts when first asked for them. While it lives, a layer made with
    /// `isCurrent` is the current one, and the one before it is current again after.
    explicit TextLayer(bool isCurrent = false);
    TextLayer(const TextLayer&) = delete;
    TextLayer& operator=(const TextLayer&) = delete;
    ~TextLayer();

    /// The fonts of the bundle. Where the bundle is another than the one that they were read for, everything that the
    /// layer keeps is dropped and they are read again.
    FontCatalog& catalog();

    /// Keyed by the context that they were laid out in and its serial.
    KeptLayouts& layouts();

    /// These are by the names of fonts, of the catalog as it stands: each asks for it first.
    KeptBlocks& blocks();
    KeptSizes& sizes();
    /// Pictures of strokes of glyphs, by fonts that the catalog holds.
    KeptStrokes& strokes();

    LayoutWork& work() { return m_work; }

    /// Drops everything kept, the catalog with it, and counts the work from nothing again.
    void reset();

private:
    struct Kept;

    std::unique_ptr<FontCatalog> m_catalog;
    /// Emptied in place, never replaced, since a reset may come while one of them is at work.
    const std::unique_ptr<Kept> m_kept;
    LayoutWork m_work;
    TextLayer* m_before = nullptr;
    bool m_isCurrent = false;
};

/// What the current layer has handed to Pango since it was made or reset.
inline const LayoutWork& layoutWork()
{
    return TextLayer::current().work();
}

} // namespace curtain::platform
