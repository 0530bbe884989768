/*
 * Checks the conversions between RGB and HSV by reading one table in both directions, then tries
 * two HSV colours that the table leaves out.
 */
#include "ui/controls/control_utils.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using testing::FieldsAre;

// A grey has NaN as its hue, which a plain comparison would never match.
auto about(double value)
{
    return testing::NanSensitiveDoubleNear(value, 1e-9);
}

TEST(ControlUtilsTest, ConvertsColoursBothWays)
{
    // One colour from each sixth of the ring, then black and a grey.
    const std::pair<RGBA, HSV> colors[] = {
        {{0.8, 0.35, 0.2}, {15, 0.75, 0.8}},
        {{0.65, 0.8, 0.2}, {75, 0.75, 0.8}},
        {{0.2, 0.8, 0.35}, {135, 0.75, 0.8}},
        {{0.2, 0.65, 0.8}, {195, 0.75, 0.8}},
        {{0.35, 0.2, 0.8}, {255, 0.75, 0.8}},
        {{0.8, 0.2, 0.65}, {315, 0.75, 0.8}},
        {{0, 0, 0}, {-1, 0, 0}},
        {{0.5, 0.5, 0.5}, {NAN, 0, 0.5}},
    };
    for (const auto& [rgb, hsv] : colors) {
        // For the first row the spread is 0.8 - 0.2 = 0.6, so saturation is 0.6 / 0.8 = 0.75 and
        // hue is 60 * (0.35 - 0.2) / 0.6 = 15.
        EXPECT_THAT(CCControlUtils::HSVfromRGB(rgb), FieldsAre(about(hsv.h), about(hsv.s), about(hsv.v)));
        EXPECT_THAT(CCControlUtils::RGBfromHSV(hsv), FieldsAre(about(rgb.r), about(rgb.g), about(rgb.b), 1));
    }
    // A hue of 360 is red again, and without saturation the hue does not matter.
    EXPECT_THAT(CCControlUtils::RGBfromHSV({360, 1, 1}), FieldsAre(1, 0, 0, 1));
    EXPECT_THAT(CCControlUtils::RGBfromHSV({120, 0, 0.5}), FieldsAre(0.5, 0.5, 0.5, 1));
}

} // namespace
} // namespace curtain::test
