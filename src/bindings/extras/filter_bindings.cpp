#include "base/array.h"
#include "base/boxed.h"
#include "bindings/scene/bind_sprite_factories.h"
#include "extras/filters/filtered_sprite.h"
#include "extras/filters/filters.h"

namespace curtain {

namespace {

template <class T, class... Values>
T* createFilter(Values... values)
{
    T* filter = makeAutoreleased<T>();
    if constexpr (sizeof...(Values) > 0)
        filter->setParameter(values...);
    return filter;
}

/// `create`, with the values or without, and `setParameter`.
template <class T, class Base, class... Values, class... Options>
ScriptClass<T> bindFilter(Module& lua, const char* name, const Options&... options)
{
    return lua.type<T, Base>(name)
        .template function<&createFilter<T, Values...>>("create", options...)
        .template function<&createFilter<T>>("create")
        .template method<&T::setParameter>("setParameter", options...);
}

void bindFilteredSprites(Module& lua)
{
    using T = CCFilteredSprite;
    lua.type<T, CCSprite>("CCFilteredSprite")
        .method<&T::getFilter>("getFilter", defaults(0))
        .method<&T::setFilter>("setFilter", nullable<1>)
        .method<&T::getFilters>("getFilters")
        .method<&T::setFilters>("setFilters", nullable<1>)
        .method<&T::clearFilter>("clearFilter");
    bindSpriteFactories(lua.type<CCFilteredSpriteWithOne, T>("CCFilteredSpriteWithOne"));
    bindSpriteFactories(lua.type<CCFilteredSpriteWithMulti, T>("CCFilteredSpriteWithMulti"));
}

void bindSharpenFilter(Module& lua)
{
    using T = CCSharpenFilter;
    lua.type<T, CCFilter>("CCSharpenFilter")
        .function<&createFilter<T, float, int>>("create")
        .function<&createFilter<T, float, float, float>>("create")
        .function<&createFilter<T>>("create")
        .method<overload<float, int>(&T::setParameter)>("setParameter")
        .method<overload<float, float, float>(&T::setParameter)>("setParameter");
}

CCMaskFilter* createMask(const CCString& name, bool isSpriteFrame)
{
    auto* filter = createFilter<CCMaskFilter>(name.text());
    filter->setIsSpriteFrame(isSpriteFrame);
    return filter;
}

void bindMaskFilter(Module& lua)
{
    using T = CCMaskFilter;
    lua.type<T, CCFilter>("CCMaskFilter")
        .function("create", [](const CCString& file) { return createMask(file, false); })
        .function<&createFilter<T>>("create")
        .function("createWithSpriteFrameName", [](const CCString& frame) { return createMask(frame, true); })
        .method("setParameter", [](T& self, const CCString& name) { self.setParameter(name.text()); })
        .method<&T::setIsSpriteFrame>("setIsSpriteFrame");
}

} // namespace

void bindFilters(Module& lua)
{
    bindFilteredSprites(lua);

    using Single = CCSingleFloatParamFilter;
    using Blur = CCBlurBaseFilter;
    lua.type<CCFilter, CCObject>("CCFilter")
        .method<&CCFilter::initSprite>("initSprite")
        .getter<&CCFilter::shaderName>("shaderName");
    lua.type<Single, CCFilter>("CCSingleFloatParamFilter").method<&Single::setParameter>("setParameter");
    lua.type<Blur, Single>("CCBlurBaseFilter");

    bindFilter<CCHBlurFilter, Blur, float>(lua, "CCHBlurFilter");
    bindFilter<CCVBlurFilter, Blur, float>(lua, "CCVBlurFilter");
    bindFilter<CCGaussianHBlurFilter, Blur, float>(lua, "CCGaussianHBlurFilter");
    bindFilter<CCGaussianVBlurFilter, Blur, float>(lua, "CCGaussianVBlurFilter");
    bindFilter<CCBrightnessFilter, Single, float>(lua, "CCBrightnessFilter");
    bindFilter<CCContrastFilter, Single, float>(lua, "CCContrastFilter");
    bindFilter<CCExposureFilter, Single, float>(lua, "CCExposureFilter");
    bindFilter<CCGammaFilter, Single, float>(lua, "CCGammaFilter");
    bindFilter<CCHueFilter, Single, float>(lua, "CCHueFilter");
    bindFilter<CCSaturationFilter, Single, float>(lua, "CCSaturationFilter");
    bindFilter<CCZoomBlurFilter, CCFilter, float, float, float>(lua, "CCZoomBlurFilter");
    bindFilter<CCMotionBlurFilter, CCFilter, float, float>(lua, "CCMotionBlurFilter");
    bindFilter<CCDropShadowFilter, CCFilter, float>(lua, "CCDropShadowFilter");
    bindFilter<CCGrayFilter, CCFilter, float, float, float, float>(lua, "CCGrayFilter", defaults(0));
    bindFilter<CCHazeFilter, CCFilter, float, float>(lua, "CCHazeFilter");
    bindFilter<CCRGBFilter, CCFilter, float, float, float>(lua, "CCRGBFilter");
    bindSharpenFilter(lua);
    bindMaskFilter(lua);
}

} // namespace curtain
