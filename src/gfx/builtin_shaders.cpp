/*
 * Holds GLSL sources and pairs them, under their keys, into a table of programs that
 * builtinShaders hands out. Vertex stages are shared between programs, so a change to one reaches
 * each row that names it. The two stages of a row meet through v_fragmentColor and v_texCoord, and
 * a varying that the fragment stage reads must be written by its vertex stage, or the program will
 * not link. CC_MVPMatrix is used here without a declaration, because CCGLProgram puts one in front
 * of each source.
 */
#include "gfx/builtin_shaders.h"

namespace curtain {

// Stands outside the unnamed namespace because the header declares it extern. That earlier
// declaration also gives the constant external linkage, which constexpr alone would not.
constexpr const char* kPositionTextureColorVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

namespace {

constexpr const char* kColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
})";

constexpr const char* kTextureVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
})";

// Both uniforms are zero after linking, so the colour is transparent black until u_color is set.
// The point size matters only when points are drawn.
constexpr const char* kUniformColorVertex = R"(
attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;
varying lowp vec4 v_fragmentColor;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
    v_fragmentColor = u_color;
})";

// Multiplies the colour by its alpha for premultiplied blending: (1, 0.5, 0, 0.5) becomes (0.5,
// 0.25, 0, 0.5).
constexpr const char* kDiscVertex = R"(
attribute vec4 a_position;
attribute mediump vec4 a_color;
attribute mediump vec2 a_texCoord;
varying mediump vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texCoord = a_texCoord;
})";

constexpr const char* kTextureColorFragment = R"(
precision lowp float;
uniform sampler2D CC_Texture0;
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
})";

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. The
// vertex colour is not read, so tinting has no effect. The sampler is not CC_Texture0, which
// CCGLProgram sets, but GL starts it at unit 0 as well.
constexpr const char* kGrayFragment = R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})";

// The test uses the texture's own alpha, before the tint, so fading the vertex colour does not
// change the outline. At a limit of 0.5, an alpha of exactly 0.5 is discarded.
constexpr const char* kAlphaTestFragment = R"(
precision lowp float;
uniform sampler2D CC_Texture0;
uniform float CC_alpha_value;
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    if (texel.a <= CC_alpha_value)
        discard;
    gl_FragColor = texel * v_fragmentColor;
})";

constexpr const char* kColorFragment = R"(
precision lowp float;
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
})";

constexpr const char* kTextureFragment = R"(
precision lowp float;
uniform sampler2D CC_Texture0;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
})";

constexpr const char* kTintedTextureFragment = R"(
precision lowp float;
uniform sampler2D CC_Texture0;
uniform vec4 u_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color;
})";

// Takes only the alpha from the texture. A vertex alpha of 0.5 over a texel alpha of 0.5 gives
// 0.25, while red, green and blue stay unscaled.
constexpr const char* kAlphaTextureFragment = R"(
precision lowp float;
uniform sampler2D CC_Texture0;
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(CC_Texture0, v_texCoord).a);
})";

// At a length of exactly 1, step(0.0, 0.0) is 1 and the pixel is kept. At 1.2 it is step(0.0,
// -0.2), which is 0, and the pixel turns fully transparent.
constexpr const char* kDiscFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = v_fragmentColor * step(0.0, 1.0 - length(v_texCoord));
})";

// Both samplers start at unit 0, so whoever draws must point u_mask at another unit. The mask is
// read at the picture's own coordinates, and a mask alpha of 0.5 over a texel alpha of 0.8 gives
// 0.4.
constexpr const char* kMaskFragment = R"(
precision lowp float;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(texel.rgb, texture2D(u_mask, v_texCoord).a * texel.a) * v_fragmentColor;
})";

constexpr BuiltinShader kShaders[] = {
    {kCCShader_PositionTextureColor, kPositionTextureColorVertexShader, kTextureColorFragment},
    {kCCShader_PositionTextureGray, kPositionTextureColorVertexShader, kGrayFragment},
    {kCCShader_PositionTextureColorAlphaTest, kPositionTextureColorVertexShader, kAlphaTestFragment},
    {kCCShader_PositionColor, kColorVertex, kColorFragment},
    {kCCShader_PositionTexture, kTextureVertex, kTextureFragment},
    {kCCShader_PositionTexture_uColor, kTextureVertex, kTintedTextureFragment},
    {kCCShader_PositionTextureA8Color, kPositionTextureColorVertexShader, kAlphaTextureFragment},
    {kCCShader_Position_uColor, kUniformColorVertex, kColorFragment},
    {kCCShader_PositionLengthTextureColor, kDiscVertex, kDiscFragment},
    {kCCShader_ControlSwitch, kPositionTextureColorVertexShader, kMaskFragment},
};

} // namespace

// The span looks into a constant array, so it stays valid for the whole run.
std::span<const BuiltinShader> builtinShaders()
{
    return kShaders;
}

} // namespace curtain
