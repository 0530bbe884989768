#pragma once

#include "ui/controls/control.h"

namespace curtain {

class CCSprite;

/// What the slider and the potentiometer share: a value between two bounds, changed by holding a thumb.
/// The control is selected for as long as the thumb is held.
class RangeControl : public CCControl {
public:
    /// Limits the value to the bounds, and sends ValueChanged even when it stays the same.
    void setValue(float value);
    float getValue() const { return m_value; }
    float getMinimumValue() const { return m_minimum; }
    float getMaximumValue() const { return m_maximum; }

    // The parts are not put in the tree, nor taken out of it: the setters are for controls that build their own.
    // Null changes nothing.
    CCSprite* getThumbSprite() const;
    void setThumbSprite(CCSprite* thumb);

    void setEnabled(bool enabled) override;
    void ccTouchEnded(CCTouch*, CCEvent*) override { holdThumb(false); }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { holdThumb(false); }

protected:
    bool initWithThumb(CCSprite* thumb);
    void holdThumb(bool held);

    // A bound that reaches the other pushes it 1 further. True when it did.
    bool moveMinimum(float minimum);
    bool moveMaximum(float maximum);

    float span() const { return m_maximum - m_minimum; }
    /// 0 at the minimum, and 1 at the maximum.
    float fraction() const { return span() > 0 ? (m_value - m_minimum) / span() : 0; }

private:
    Ref<CCSprite> m_thumb;
    float m_value = 0;
    float m_minimum = 0;
    float m_maximum = 1;
};

} // namespace curtain
