/*
 * Keeps an on or off state and drives the strip sprite that pictures it. A touch notes where it
 * took hold of the strip, moves drag the strip along, and the end of the touch picks the new state
 * for setOn. The state changes and its event goes out at once, while the strip may still be
 * sliding to its place.
 */
#include "ui/controls/control_switch.h"

#include "scene/labels/label_ttf.h"
#include "ui/controls/control_switch_sprite.h"
#include "ui/controls/control_utils.h"

namespace curtain {

namespace {

constexpr float kSlideDuration = 0.2f;

} // namespace

CCControlSwitch* CCControlSwitch::create(CCSprite* mask, CCSprite* on, CCSprite* off, CCSprite* thumb,
                                         CCLabelTTF* onLabel, CCLabelTTF* offLabel)
{
    return createWith(&CCControlSwitch::initWithMask, mask, on, off, thumb, onLabel, offLabel);
}

bool CCControlSwitch::initWithMask(CCSprite* mask, CCSprite* on, CCSprite* off, CCSprite* thumb, CCLabelTTF* onLabel,
                                   CCLabelTTF* offLabel)
{
    if (!CCControl::init())
        return false;
    m_sprite = createWith(&CCControlSwitchSprite::initWithMask, SwitchParts{mask, on, off, thumb, onLabel, offLabel});
    if (!m_sprite)
        return false;
    setTouchEnabled(true);
    // This puts the sprite's lower left corner at the control's origin, so a touch's x can be
    // compared with the strip's positions directly.
    m_sprite->setPosition(contentCenter(*m_sprite));
    addChild(m_sprite);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(m_sprite->getContentSize());
    return true;
}

void CCControlSwitch::setOn(bool on, bool animated)
{
    m_on = on;
    const float x = on ? m_sprite->getOnPosition() : m_sprite->getOffPosition();
    // A slide that is still under way would carry the strip to the wrong side.
    m_sprite->stopAllActions();
    // The slide starts from where the strip is now, so a strip released halfway goes on from
    // there.
    if (animated)
        m_sprite->runAction(
            CCActionTween::create(kSlideDuration, "sliderXPosition", m_sprite->getSliderXPosition(), x));
    else
        m_sprite->setSliderXPosition(x);
    sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlSwitch::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // There is no sprite to dim before init has made it.
    if (m_sprite)
        m_sprite->setOpacity(partOpacity(enabled));
}

bool CCControlSwitch::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!acceptsTouch(touch))
        return false;
    m_moved = false;
    // With the strip at -40, a touch at 30 gives a grip of 70; a move to 50 then puts the strip at
    // -20, without a jump under the finger.
    m_grip = getTouchLocation(touch).x - m_sprite->getSliderXPosition();
    m_sprite->getThumbSprite()->setColor(partColor(true));
    m_sprite->redraw();
    return true;
}

void CCControlSwitch::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    // A single move event makes the touch a drag, however short the way.
    m_moved = true;
    m_sprite->setSliderXPosition(getTouchLocation(touch).x - m_grip);
}

void CCControlSwitch::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    m_sprite->getThumbSprite()->setColor(partColor(false));
    // A drag compares the finger with the switch's middle, whatever the state was before. A
    // cancelled touch ends here as well and sets the state in the same way.
    setOn(m_moved ? getTouchLocation(touch).x >= contentCenter(*m_sprite).x : !m_on, true);
}

} // namespace curtain
