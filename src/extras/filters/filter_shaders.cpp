/*
 * Holds one fragment shader source for all filters, in which a filter differs only by a GLSL
 * expression for its result, its name and its default numbers. The expression is expanded inside
 * main, so it can use here, the premultiplied pixel, and rgb, its straight colour. It must give a
 * premultiplied colour, which PAINT does for a straight one after clamping it; main converts back
 * for a picture that is not premultiplied.
 */
#include "extras/filters/filter_shaders.h"

namespace curtain {

namespace {

/// A place runs from (0, 0) at a picture's bottom left corner to (1, 1).
constexpr const char* kCommonSource = R"(
precision highp float;
struct Picture {
    vec2 origin;
    vec4 axes;
    vec2 size;
    bool premultiplied;
};
uniform Picture u_picture;
uniform Picture u_mask;
uniform sampler2D u_pictureTexture;
uniform sampler2D u_maskTexture;
uniform vec4 u_values;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

// Stays inside the picture, which may have neighbours in its texture.
vec2 texCoord(Picture picture, vec2 place) {
    vec2 inside = clamp(place, 0.5 / picture.size, 1.0 - 0.5 / picture.size);
    return picture.origin + picture.axes.xy * inside.x + picture.axes.zw * inside.y;
}

// Premultiplied, this many pixels away.
vec4 pick(vec2 offset) {
    vec4 texel = texture2D(u_pictureTexture, texCoord(u_picture, v_texCoord + offset / u_picture.size));
    return u_picture.premultiplied ? texel : vec4(texel.rgb * texel.a, texel.a);
}

vec4 straight(vec4 color) { return vec4(color.rgb / max(color.a, 0.0001), color.a); }

// The mean along a line that reaches as far to either side. A spread of 0 weighs all alike.
vec4 blur(vec2 reach, float spread) {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -8; i <= 8; ++i) {
        float along = float(i) / 8.0;
        float weight = exp(-0.5 * along * along * spread * spread);
        sum += weight * pick(along * reach);
        total += weight;
    }
    return sum / total;
}

vec3 turnAroundGray(vec3 rgb, float angle) {
    vec3 axis = normalize(vec3(1.0));
    return rgb * cos(angle) + cross(axis, rgb) * sin(angle) + axis * dot(axis, rgb) * (1.0 - cos(angle));
}

vec3 withoutHaze(vec3 rgb, float haze) { return (rgb - haze) / max(1.0 - haze, 0.0001); }

vec3 neighbours(vec2 reach) {
    vec2 x = vec2(reach.x, 0.0), y = vec2(0.0, reach.y);
    return straight(pick(x) + pick(-x) + pick(y) + pick(-y)).rgb;
}

#define PAINT(color) vec4(clamp(color, 0.0, 1.0) * here.a, here.a)

void main() {
    vec4 here = pick(vec2(0.0));
    vec3 rgb = straight(here).rgb;
    vec4 result = RESULT;
    gl_FragColor = v_fragmentColor * (u_picture.premultiplied ? result : straight(result));
})";

} // namespace

std::string fragmentSource(const FilterShader& shader)
{
    // The define must come first, as main uses it. The line break that opens kCommonSource ends
    // the define, so without it the precision statement would become part of RESULT; for the same
    // reason an expression must stay on one line.
    return std::string("#define RESULT ") + shader.result + kCommonSource;
}

namespace filter_shaders {

// clang-format off
const FilterShader kBrightness{"ccFilterShader_brightness", "PAINT(rgb + u_values.x)", {0}};
// Middle gray stays put: with 2, a channel of 0.7 becomes 0.9 and one of 0.3 becomes 0.1.
const FilterShader kContrast{"ccFilterShader_contrast", "PAINT((rgb - 0.5) * u_values.x + 0.5)", {1}};
// Each whole step doubles or halves the colour.
const FilterShader kExposure{"ccFilterShader_exposure", "PAINT(rgb * exp2(u_values.x))", {0}};
// The lower bound keeps pow away from a base of 0, where GLSL leaves it undefined for exponents of
// 0 and below.
const FilterShader kGamma{"ccFilterShader_gamma", "PAINT(pow(max(rgb, 0.000001), u_values.xxx))", {1}};
// The fourth number weighs the alpha, so on opaque pixels it adds a constant.
const FilterShader kGray{"ccFilterShader_gray", "PAINT(vec3(dot(vec4(rgb, here.a), u_values)))", {0.299f, 0.587f, 0.114f, 0}};
// The second number lets the haze change with height. At a haze of 0.2 a channel of 0.6 becomes
// 0.4 / 0.8 = 0.5.
const FilterShader kHaze{"ccFilterShader_haze", "PAINT(withoutHaze(rgb, u_values.x + u_values.y * v_texCoord.y))", {0, 0}};
// In degrees, around the gray axis, so grays keep their colour.
const FilterShader kHue{"ccFilterShader_hue", "PAINT(turnAroundGray(rgb, radians(u_values.x)))", {0}};
const FilterShader kRGB{"ccFilterShader_rgb", "PAINT(rgb * u_values.rgb)", {1, 1, 1}};
// 0 gives gray, 1 the picture itself, and more than 1 moves away from gray.
const FilterShader kSaturation{"ccFilterShader_saturation", "PAINT(mix(vec3(dot(rgb, kLuminance)), rgb, u_values.x))", {1}};

// The number is the reach in pixels to either side; with 8, the 17 samples lie one pixel apart.
const FilterShader kHBlur{"ccFilterShader_hblur", "blur(vec2(u_values.x, 0.0), 0.0)", {0.1f}};
const FilterShader kVBlur{"ccFilterShader_vblur", "blur(vec2(0.0, u_values.x), 0.0)", {0.1f}};
// A spread of 2 lets the weight fall to exp(-2), about 0.14, at both ends.
const FilterShader kGaussianHBlur{"ccFilterShader_gaussian_hblur", "blur(vec2(u_values.x, 0.0), 2.0)", {0.1f}};
const FilterShader kGaussianVBlur{"ccFilterShader_gaussian_vblur", "blur(vec2(0.0, u_values.x), 2.0)", {0.1f}};
const FilterShader kMotionBlur{"ccFilterShader_motion_blur", "blur(u_values.x * vec2(cos(radians(u_values.y)), sin(radians(u_values.y))), 0.0)", {1, 0}};
// The reach grows with the distance from the centre in the second and third numbers: 100 pixels
// away, an amount of 1 blurs 4 pixels to either side, and the centre itself stays sharp.
const FilterShader kZoomBlur{"ccFilterShader_zoom_blur", "blur((u_values.yz - v_texCoord) * u_picture.size * u_values.x * 0.04, 2.0)", {1, 0.5f, 0.5f}};
// The last two numbers used are the neighbours' distance in pixels. At strength 0.5, a channel of
// 0.6 among neighbours of 0.5 rises to 0.8; an even area does not change.
const FilterShader kSharpen{"ccFilterShader_sharpen", "PAINT(rgb + 4.0 * u_values.x * (rgb - neighbours(u_values.yz)))", {0, 0, 0}};
// Reads the alpha 4 pixels to the left and above, so the shadow falls to the right and below, at
// half strength and only where the picture lets it through.
const FilterShader kDropShadow{"ccFilterShader_drop_shadow", "here + (1.0 - here.a) * vec4(0.0, 0.0, 0.0, 0.5 * pick(vec2(-4.0, 4.0)).a)"};

// The first number says whether there is a mask.
const FilterShader kMask{"ccFilterShader_mask", "u_values.x > 0.0 ? here * texture2D(u_maskTexture, texCoord(u_mask, v_texCoord)).a : here"};
// clang-format on

} // namespace filter_shaders

} // namespace curtain
