#include "gfx/font_definition.h"
#include "gfx/gl_program.h"
#include "script/binder/module.h"

namespace curtain {

void bindGfxRecords(Module& lua)
{
    lua.opaque<CCGLProgram>("CCGLProgram").opaque<ccFontShadow>("ccFontShadow").opaque<ccFontStroke>("ccFontStroke");

    lua.type<ccBlendFunc>("ccBlendFunc")
        .constructorFrom([] {
            return ccBlendFunc{GL_ZERO, GL_ZERO};
        })
        .destructor()
        .field<&ccBlendFunc::src>("src")
        .field<&ccBlendFunc::dst>("dst");

    using T = ccFontDefinition;
    lua.type<T>("ccFontDefinition")
        .constructor<>()
        .field<&T::m_fontName>("m_fontName")
        .field<&T::m_fontSize>("m_fontSize")
        .field<&T::m_alignment>("m_alignment")
        .field<&T::m_vertAlignment>("m_vertAlignment")
        .field<&T::m_dimensions>("m_dimensions")
        .field<&T::m_fontFillColor>("m_fontFillColor")
        .field<&T::m_shadow>("m_shadow")
        .field<&T::m_stroke>("m_stroke");
}

} // namespace curtain
