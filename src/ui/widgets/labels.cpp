/*
 * Shows a text through one of three kinds of label node and keeps the widget's natural size in
 * step with it. The system font widget leaves its text and style to the label and measures again
 * after each change. The other two keep the text themselves, since it may be set before there is a
 * character map or font to draw it with. Both report a size of zero at first.
 */
#include "ui/widgets/labels.h"

#include "base/log.h"
#include "scene/labels/label_atlas.h"
#include "scene/labels/label_bm_font.h"
#include "ui/widgets/proportions.h"

namespace curtain::ui {

namespace {

constexpr int kDefaultFontSize = 20;

} // namespace

SystemFontWidget::SystemFontWidget(Ref<CCLabelTTF> label)
    : m_label(std::move(label))
{
    // The label arrives uninitialised, and setting the font size below already measures it.
    m_label->init();
    face().addChild(m_label);
    setFontSize(kDefaultFontSize);
}

void SystemFontWidget::copyText(const SystemFontWidget& model)
{
    const ccFontDefinition style = model.m_label->getTextDefinition();
    m_label->setTextDefinition(&style);
    // The text comes after the style, because setText measures and the size has to reflect both.
    setText(model.getStringValue());
}

void SystemFontWidget::measure()
{
    // Every setter that can change the label's extent ends here, and a new one must too, or the
    // natural size goes stale.
    setNaturalSize(covering(m_label->getContentSize(), getTextAreaSize()));
}

void SystemFontWidget::setText(const std::string& text)
{
    m_label->setString(text);
    measure();
}

void SystemFontWidget::setFontSize(int size)
{
    m_label->setFontSize(static_cast<float>(size));
    measure();
}

void SystemFontWidget::setFontName(const std::string& name)
{
    m_label->setFontName(name);
    measure();
}

void SystemFontWidget::setTextAreaSize(const CCSize& size)
{
    m_label->setDimensions(size);
    measure();
}

void SystemFontWidget::setTextHorizontalAlignment(CCTextAlignment alignment)
{
    m_label->setHorizontalAlignment(alignment);
    measure();
}

void SystemFontWidget::setTextVerticalAlignment(CCVerticalTextAlignment alignment)
{
    m_label->setVerticalAlignment(alignment);
    measure();
}

// Label

Label::Label()
    : SystemFontWidget(makeRef<CCLabelTTF>())
{
}

Ref<Widget> Label::duplicate() const
{
    const auto copy = makeRef<Label>();
    copy->m_touchScaleChangeEnabled = m_touchScaleChangeEnabled;
    copy->copyText(*this);
    return copy;
}

void Label::setTouchScaleChangeEnabled(bool enabled)
{
    m_touchScaleChangeEnabled = enabled;
    // Arranged at once, so a label that is being pressed takes up the change without waiting for
    // its look to change.
    arrangeParts();
}

void Label::arrangeParts()
{
    SystemFontWidget::arrangeParts();
    // Called with false as well, so that a release or switching the option off undoes the growth.
    zoomParts(m_touchScaleChangeEnabled && look() == Look::Pressed);
}

// LabelAtlas

LabelAtlas::LabelAtlas()
    : m_label(addPart<CCLabelAtlas>())
{
    setNaturalSize(CCSizeZero);
}

Ref<Widget> LabelAtlas::duplicate() const
{
    const auto copy = makeRef<LabelAtlas>();
    // Without a map the copy takes over just the text and keeps its size of zero.
    if (m_charMap)
        copy->useCharMap(*m_charMap);
    copy->setStringValue(m_text);
    return copy;
}

CCNode* LabelAtlas::getVirtualRenderer()
{
    return m_label;
}

void LabelAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& firstCharacter)
{
    // c_str() ends in a null byte, so an empty text gives 0 here, and "0" gives 48.
    useCharMap({charMapFile, static_cast<unsigned>(itemWidth), static_cast<unsigned>(itemHeight),
                static_cast<std::uint8_t>(*firstCharacter.c_str())});
    // Must follow the map: useCharMap empties the label and does not measure it.
    setStringValue(text);
}

void LabelAtlas::useCharMap(const CharMap& map)
{
    const bool usable = m_label->initWithString("", map.file, map.itemWidth, map.itemHeight, map.firstCharacter);
    // The map is remembered only if it worked, so its presence also tells the other methods that
    // the label can be used. After a failure the label is hidden, but m_text survives for the next
    // map.
    m_charMap = usable ? std::optional(map) : std::nullopt;
    m_label->setVisible(usable);
    tintParts();
    if (!usable)
        CCEngineLog("LabelAtlas: cannot use the character map {}", map.file);
}

void LabelAtlas::setStringValue(const std::string& text)
{
    m_text = text;
    if (m_charMap)
        m_label->setString(text);
    setNaturalSize(m_charMap ? m_label->getContentSize() : CCSizeZero);
}

void LabelAtlas::arrangeParts()
{
    fitPart(*m_label);
}

// LabelBMFont

LabelBMFont::LabelBMFont()
    : m_label(addPart<CCLabelBMFont>())
{
    setNaturalSize(CCSizeZero);
}

Ref<Widget> LabelBMFont::duplicate() const
{
    const auto copy = makeRef<LabelBMFont>();
    // Set first, because setFntFile makes its label from this text. If the model has no font, that
    // call returns early and the text alone is copied.
    copy->m_text = m_text;
    copy->setFntFile(m_label->getFntFile());
    return copy;
}

CCNode* LabelBMFont::getVirtualRenderer()
{
    return m_label;
}

void LabelBMFont::setFntFile(const std::string& file)
{
    // A new label, because one that changes its font keeps the blending of the old font's picture.
    const Ref<CCLabelBMFont> label = file.empty() ? nullptr : CCLabelBMFont::create(m_text, file);
    if (!label)
        return;
    // Keeps the widget alive until the end, even if the removal below drops its last outside
    // reference.
    const Ref<LabelBMFont> self = this;
    // m_label names the new label before the old one leaves, so it never points at a removed node.
    // The returned reference keeps the old label alive during its own removal.
    std::exchange(m_label, label)->removeFromParent();
    face().addChild(label);
    tintParts();
    setNaturalSize(m_label->getContentSize());
}

void LabelBMFont::setText(const std::string& text)
{
    m_text = text;
    // Without a font the text just waits in m_text until setFntFile uses it.
    if (!m_label->getFntFile().empty())
        m_label->setString(text);
    setNaturalSize(m_label->getContentSize());
}

void LabelBMFont::arrangeParts()
{
    fitPart(*m_label);
}

} // namespace curtain::ui
