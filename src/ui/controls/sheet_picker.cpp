#include "ui/controls/sheet_picker.h"

#include "scene/sprites/sprite.h"
#include "ui/controls/colour_picker_sheet.h"
#include "ui/controls/control_utils.h"

namespace curtain {

bool SheetPicker::initWithFrames(CCNode* sheet, const CCPoint& position, std::initializer_list<const char*> frameNames)
{
    if (!CCControl::init())
        return false;
    setTouchEnabled(true);
    m_start = position;

    for (const char* name : frameNames) {
        CCSprite* sprite = CCControlUtils::addSpriteToTarget(name, sheet, position, CCPointZero);
        if (!sprite)
            return false;
        if (!m_background)
            m_background = sprite;
        m_layers.emplace_back(sprite);
    }
    m_slider = CCControlUtils::addSpriteToTarget(kPickerSliderFrame, sheet, position, {0.5f, 0.5f});
    return m_slider;
}

CCSprite* SheetPicker::getBackground() const
{
    return m_background;
}

CCSprite* SheetPicker::getSlider() const
{
    return m_slider;
}

CCSprite* SheetPicker::layer(std::size_t index) const
{
    return index < m_layers.size() ? m_layers[index].get() : nullptr;
}

void SheetPicker::setBackground(CCSprite* background)
{
    replacePart(m_background, background);
}

void SheetPicker::setSlider(CCSprite* slider)
{
    replacePart(m_slider, slider);
}

CCPoint SheetPicker::center() const
{
    return m_start + CCPoint(m_background->boundingBox().size) / 2;
}

float SheetPicker::radius() const
{
    return m_background->boundingBox().size.width / 2;
}

void SheetPicker::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    if (m_slider)
        m_slider->setOpacity(partOpacity(enabled));
}

CCRect SheetPicker::getCascadeBoundingBox()
{
    if (const CCRect own = CCControl::getCascadeBoundingBox(); own != CCRectZero)
        return own;
    return CCRectApplyAffineTransform({CCPointZero, m_background->getContentSize()},
                                      m_background->nodeToWorldTransform());
}

CCPoint SheetPicker::getTouchLocation(CCTouch* touch)
{
    CCNode* sheet = m_background->getParent();
    return (sheet ? sheet : this)->convertTouchToNodeSpace(touch);
}

bool SheetPicker::pickIfWithinReach(CCTouch* touch)
{
    const CCPoint point = getTouchLocation(touch);
    if (!isWithinReach(point.getDistance(center())))
        return false;
    pick(point);
    sendActionsForControlEvents(CCControlEventValueChanged);
    return true;
}

bool SheetPicker::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    m_claimedLastTouch = isEnabled() && isVisible() && pickIfWithinReach(touch);
    return m_claimedLastTouch;
}

} // namespace curtain
