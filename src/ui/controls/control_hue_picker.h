#pragma once

#include "ui/controls/sheet_picker.h"

namespace curtain {

/// A ring of hues, which start at nine o'clock and run counter-clockwise.
class CCControlHuePicker : public SheetPicker {
public:
    /// Null without a sheet, or unless the frame cache has the frames of the colour picker.
    static CCControlHuePicker* create(CCNode* sheet, const CCPoint& position);

    bool initWithSheetAndPosition(CCNode* sheet, const CCPoint& position);

    /// In degrees. The setters send no event.
    void setHue(float hue) { setHuePercentage(hue / 360); }
    float getHue() const { return m_huePercentage * 360; }
    /// As a fraction of the ring.
    void setHuePercentage(float percentage);
    float getHuePercentage() const { return m_huePercentage; }

private:
    bool isWithinReach(float distance) const override;
    void pick(const CCPoint& point) override;

    float m_huePercentage = 0;
};

} // namespace curtain
