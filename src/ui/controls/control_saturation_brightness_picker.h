#pragma once

#include "ui/controls/control_utils.h"
#include "ui/controls/sheet_picker.h"

namespace curtain {

/// A round field with a box in its middle, across which saturation falls to the right and brightness rises to the top.
/// The slider goes anywhere in the field; outside the box it has the values of the box's edge.
class CCControlSaturationBrightnessPicker : public SheetPicker {
public:
    /// Null without a sheet, or unless the frame cache has the frames of the colour picker.
    static CCControlSaturationBrightnessPicker* create(CCNode* sheet, const CCPoint& position);

    bool initWithSheetAndPosition(CCNode* sheet, const CCPoint& position);

    float getSaturation() const { return m_saturation; }
    float getBrightness() const { return m_brightness; }

    // Drawn over the background, which alone takes the hue's tint.
    CCSprite* getOverlay() const { return layer(1); }
    CCSprite* getShadow() const { return layer(2); }

    void tintForHue(const HSV& color);
    /// Sends no event.
    void placeSliderForHSV(const HSV& color);

private:
    bool isWithinReach(float distance) const override { return distance <= radius(); }
    void pick(const CCPoint& point) override;
    CCPoint boxOrigin() const;

    float m_saturation = 0;
    float m_brightness = 0;
    float m_boxSize = 0;
};

} // namespace curtain
