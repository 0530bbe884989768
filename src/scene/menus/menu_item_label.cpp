#include "scene/menus/menu_item_label.h"

#include "scene/actions/transform_actions.h"
#include "scene/labels/label_atlas.h"
#include "scene/labels/label_ttf.h"

namespace curtain {

namespace {

constexpr float kZoomDuration = 0.1f;
constexpr float kZoomFactor = 1.2f;

unsigned defaultFontSize = 32;
std::string defaultFontName = "Marker Felt";

} // namespace

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label)
{
    auto* item = makeAutoreleased<CCMenuItemLabel>();
    item->setLabel(label);
    return item;
}

void CCMenuItemLabel::setLabel(CCNode* label)
{
    const Ref<CCMenuItemLabel> self = this;
    if (replacePart(m_label, label, label ? label->getTag() : kCCNodeTagInvalid) && m_label)
        setContentSize(m_label->getContentSize());
}

void CCMenuItemLabel::setString(const std::string& text)
{
    const Ref<CCNode> label = m_label.get();
    if (auto* shown = dynamic_cast<CCLabelProtocol*>(label.get())) {
        shown->setString(text);
        setContentSize(label->getContentSize());
    }
}

void CCMenuItemLabel::activate()
{
    if (!isEnabled())
        return;
    const Ref<CCMenuItemLabel> self = this;
    stopAllActions();
    setScale(m_restScale);
    CCMenuItem::activate();
}

void CCMenuItemLabel::selected()
{
    if (!isEnabled())
        return;
    CCMenuItem::selected();
    // In mid-zoom the scale is not the one to return to.
    if (!getActionByTag(kZoomActionTag))
        m_restScale = getScale();
    zoomTo(m_restScale * kZoomFactor);
}

void CCMenuItemLabel::unselected()
{
    if (!isEnabled())
        return;
    CCMenuItem::unselected();
    zoomTo(m_restScale);
}

void CCMenuItemLabel::zoomTo(float scale)
{
    const Ref<CCMenuItemLabel> self = this;
    stopActionByTag(kZoomActionTag);
    runAction(CCScaleTo::create(kZoomDuration, scale))->setTag(kZoomActionTag);
}

void CCMenuItemLabel::setEnabled(bool enabled)
{
    if (m_label && enabled != isEnabled()) {
        if (!enabled)
            m_colorBackup = m_label->getColor();
        m_label->setColor(enabled ? m_colorBackup : m_disabledColor);
    }
    CCMenuItem::setEnabled(enabled);
}

CCMenuItemAtlasFont* CCMenuItemAtlasFont::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                                 int itemHeight, int firstChar)
{
    auto* item = makeAutoreleased<CCMenuItemAtlasFont>();
    item->setLabel(CCLabelAtlas::create(text, charMapFile, static_cast<unsigned>(itemWidth),
                                        static_cast<unsigned>(itemHeight), static_cast<unsigned>(firstChar)));
    return item;
}

CCMenuItemFont* CCMenuItemFont::create(const std::string& text)
{
    auto* item = makeAutoreleased<CCMenuItemFont>();
    item->showText(text);
    return item;
}

void CCMenuItemFont::setFontSize(unsigned size)
{
    defaultFontSize = size;
}

unsigned CCMenuItemFont::fontSize()
{
    return defaultFontSize;
}

void CCMenuItemFont::setFontName(const std::string& name)
{
    defaultFontName = name;
}

const std::string& CCMenuItemFont::fontName()
{
    return defaultFontName;
}

void CCMenuItemFont::setFontSizeObj(unsigned size)
{
    m_fontSize = size;
    rebuildLabel();
}

void CCMenuItemFont::setFontNameObj(const std::string& name)
{
    m_fontName = name;
    rebuildLabel();
}

void CCMenuItemFont::showText(const std::string& text)
{
    setLabel(CCLabelTTF::create(text, m_fontName, static_cast<float>(m_fontSize)));
}

void CCMenuItemFont::rebuildLabel()
{
    if (const auto* shown = dynamic_cast<CCLabelProtocol*>(getLabel()))
        showText(shown->getString());
}

} // namespace curtain
