/*
 * Reads saturation and brightness from the slider's place in a square box inside a round field.
 * Touches and colours set from code both go through pick, which moves the slider and stores the
 * two readings. The hue is not kept here, only shown as the background's tint.
 */
#include "ui/controls/control_saturation_brightness_picker.h"

#include "scene/sprites/sprite.h"
#include "ui/controls/colour_picker_sheet.h"

namespace curtain {

namespace {

/// Where the box starts in the field's picture.
constexpr CCPoint kBoxPosition(35, 35);

} // namespace

CCControlSaturationBrightnessPicker* CCControlSaturationBrightnessPicker::create(CCNode* sheet, const CCPoint& position)
{
    return createWith(&CCControlSaturationBrightnessPicker::initWithSheetAndPosition, sheet, position);
}

bool CCControlSaturationBrightnessPicker::initWithSheetAndPosition(CCNode* sheet, const CCPoint& position)
{
    if (!initWithFrames(sheet, position, {kFieldFrame, kFieldOverlayFrame, kFieldShadowFrame}))
        return false;
    // Half the picture's width, cut to a whole number: a picture 301 wide has a box of 150.
    m_boxSize = std::trunc(getBackground()->getContentSize().width / 2);
    return true;
}

void CCControlSaturationBrightnessPicker::tintForHue(const HSV& color)
{
    getBackground()->setColor(ccc3FromHSV({color.h, 1, 1}));
}

CCPoint CCControlSaturationBrightnessPicker::boxOrigin() const
{
    return getStartPosition() + kBoxPosition;
}

void CCControlSaturationBrightnessPicker::placeSliderForHSV(const HSV& color)
{
    // Saturation grows to the left and brightness upwards. In a box of 100, a saturation of 0.25
    // and a brightness of 0.5 land at (75, 50).
    pick(boxOrigin() + CCPoint(static_cast<float>(1 - color.s), static_cast<float>(color.v)) * m_boxSize);
}

void CCControlSaturationBrightnessPicker::pick(const CCPoint& point)
{
    const CCPoint offset = point - center();
    // A point out of reach is drawn back along its line from the centre to the field's edge. The
    // slider may still stand outside the box; only the readings are clamped.
    const CCPoint inField = isWithinReach(offset.getLength()) ? point : center() + offset.normalize() * radius();
    getSlider()->setPosition(inField);

    // The last column is left out, so that a picked colour never quite loses its hue.
    const CCPoint inBox = ccpClamp(inField - boxOrigin(), CCPointZero, {m_boxSize - 1, m_boxSize}) / m_boxSize;
    m_saturation = 1 - inBox.x;
    m_brightness = inBox.y;
}

} // namespace curtain
