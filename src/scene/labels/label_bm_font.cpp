/*
 * Lays a text out in a bitmap font and shows it through child sprites that share one texture. A
 * text becomes UTF-16, is placed as a LetterLayout, is wrapped and aligned when the label updates,
 * and then goes to show, which matches letters to sprites by tag. The label keeps two texts: the
 * one it was given, from which each update starts, and the one on show, which may hold added line
 * breaks.
 */
#include "scene/labels/label_bm_font.h"

#include "base/log.h"
#include "base/utf8.h"
#include "gfx/render_stats.h"
#include "gfx/texture_cache.h"
#include "scene/labels/bm_font_configuration.h"
#include "scene/labels/bm_font_layout.h"
#include "scene/sprites/sprite.h"

namespace curtain {

namespace {

struct Font {
    Ref<CCBMFontConfiguration> configuration;
    /// Null when the font could not be loaded.
    Ref<CCTexture2D> texture;
};

Font loadFont(const std::string& fntFile)
{
    Font font{loadFontConfiguration(fntFile), nullptr};
    if (font.configuration)
        font.texture = CCTextureCache::sharedTextureCache()->addImage(font.configuration->getAtlasName());
    // A missing configuration skips the picture, so this one test covers both failures, and
    // callers need only look at the texture.
    if (!font.texture)
        CCEngineLog("CCLabelBMFont: cannot load the font {}", fntFile);
    return font;
}

std::u16string unitsOf(const std::string& text)
{
    return utf8ToUtf16(text).value_or(u"");
}

/// For each tag below the count, the first child that has it.
std::vector<Ref<CCSprite>> spritesByTag(const CCNode& parent, std::size_t count)
{
    std::vector<Ref<CCSprite>> sprites(count);
    for (CCNode* child : parent.children()) {
        // A negative tag becomes a huge unsigned number here, so it fails the test against the
        // count.
        const auto tag = static_cast<std::size_t>(child->getTag());
        if (tag < count && !sprites[tag])
            sprites[tag] = dynamic_cast<CCSprite*>(child);
    }
    return sprites;
}

} // namespace

CCLabelBMFont* CCLabelBMFont::create()
{
    return createWith(&CCLabelBMFont::init);
}

CCLabelBMFont* CCLabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                     CCTextAlignment alignment, const CCPoint& imageOffset)
{
    return createWith(&CCLabelBMFont::initWithString, text, fntFile, width, alignment, imageOffset);
}

void CCLabelBMFont::purgeCachedData()
{
    purgeFontConfigurations();
}

bool CCLabelBMFont::init()
{
    return initWithString("", "");
}

bool CCLabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                   CCTextAlignment alignment, const CCPoint& imageOffset)
{
    // Only when both strings are empty does the label start on a blank texture without a
    // configuration; otherwise loadFont decides.
    const Font font = text.empty() && fntFile.empty() ? Font{nullptr, makeRef<CCTexture2D>()} : loadFont(fntFile);
    // UTF-8 never takes fewer bytes than UTF-16 takes units, so the byte count is enough for one
    // sprite per unit: "é" has two bytes and one unit.
    if (!initWithTexture(font.texture, static_cast<unsigned>(text.size())))
        return false;

    m_configuration = font.configuration;
    m_fntFile = fntFile;
    m_width = width;
    m_alignment = alignment;
    m_imageOffset = imageOffset;

    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setColor(ccWHITE);
    setOpacity(255);
    setOpacityModifyRGB(font.texture->hasPremultipliedAlpha());
    // The label's own version could start a layout before the text is set below.
    CCNode::setAnchorPoint({0.5f, 0.5f});
    setString(text, true);
    return true;
}

void CCLabelBMFont::setString(const std::string& text, bool updateLabel)
{
    if (!m_configuration && !text.empty()) {
        CCEngineLog("CCLabelBMFont: a text needs a font");
    } else if (updateLabel) {
        m_text = text;
        this->updateLabel();
    } else {
        show(layOut(unitsOf(text)));
    }
}

void CCLabelBMFont::updateLabel()
{
    // The first pass measures the letters, and wrapText works from that layout. A wrapped text
    // needs a second pass because its letters have moved to new lines. Aligning comes last, when
    // the lines are final.
    LetterLayout layout = layOut(unitsOf(m_text));
    if (m_width > 0)
        layout = layOut(wrapText(layout, {m_width, m_scaleX, m_lineBreakWithoutSpace}));
    alignLines(layout, m_alignment);
    show(layout);
}

LetterLayout CCLabelBMFont::layOut(std::u16string text) const
{
    return m_configuration ? layOutLetters(std::move(text), *m_configuration, contentScaleFactor()) : LetterLayout();
}

void CCLabelBMFont::show(const LetterLayout& layout)
{
    // Hiding every child first lets the loop show just the letters in use: after "abcd", the text
    // "ab" leaves tags 2 and 3 hidden.
    for (CCNode* child : children())
        child->setVisible(false);

    const auto sprites = spritesByTag(*this, layout.letters.size());
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const auto& placed = layout.letters[index];
        if (!placed)
            continue;
        const Ref<CCSprite> letter = sprites[index] ? sprites[index] : addLetter(static_cast<int>(index));
        letter->setVisible(true);
        letter->setTextureRect({placed->rect.origin + m_imageOffset, placed->rect.size});
        letter->setPosition(placed->center);
    }
    m_shownText = layout.text;
    setContentSize(layout.size);
}

Ref<CCSprite> CCLabelBMFont::addLetter(int index)
{
    auto letter = makeRef<CCSprite>();
    letter->initWithTexture(getTexture());
    addChild(letter, index, index);
    // The label's colour and opacity may have been set before this sprite existed, so it takes
    // over the displayed values here.
    letter->setOpacityModifyRGB(m_opacityModifyRGB);
    letter->updateDisplayedColor(m_displayedColor);
    letter->updateDisplayedOpacity(m_displayedOpacity);
    return letter;
}

void CCLabelBMFont::setFntFile(const std::string& fntFile)
{
    if (fntFile.empty() || fntFile == m_fntFile || !getTextureAtlas())
        return;
    // The new font is loaded before any member changes, so a failure leaves the old one on show.
    const Font font = loadFont(fntFile);
    if (!font.texture)
        return;

    m_fntFile = fntFile;
    m_configuration = font.configuration;
    setTexture(font.texture);
    show(layOut(m_shownText));
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment)
{
    m_alignment = alignment;
    updateLabel();
}

void CCLabelBMFont::setWidth(float width)
{
    m_width = width;
    updateLabel();
}

void CCLabelBMFont::setLineBreakWithoutSpace(bool breakAnywhere)
{
    m_lineBreakWithoutSpace = breakAnywhere;
    updateLabel();
}

void CCLabelBMFont::setScale(float scale)
{
    CCNode::setScale(scale);
    updateLabel();
}

void CCLabelBMFont::setScaleX(float scale)
{
    CCNode::setScaleX(scale);
    updateLabel();
}

void CCLabelBMFont::setScaleY(float scale)
{
    CCNode::setScaleY(scale);
    updateLabel();
}

void CCLabelBMFont::setAnchorPoint(const CCPoint& anchor)
{
    if (anchor.equals(m_anchorPoint))
        return;
    CCNode::setAnchorPoint(anchor);
    updateLabel();
}

} // namespace curtain
