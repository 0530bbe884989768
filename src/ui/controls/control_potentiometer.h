#pragma once

#include "ui/controls/range_control.h"

namespace curtain {

class CCProgressTimer;

/// A dial around the node's origin. Circling it once, clockwise, goes from the minimum to the maximum.
class CCControlPotentiometer : public RangeControl {
public:
    /// Null unless all three can be had.
    static CCControlPotentiometer* create(const std::string& trackFile, const std::string& progressFile,
                                          const std::string& thumbFile);

    bool initWithTrackProgressAndThumb(CCSprite* track, CCProgressTimer* progress, CCSprite* thumb);

    // Setting one bound moves the value to the other.
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);

    CCProgressTimer* getProgressTimer() const;
    /// Null changes nothing.
    void setProgressTimer(CCProgressTimer* progress);
    /// Where the held touch was last, in the node's space.
    const CCPoint& getPreviousLocation() const { return m_previousLocation; }
    void setPreviousLocation(const CCPoint& location) { m_previousLocation = location; }

    void relayout() override;
    /// Inside the dial's circle.
    bool isTouchInside(CCTouch* touch) override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;

private:
    CCPoint offsetFromCenter(const CCPoint& location) const;
    /// In degrees, clockwise from twelve o'clock.
    float bearingOf(const CCPoint& location) const;

    Ref<CCProgressTimer> m_progress;
    CCPoint m_previousLocation;
};

} // namespace curtain
