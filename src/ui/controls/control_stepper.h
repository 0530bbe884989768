#pragma once

#include "ui/controls/control.h"

namespace curtain {

class CCLabelTTF;
class CCSprite;

/// A minus and a plus button, side by side, that step a value. Holding one repeats the step, soon faster.
class CCControlStepper : public CCControl {
public:
    /// Null without both sprites.
    static CCControlStepper* create(CCSprite* minus, CCSprite* plus);

    bool initWithMinusSpriteAndPlusSprite(CCSprite* minus, CCSprite* plus);

    void setValue(double value) { setValueWithSendingEvent(value, true); }
    void setValueWithSendingEvent(double value, bool send);
    double getValue() const { return m_value; }

    // These three set the value again, which sends ValueChanged.
    void setMinimumValue(double minimum);
    void setMaximumValue(double maximum);
    /// On, a value beyond one bound becomes the other.
    void setWraps(bool wraps);

    void setStepValue(double step) { m_step = step; }
    /// Whether repeated steps send their event at once. They always do.
    bool isContinuous() const { return true; }

    // The parts are not put in the tree, nor taken out of it: the setters are for steppers that build their own.
    // Null changes nothing.
    CCSprite* getMinusSprite() const;
    void setMinusSprite(CCSprite* sprite);
    CCSprite* getPlusSprite() const;
    void setPlusSprite(CCSprite* sprite);
    CCLabelTTF* getMinusLabel() const;
    void setMinusLabel(CCLabelTTF* label);
    CCLabelTTF* getPlusLabel() const;
    void setPlusLabel(CCLabelTTF* label);

    void onExit() override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch*, CCEvent*) override { letGo(); }

private:
    enum class Side { Minus, Plus, None };

    struct Half {
        Ref<CCSprite> sprite;
        Ref<CCLabelTTF> label;
    };

    Half addHalf(CCSprite* sprite, const std::string& sign, const CCPoint& position);
    void colorLabels();
    Side sideOf(CCTouch* touch);
    void press(Side side);
    void hold(CCTouch* touch);
    void letGo();
    void repeatStep(float delta);
    void step(Side side);

    Half m_minus;
    Half m_plus;
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 100;
    double m_step = 1;
    bool m_wraps = false;

    bool m_held = false;
    Side m_pressed = Side::None;
    unsigned m_ticks = 0;
};

} // namespace curtain
