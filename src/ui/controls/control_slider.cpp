/*
 * Turns touches along a horizontal bar into a value, and shows the value as the thumb's place and
 * the width of the fill. An accepted touch goes through slideTo, which maps its x to a value,
 * holds that to the allowed bounds and passes it to setValue. From there relayout moves the
 * pictures, so they follow the value and not the finger. The allowed bounds limit touches alone,
 * while a bound that is moved resets its allowed bound and limits the value again.
 */
#include "ui/controls/control_slider.h"

#include "scene/sprites/sprite.h"
#include "ui/controls/control_utils.h"

#include <algorithm>

namespace curtain {

CCControlSlider* CCControlSlider::create(const std::string& backgroundFile, const std::string& progressFile,
                                         const std::string& thumbFile)
{
    return create(CCSprite::create(backgroundFile), CCSprite::create(progressFile), CCSprite::create(thumbFile));
}

CCControlSlider* CCControlSlider::create(CCSprite* background, CCSprite* progress, CCSprite* thumb)
{
    return createWith(&CCControlSlider::initWithBackgroundProgressAndThumb, background, progress, thumb);
}

CCSprite* CCControlSlider::getProgressSprite() const
{
    return m_progress;
}

CCSprite* CCControlSlider::getBackgroundSprite() const
{
    return m_background;
}

void CCControlSlider::setProgressSprite(CCSprite* progress)
{
    replacePart(m_progress, progress);
}

void CCControlSlider::setBackgroundSprite(CCSprite* background)
{
    replacePart(m_background, background);
}

bool CCControlSlider::initWithBackgroundProgressAndThumb(CCSprite* background, CCSprite* progress, CCSprite* thumb)
{
    if (!background || !progress || !initWithThumb(thumb))
        return false;
    m_background = background;
    m_progress = progress;
    // Taken before the parts are moved: with both still centred on the same point, this is the
    // larger width by the larger height.
    setContentSize(CCControlUtils::CCRectUnion(background->boundingBox(), thumb->boundingBox()).size);

    const CCPoint center = contentCenter(*this);
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(center);
    progress->setAnchorPoint({0, 0.5f});
    progress->setPosition(0, center.y);
    thumb->setPosition(0, center.y);
    for (CCSprite* part : {background, progress, thumb})
        addChild(part);
    // Also makes the first layout and sends the first event, so the parts must be stored by now.
    setValue(0);
    return true;
}

void CCControlSlider::setMinimumValue(float minimum)
{
    m_minimumAllowed = minimum;
    // With bounds of 0 and 1, a minimum of 5 pushes the maximum to 6, the allowed maximum follows
    // to 6, and a value of 0 becomes 5.
    if (moveMinimum(minimum))
        m_maximumAllowed = getMaximumValue();
    setValue(getValue());
}

void CCControlSlider::setMaximumValue(float maximum)
{
    m_maximumAllowed = maximum;
    if (moveMaximum(maximum))
        m_minimumAllowed = getMinimumValue();
    setValue(getValue());
}

void CCControlSlider::relayout()
{
    // Before init has stored the parts there is nothing to lay out.
    if (!m_background)
        return;
    const float x = fraction() * m_background->getContentSize().width;
    getThumbSprite()->setPositionX(x);

    // The fill is cropped rather than scaled: at a quarter of a bar 200 wide, the thumb stands at
    // 50 and the first 50 of the picture show.
    CCRect filled = m_progress->getTextureRect();
    filled.size.width = x;
    m_progress->setTextureRect(filled, m_progress->isTextureRectRotated(), filled.size);
}

bool CCControlSlider::isTouchInside(CCTouch* touch)
{
    const float thumbWidth = getThumbSprite()->getContentSize().width;
    CCRect box = boundingBox();
    box.origin.x -= thumbWidth / 2;
    box.size.width += thumbWidth;
    return isTouchInBox(touch, box);
}

void CCControlSlider::slideTo(float x)
{
    const float along = clampf(x / m_background->getContentSize().width, 0, 1);
    // For a range of 0 to 10 with at most 8 allowed, x 190 on a bar 200 wide gives 9.5, which is
    // cut to 8. The allowed minimum is applied last, so it wins if the two cross.
    setValue(std::max(std::min(getMinimumValue() + along * span(), m_maximumAllowed), m_minimumAllowed));
}

bool CCControlSlider::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!acceptsTouch(touch))
        return false;
    holdThumb(true);
    slideTo(getTouchLocation(touch).x);
    return true;
}

void CCControlSlider::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    slideTo(getTouchLocation(touch).x);
}

void CCControlSlider::ccTouchEnded(CCTouch*, CCEvent*)
{
    // Goes by the thumb and not the finger, and comes before the release, so listeners get this
    // last event while the control is still selected.
    if (isSelected())
        slideTo(getThumbSprite()->getPositionX());
    holdThumb(false);
}

} // namespace curtain
