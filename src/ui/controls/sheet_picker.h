#pragma once

#include "ui/controls/control.h"

namespace curtain {

class CCSprite;

/// What the two parts of the colour picker share: a round background with a slider on it. Both sprites live in another
/// node, the sheet, in whose space every position is given. The picker itself shows nothing, and takes the touches.
class SheetPicker : public CCControl {
public:
    // The parts are not put on the sheet, nor taken off it: the setters are for pickers that build their own.
    // Null changes nothing.
    CCSprite* getBackground() const;
    void setBackground(CCSprite* background);
    CCSprite* getSlider() const;
    void setSlider(CCSprite* slider);
    /// The background's lower left corner.
    const CCPoint& getStartPosition() const { return m_start; }

    void setEnabled(bool enabled) override;

    CCRect getCascadeBoundingBox() override;
    /// The backgrounds lie on top of each other, so a touch that one picker refuses has to go on to the next.
    bool isTouchSwallowEnabled() const override { return m_claimedLastTouch && CCControl::isTouchSwallowEnabled(); }
    CCPoint getTouchLocation(CCTouch* touch) override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent*) override { pickIfWithinReach(touch); }

protected:
    /// Adds the sprites of the frames, the background first, and the slider over them.
    bool initWithFrames(CCNode* sheet, const CCPoint& position, std::initializer_list<const char*> frameNames);

    /// Whether a point so far from the centre picks anything.
    virtual bool isWithinReach(float distance) const = 0;
    virtual void pick(const CCPoint& point) = 0;

    CCPoint center() const;
    float radius() const;
    /// The sprite of the frame at that place of those that the picker was made of, or null.
    CCSprite* layer(std::size_t index) const;

private:
    bool pickIfWithinReach(CCTouch* touch);

    Ref<CCSprite> m_background;
    Ref<CCSprite> m_slider;
    std::vector<Ref<CCSprite>> m_layers;
    CCPoint m_start;
    bool m_claimedLastTouch = false;
};

} // namespace curtain
