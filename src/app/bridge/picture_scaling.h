#pragma once

// Scaling for the head picture. Both answer nothing when no picture of that size can be made.

#include "base/geometry.h"
#include "platform/bitmap.h"

namespace curtain::QJUtils {

/// Makes the shorter side `maxWidth` long. A narrower picture keeps its size, and goes through JPEG instead.
std::optional<platform::Bitmap> imageByScalingToMaxSize(const platform::Bitmap& image, int maxWidth);

/// Fills the target with the picture, centred and in proportion, and cuts off the overflow.
std::optional<platform::Bitmap> imageByScalingAndCroppingForSourceImage(platform::Bitmap image,
                                                                        const CCSize& targetSize);

} // namespace curtain::QJUtils
