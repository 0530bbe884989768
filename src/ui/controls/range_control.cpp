/*
 * Holds a value between two bounds, and keeps the thumb's look in step with the control's state.
 * Setting the value limits it, then lays out the pictures, then sends the event, so listeners find
 * both up to date. Moving a bound leaves the value alone, so the caller has to set it again
 * afterwards.
 */
#include "ui/controls/range_control.h"

#include "scene/sprites/sprite.h"
#include "ui/controls/control_utils.h"

namespace curtain {

bool RangeControl::initWithThumb(CCSprite* thumb)
{
    if (!thumb || !CCControl::init())
        return false;
    setTouchEnabled(true);
    m_thumb = thumb;
    return true;
}

void RangeControl::setValue(float value)
{
    m_value = clampf(value, m_minimum, m_maximum);
    relayout();
    sendActionsForControlEvents(CCControlEventValueChanged);
}

bool RangeControl::moveMinimum(float minimum)
{
    m_minimum = minimum;
    // Equal bounds count as well, which keeps the span above zero: a minimum of 1 under a maximum
    // of 1 moves the maximum to 2.
    const bool pushes = m_maximum <= minimum;
    if (pushes)
        m_maximum = minimum + 1;
    return pushes;
}

bool RangeControl::moveMaximum(float maximum)
{
    m_maximum = maximum;
    const bool pushes = maximum <= m_minimum;
    if (pushes)
        m_minimum = maximum - 1;
    return pushes;
}

CCSprite* RangeControl::getThumbSprite() const
{
    return m_thumb;
}

void RangeControl::setThumbSprite(CCSprite* thumb)
{
    replacePart(m_thumb, thumb);
}

void RangeControl::setEnabled(bool enabled)
{
    CCControl::setEnabled(enabled);
    // There is no thumb before init.
    if (m_thumb)
        m_thumb->setOpacity(partOpacity(enabled));
}

void RangeControl::holdThumb(bool held)
{
    m_thumb->setColor(partColor(held));
    setSelected(held);
}

} // namespace curtain
