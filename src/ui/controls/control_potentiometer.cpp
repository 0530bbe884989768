/*
 * A dial that is turned by circling it with a touch. Each move adds the angle covered since the
 * previous location to the value, so taking hold of the dial at any point does not make it jump.
 * relayout shows the value as the filled share of the progress timer and as the thumb's rotation.
 */
#include "ui/controls/control_potentiometer.h"

#include "scene/drawing/progress_timer.h"
#include "scene/sprites/sprite.h"
#include "ui/controls/control_utils.h"

#include <algorithm>

namespace curtain {

CCControlPotentiometer* CCControlPotentiometer::create(const std::string& trackFile, const std::string& progressFile,
                                                       const std::string& thumbFile)
{
    // A missing picture leaves its argument null, which the initialiser turns down, so no timer is
    // made around a null sprite.
    CCSprite* fill = CCSprite::create(progressFile);
    return createWith(&CCControlPotentiometer::initWithTrackProgressAndThumb, CCSprite::create(trackFile),
                      fill ? CCProgressTimer::create(fill) : nullptr, CCSprite::create(thumbFile));
}

bool CCControlPotentiometer::initWithTrackProgressAndThumb(CCSprite* track, CCProgressTimer* progress, CCSprite* thumb)
{
    if (!track || !progress || !initWithThumb(thumb))
        return false;
    m_progress = progress;
    thumb->setPosition(progress->getPosition());
    addChild(thumb, 2);
    addChild(progress, 1);
    addChild(track, 0);
    setContentSize(track->getContentSize());
    setValue(0);
    return true;
}

void CCControlPotentiometer::setMinimumValue(float minimum)
{
    moveMinimum(minimum);
    setValue(getMaximumValue());
}

void CCControlPotentiometer::setMaximumValue(float maximum)
{
    moveMaximum(maximum);
    setValue(getMinimumValue());
}

void CCControlPotentiometer::relayout()
{
    // A layout may be asked for before the initialiser has stored the timer, and there is nothing
    // to show until then.
    if (!m_progress)
        return;
    // Halfway through the range, the timer stands at 50 percent and the thumb at 180 degrees.
    m_progress->setPercentage(fraction() * 100);
    getThumbSprite()->setRotation(fraction() * 360);
}

CCProgressTimer* CCControlPotentiometer::getProgressTimer() const
{
    return m_progress;
}

void CCControlPotentiometer::setProgressTimer(CCProgressTimer* progress)
{
    replacePart(m_progress, progress);
}

CCPoint CCControlPotentiometer::offsetFromCenter(const CCPoint& location) const
{
    return location - m_progress->getPosition();
}

float CCControlPotentiometer::bearingOf(const CCPoint& location) const
{
    const auto [x, y] = offsetFromCenter(location);
    // With x given first, the angle counts clockwise from straight up: a point to the right gives
    // 90, one to the left -90.
    return radiansToDegrees(std::atan2(x, y));
}

bool CCControlPotentiometer::isTouchInside(CCTouch* touch)
{
    // The circle fits the shorter side: a dial of 100 by 80 takes touches less than 40 from its
    // centre.
    return offsetFromCenter(getTouchLocation(touch)).getLength()
        < std::min(m_contentSize.width, m_contentSize.height) / 2;
}

bool CCControlPotentiometer::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!acceptsTouch(touch))
        return false;
    m_previousLocation = getTouchLocation(touch);
    holdThumb(true);
    return true;
}

void CCControlPotentiometer::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    const CCPoint location = getTouchLocation(touch);
    // The short way round, since the bearing jumps at six o'clock.
    const float turn = std::remainder(bearingOf(location) - bearingOf(m_previousLocation), 360.f);
    m_previousLocation = location;
    // A quarter turn clockwise on a range of 0 to 100 adds 25. Crossing six o'clock from 170 to
    // -170 counts as 20 degrees, not -340.
    setValue(getValue() + turn / 360 * span());
}

} // namespace curtain
