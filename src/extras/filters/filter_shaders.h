#pragma once

#include <array>
#include <string>

namespace curtain {

struct FilterShader {
    const char* name;
    /// An expression of GLSL for the premultiplied result. It reads the filter's numbers as `u_values`.
    const char* result;
    std::array<float, 4> defaults{};
};

std::string fragmentSource(const FilterShader& shader);

namespace filter_shaders {

// Of the colour alone.
extern const FilterShader kBrightness, kContrast, kExposure, kGamma, kGray, kHaze, kHue, kRGB, kSaturation;

// Of the neighbourhood. Lengths are pixels of the picture.
extern const FilterShader kHBlur, kVBlur, kGaussianHBlur, kGaussianVBlur, kMotionBlur, kZoomBlur, kSharpen, kDropShadow;

extern const FilterShader kMask;

} // namespace filter_shaders

} // namespace curtain
