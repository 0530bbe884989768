/*
 * Turns a point on the ring into a hue, and a hue into a place for the slider. Both ways end in
 * setHuePercentage, so the stored fraction and the slider change together.
 */
#include "ui/controls/control_hue_picker.h"

#include "scene/sprites/sprite.h"
#include "ui/controls/colour_picker_sheet.h"

namespace curtain {

namespace {

// Measures of the ring's picture.
constexpr float kInnerReach = 59;
constexpr float kOuterReach = 80;
constexpr float kSliderInset = 15;

} // namespace

CCControlHuePicker* CCControlHuePicker::create(CCNode* sheet, const CCPoint& position)
{
    return createWith(&CCControlHuePicker::initWithSheetAndPosition, sheet, position);
}

bool CCControlHuePicker::initWithSheetAndPosition(CCNode* sheet, const CCPoint& position)
{
    if (!initWithFrames(sheet, position, {kHueRingFrame}))
        return false;
    getSlider()->setPositionY(center().y);
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
    return true;
}

void CCControlHuePicker::setHuePercentage(float percentage)
{
    m_huePercentage = percentage;
    // The half turn puts hue 0 at nine o'clock: 0 gives -180 degrees, 90 gives -90, which is six
    // o'clock.
    const CCPoint direction = CCPoint::forAngle(degreesToRadians(getHue() - 180));
    getSlider()->setPosition(center() + direction * (radius() - kSliderInset));
}

bool CCControlHuePicker::isWithinReach(float distance) const
{
    return distance > kInnerReach && distance < kOuterReach;
}

void CCControlHuePicker::pick(const CCPoint& point)
{
    // Undoes that half turn. An angle between -180 and 180 becomes a hue between 0 and 360, and
    // three o'clock gives 180.
    setHue(radiansToDegrees((point - center()).getAngle()) + 180);
}

} // namespace curtain
