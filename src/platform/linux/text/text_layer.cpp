/*
 * Hands out the text layer in force and keeps its contents matched to the bundle folder. Blocks,
 * sizes and strokes go through catalog(), which resets the layer when the folder has changed,
 * before the reference is returned.
 */
#include "platform/linux/text/text_layer.h"

#include "platform/folders.h"
#include "platform/linux/text/font_catalog.h"
#include "platform/linux/text/kept_blocks.h"
#include "platform/linux/text/kept_layouts.h"
#include "platform/linux/text/kept_strokes.h"
#include "platform/linux/text/unbounded_sizes.h"

namespace curtain::platform {

namespace {

// Head of a chain linked through m_before; null while no layer made with isCurrent lives.
TextLayer* made = nullptr;

} // namespace

struct TextLayer::Kept {
    KeptLayouts layouts;
    KeptBlocks blocks;
    KeptSizes sizes;
    KeptStrokes strokes;
};

TextLayer& TextLayer::current()
{
    if (made)
        return *made;
    static TextLayer process;
    return process;
}

TextLayer::TextLayer(bool isCurrent)
    : m_kept(std::make_unique<Kept>())
    , m_isCurrent(isCurrent)
{
    if (!isCurrent)
        return;
    m_before = made;
    made = this;
}

TextLayer::~TextLayer()
{
    // What is kept holds layouts in the catalog's context: they go first.
    reset();
    // Layers made current must end in reverse order of their making, since this restores m_before
    // without checking which is current.
    if (m_isCurrent)
        made = m_before;
}

FontCatalog& TextLayer::catalog()
{
    const std::string bundle = folders().bundle;
    // The first call lands here too, with no catalog yet, so it also zeroes the counts of work.
    if (!m_catalog || m_catalog->bundle() != bundle) {
        reset();
        m_catalog = std::make_unique<FontCatalog>(bundle);
    }
    return *m_catalog;
}

KeptLayouts& TextLayer::layouts()
{
    return m_kept->layouts;
}

KeptBlocks& TextLayer::blocks()
{
    (void)catalog();
    return m_kept->blocks;
}

KeptSizes& TextLayer::sizes()
{
    (void)catalog();
    return m_kept->sizes;
}

KeptStrokes& TextLayer::strokes()
{
    (void)catalog();
    return m_kept->strokes;
}

void TextLayer::reset()
{
    m_kept->strokes.clear();
    // Assigning an empty value keeps the object itself, so references from blocks() stay valid
    // across a reset.
    m_kept->blocks = {};
    m_kept->sizes = {};
    m_kept->layouts.clear();
    m_catalog.reset();
    m_work = {};
}

} // namespace curtain::platform
