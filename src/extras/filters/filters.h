#pragma once

// The filters. Each is made with its defaults, and its formula is in filter_shaders.cpp.

#include "extras/filters/filter.h"
#include "extras/filters/filter_shaders.h"

#include <algorithm>

namespace curtain {

/// A filter class that differs from its base only by its shader.
template <const FilterShader& kShader, class Base = CCFilter>
class FilterWith : public Base {
public:
    FilterWith()
        : Base(kShader)
    {
    }
};

class CCSingleFloatParamFilter : public CCFilter {
public:
    virtual void setParameter(float value) { m_values[0] = value; }

protected:
    using CCFilter::CCFilter;
};

/// Its number is the radius.
class CCBlurBaseFilter : public CCSingleFloatParamFilter {
protected:
    using CCSingleFloatParamFilter::CCSingleFloatParamFilter;
};

using CCHBlurFilter = FilterWith<filter_shaders::kHBlur, CCBlurBaseFilter>;
using CCVBlurFilter = FilterWith<filter_shaders::kVBlur, CCBlurBaseFilter>;
using CCGaussianHBlurFilter = FilterWith<filter_shaders::kGaussianHBlur, CCBlurBaseFilter>;
using CCGaussianVBlurFilter = FilterWith<filter_shaders::kGaussianVBlur, CCBlurBaseFilter>;
using CCContrastFilter = FilterWith<filter_shaders::kContrast, CCSingleFloatParamFilter>;
/// In stops.
using CCExposureFilter = FilterWith<filter_shaders::kExposure, CCSingleFloatParamFilter>;
using CCGammaFilter = FilterWith<filter_shaders::kGamma, CCSingleFloatParamFilter>;
/// In degrees, from red toward green.
using CCHueFilter = FilterWith<filter_shaders::kHue, CCSingleFloatParamFilter>;
using CCSaturationFilter = FilterWith<filter_shaders::kSaturation, CCSingleFloatParamFilter>;

class CCBrightnessFilter : public FilterWith<filter_shaders::kBrightness, CCSingleFloatParamFilter> {
public:
    void setParameter(float brightness) override { m_values[0] = std::clamp(brightness, -1.f, 1.f); }
};

class CCGrayFilter : public FilterWith<filter_shaders::kGray> {
public:
    void setParameter(float red, float green, float blue, float alpha) { m_values = {red, green, blue, alpha}; }
};

class CCRGBFilter : public FilterWith<filter_shaders::kRGB> {
public:
    void setParameter(float red, float green, float blue) { m_values = {red, green, blue}; }
};

/// Takes a white haze away, which grows by the slope from the picture's bottom to its top.
class CCHazeFilter : public FilterWith<filter_shaders::kHaze> {
public:
    void setParameter(float hazeDistance, float slope)
    {
        m_values = {std::clamp(hazeDistance, -0.5f, 0.5f), std::clamp(slope, -0.5f, 0.5f)};
    }
};

class CCMotionBlurFilter : public FilterWith<filter_shaders::kMotionBlur> {
public:
    /// The angle is in degrees, counter-clockwise.
    void setParameter(float blurSize, float blurAngle) { m_values = {std::max(blurSize, 0.f), blurAngle}; }
};

class CCZoomBlurFilter : public FilterWith<filter_shaders::kZoomBlur> {
public:
    /// The centre is a fraction of the picture's size.
    void setParameter(float blurSize, float centerX, float centerY) { m_values = {blurSize, centerX, centerY}; }
};

/// Pushes each pixel away from four neighbours, whose distance is the two factors, or the amount.
class CCSharpenFilter : public FilterWith<filter_shaders::kSharpen> {
public:
    void setParameter(float sharpness, float widthFactor, float heightFactor)
    {
        m_values = {sharpness, widthFactor, heightFactor};
    }
    void setParameter(float sharpness, int amount) { setParameter(sharpness, amount, amount); }
};

/// A shadow below and to the right, within the picture's own rectangle.
class CCDropShadowFilter : public FilterWith<filter_shaders::kDropShadow> {
public:
    /// Scripts pass a number, but the shadow is always the same.
    void setParameter(float /*ignored*/) {}
};

/// Shows the picture through the alpha of another, stretched over it. Without that other it shows all.
class CCMaskFilter : public FilterWith<filter_shaders::kMask> {
public:
    /// Scripts know this filter as one without a name.
    const char* shaderName() const override { return nullptr; }

    /// An image file or a sprite frame.
    void setParameter(const std::string& maskName);
    void setIsSpriteFrame(bool isSpriteFrame);

    void initSprite(CCFilteredSprite& sprite) override;

private:
    void setUniforms(CCGLProgram& program) override;
    void loadMask();

    std::string m_maskName;
    bool m_isSpriteFrame = false;
    Ref<CCSprite> m_mask;
    /// Whether the filter is in use, and so loads what it is given at once.
    bool m_applied = false;
};

} // namespace curtain
