#pragma once

#include "ui/controls/range_control.h"

namespace curtain {

/// A thumb that is dragged along a bar, which a second picture fills up to the thumb.
class CCControlSlider : public RangeControl {
public:
    // Null unless all three can be had.
    static CCControlSlider* create(const std::string& backgroundFile, const std::string& progressFile,
                                   const std::string& thumbFile);
    static CCControlSlider* create(CCSprite* background, CCSprite* progress, CCSprite* thumb);

    bool initWithBackgroundProgressAndThumb(CCSprite* background, CCSprite* progress, CCSprite* thumb);

    // A bound that moves takes its allowed bound along, and the value is limited afresh.
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);

    // How far a touch can take the value. setValue is not held to these.
    void setMinimumAllowedValue(float minimum) { m_minimumAllowed = minimum; }
    float getMinimumAllowedValue() const { return m_minimumAllowed; }
    void setMaximumAllowedValue(float maximum) { m_maximumAllowed = maximum; }
    float getMaximumAllowedValue() const { return m_maximumAllowed; }

    CCSprite* getProgressSprite() const;
    void setProgressSprite(CCSprite* progress);
    CCSprite* getBackgroundSprite() const;
    void setBackgroundSprite(CCSprite* background);

    void relayout() override;
    /// Half a thumb beyond either end counts too.
    bool isTouchInside(CCTouch* touch) override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

private:
    void slideTo(float x);

    Ref<CCSprite> m_background;
    Ref<CCSprite> m_progress;
    float m_minimumAllowed = 0;
    float m_maximumAllowed = 1;
};

} // namespace curtain
