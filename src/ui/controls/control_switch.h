#pragma once

#include "ui/controls/control.h"

namespace curtain {

class CCControlSwitchSprite;
class CCLabelTTF;
class CCSprite;

/// On or off, and on at first. A tap toggles it; a drag leaves it on the side where the finger is lifted.
class CCControlSwitch : public CCControl {
public:
    /// Null without all four sprites.
    static CCControlSwitch* create(CCSprite* mask, CCSprite* on, CCSprite* off, CCSprite* thumb,
                                   CCLabelTTF* onLabel = nullptr, CCLabelTTF* offLabel = nullptr);

    bool initWithMask(CCSprite* mask, CCSprite* on, CCSprite* off, CCSprite* thumb, CCLabelTTF* onLabel,
                      CCLabelTTF* offLabel);

    /// Sends ValueChanged even when nothing changes.
    void setOn(bool on, bool animated = false);
    bool isOn() const { return m_on; }
    /// Whether the last touch was a drag.
    bool hasMoved() const { return m_moved; }

    /// Unlike other controls, a switch keeps its state.
    void setEnabled(bool enabled) override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override { ccTouchEnded(touch, event); }

private:
    Ref<CCControlSwitchSprite> m_sprite;
    /// How far right of the strip's left end the touch landed.
    float m_grip = 0;
    bool m_moved = false;
    bool m_on = true;
};

} // namespace curtain
