/*
 * Turns touches on two halves into steps of a bounded value. While the finger is down, hold
 * presses the half under it and starts a schedule, whose ticks step the pressed half; lifting the
 * finger stops the schedule and makes one step more. Steps and new bounds alike pass through
 * setValueWithSendingEvent, which limits or wraps the value, recolours the signs and sends the
 * event. The schedule runs for as long as m_held is set, and m_pressed tells it which half to
 * step.
 */
#include "ui/controls/control_stepper.h"

#include "scene/labels/label_ttf.h"
#include "ui/controls/control_utils.h"

namespace curtain {

namespace {

// In seconds. A touch shorter than this gets its single step from ccTouchEnded alone.
constexpr float kRepeatDelay = 0.45f;
constexpr float kRepeatInterval = 0.15f;
// At first only every third tick makes a step.
constexpr unsigned kSlowTicks = 12;
// Ticks 0, 3, 6 and 9 step, then each one from 12 on, so steps come 0.45 seconds apart at first
// and 0.15 later.
constexpr unsigned kTicksPerSlowStep = 3;

constexpr ccColor3B signColor(bool usable)
{
    return usable ? ccc3(55, 55, 55) : ccc3(147, 147, 147);
}

} // namespace

CCControlStepper* CCControlStepper::create(CCSprite* minus, CCSprite* plus)
{
    return createWith(&CCControlStepper::initWithMinusSpriteAndPlusSprite, minus, plus);
}

CCSprite* CCControlStepper::getMinusSprite() const
{
    return m_minus.sprite;
}

CCSprite* CCControlStepper::getPlusSprite() const
{
    return m_plus.sprite;
}

CCLabelTTF* CCControlStepper::getMinusLabel() const
{
    return m_minus.label;
}

CCLabelTTF* CCControlStepper::getPlusLabel() const
{
    return m_plus.label;
}

void CCControlStepper::setMinusSprite(CCSprite* sprite)
{
    replacePart(m_minus.sprite, sprite);
}

void CCControlStepper::setPlusSprite(CCSprite* sprite)
{
    replacePart(m_plus.sprite, sprite);
}

void CCControlStepper::setMinusLabel(CCLabelTTF* label)
{
    replacePart(m_minus.label, label);
}

void CCControlStepper::setPlusLabel(CCLabelTTF* label)
{
    replacePart(m_plus.label, label);
}

bool CCControlStepper::initWithMinusSpriteAndPlusSprite(CCSprite* minus, CCSprite* plus)
{
    if (!minus || !plus || !CCControl::init())
        return false;
    setTouchEnabled(true);

    const CCSize minusSize = minus->getContentSize();
    const float plusWidth = plus->getContentSize().width;
    m_minus = addHalf(minus, "-", contentCenter(*minus));
    // The plus starts where the minus ends: with both 40 wide, their centres are at 20 and 60.
    m_plus = addHalf(plus, "+", {minusSize.width + plusWidth / 2, minusSize.height / 2});
    // Reads both labels, so both halves must be built first. With the value at the minimum, the
    // minus starts out grey.
    colorLabels();

    const CCRect both = CCControlUtils::CCRectUnion(minus->boundingBox(), plus->boundingBox());
    setContentSize({minusSize.width + plusWidth, both.size.height});
    return true;
}

CCControlStepper::Half CCControlStepper::addHalf(CCSprite* sprite, const std::string& sign, const CCPoint& position)
{
    sprite->setPosition(position);
    addChild(sprite);
    CCLabelTTF* label = CCLabelTTF::create(sign, "CourierNewPSMT", 40);
    // The sign is a child of its half, so it is placed in the half's own space and moves along
    // with it.
    label->setPosition(contentCenter(*sprite));
    sprite->addChild(label);
    return {sprite, label};
}

void CCControlStepper::setValueWithSendingEvent(double value, bool send)
{
    // Wrapping lands on the other bound and drops the excess: with bounds of 0 and 100, 99 plus a
    // step of 5 gives 0, not 3.
    if (value < m_minimum)
        value = m_wraps ? m_maximum : m_minimum;
    else if (value > m_maximum)
        value = m_wraps ? m_minimum : m_maximum;
    m_value = value;
    colorLabels();
    if (send)
        sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlStepper::colorLabels()
{
    // The exact comparison works because limiting stores the bound itself. When wrapping, both
    // signs stay dark, since a step is possible at either end.
    m_minus.label->setColor(signColor(m_wraps || m_value != m_minimum));
    m_plus.label->setColor(signColor(m_wraps || m_value != m_maximum));
}

void CCControlStepper::setMinimumValue(double minimum)
{
    m_minimum = minimum;
    // Brings the value within the new bound. When wrapping, a value of 0 under a new minimum of 5
    // jumps to the maximum.
    setValue(m_value);
}

void CCControlStepper::setMaximumValue(double maximum)
{
    m_maximum = maximum;
    setValue(m_value);
}

void CCControlStepper::setWraps(bool wraps)
{
    m_wraps = wraps;
    setValue(m_value);
}

CCControlStepper::Side CCControlStepper::sideOf(CCTouch* touch)
{
    return getTouchLocation(touch).x < m_minus.sprite->getContentSize().width ? Side::Minus : Side::Plus;
}

void CCControlStepper::press(Side side)
{
    m_pressed = side;
    m_minus.sprite->setColor(partColor(side == Side::Minus));
    m_plus.sprite->setColor(partColor(side == Side::Plus));
}

void CCControlStepper::hold(CCTouch* touch)
{
    const Side side = sideOf(touch);
    // A half whose bound is reached is not pressed, so it gets no tint and the repeat does not
    // step it.
    const bool hasRoom = side == Side::Minus ? m_value > m_minimum : m_value < m_maximum;
    press(hasRoom ? side : Side::None);
    // Each move of the finger comes here too, but only the first call may start the schedule.
    // Sliding to the other half therefore keeps the tick count, and with it the speed.
    if (std::exchange(m_held, true))
        return;
    m_ticks = 0;
    scheduleSelector(&CCControlStepper::repeatStep, kRepeatInterval, kCCRepeatForever, kRepeatDelay);
}

void CCControlStepper::letGo()
{
    // Sliding off the control also ends the hold, so coming back starts again with the delay and
    // the slow ticks.
    m_held = false;
    press(Side::None);
    unscheduleSelector(&CCControlStepper::repeatStep);
}

void CCControlStepper::repeatStep(float)
{
    // Ticks count even while no half is pressed.
    const unsigned tick = m_ticks++;
    if (tick >= kSlowTicks || tick % kTicksPerSlowStep == 0)
        step(m_pressed);
}

void CCControlStepper::step(Side side)
{
    if (side != Side::None)
        setValue(side == Side::Minus ? m_value - m_step : m_value + m_step);
}

void CCControlStepper::onExit()
{
    // The end of the touch will not reach a node that has left the stage.
    if (m_held)
        letGo();
    CCControl::onExit();
}

bool CCControlStepper::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!acceptsTouch(touch))
        return false;
    hold(touch);
    return true;
}

void CCControlStepper::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (isTouchInside(touch))
        hold(touch);
    else
        letGo();
}

void CCControlStepper::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    // Clears m_pressed, so the last step asks the touch for its side. That lets a half at its
    // bound step as well, which wraps the value or leaves it at the bound.
    letGo();
    if (isTouchInside(touch))
        step(sideOf(touch));
}

} // namespace curtain
