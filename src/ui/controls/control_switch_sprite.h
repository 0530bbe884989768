#pragma once

#include "scene/actions/action_tween.h"
#include "scene/sprites/sprite.h"

namespace curtain {

class CCLabelTTF;
class CCRenderTexture;

/// What a switch is made of. Only the labels may be null.
struct SwitchParts {
    Ref<CCSprite> mask;
    Ref<CCSprite> on;
    Ref<CCSprite> off;
    Ref<CCSprite> thumb;
    Ref<CCLabelTTF> onLabel;
    Ref<CCLabelTTF> offLabel;
};

/// The picture of a switch: its on and off sides in a strip that slides behind the mask, and the thumb on their seam.
/// It has the size of the mask's whole texture.
class CCControlSwitchSprite : public CCSprite, public CCActionTweenDelegate {
public:
    bool initWithMask(const SwitchParts& parts);

    /// Where the strip's left end is, between the off and the on position.
    void setSliderXPosition(float x);
    float getSliderXPosition() const { return m_sliderX; }
    float getOnPosition() const { return m_onPosition; }
    void setOnPosition(float x) { m_onPosition = x; }
    float getOffPosition() const { return m_offPosition; }
    void setOffPosition(float x) { m_offPosition = x; }

    // The parts show from the next redraw. They are not put in the tree, nor taken out of it. Null changes nothing,
    // except that it takes a label away.
    CCTexture2D* getMaskTexture() const;
    void setMaskTexture(CCTexture2D* texture);
    CCSprite* getOnSprite() const { return m_parts.on; }
    void setOnSprite(CCSprite* sprite);
    CCSprite* getOffSprite() const { return m_parts.off; }
    void setOffSprite(CCSprite* sprite);
    CCSprite* getThumbSprite() const { return m_parts.thumb; }
    void setThumbSprite(CCSprite* sprite);
    CCLabelTTF* getOnLabel() const;
    void setOnLabel(CCLabelTTF* label);
    CCLabelTTF* getOffLabel() const;
    void setOffLabel(CCLabelTTF* label);

    /// Paints the strip afresh.
    void redraw();

    void updateTweenValue(float value, const std::string&) override { setSliderXPosition(value); }
    void draw() override;

private:
    void placeParts();

    SwitchParts m_parts;
    Ref<CCTexture2D> m_maskTexture;
    Ref<CCRenderTexture> m_canvas;
    float m_sliderX = 0;
    float m_onPosition = 0;
    float m_offPosition = 0;
};

} // namespace curtain
