#include "gfx/font_definition.h"
#include "gfx/gl_program.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

/// Alignments read back as unsigned numbers, as scripts have always seen them: a stored -1 reads 4294967295.
template <auto Member>
unsigned alignmentOf(ccFontDefinition& font)
{
    return static_cast<unsigned>(font.*Member);
}

} // namespace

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
        .getter<&alignmentOf<&T::m_alignment>>("m_alignment")
        .setter<&binder::Field<T, &T::m_alignment>::set>("m_alignment")
        .getter<&alignmentOf<&T::m_vertAlignment>>("m_vertAlignment")
        .setter<&binder::Field<T, &T::m_vertAlignment>::set>("m_vertAlignment")
        .field<&T::m_dimensions>("m_dimensions")
        .field<&T::m_fontFillColor>("m_fontFillColor")
        .field<&T::m_shadow>("m_shadow")
        .field<&T::m_stroke>("m_stroke");
}

} // namespace curtain
