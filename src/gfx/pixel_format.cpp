/*
 * Describes each texture format in a table indexed by its number, with the GL constants and a
 * function that repacks RGBA8888 pixels. That function is one template, instantiated with the
 * packer of a single pixel.
 */
#include "gfx/pixel_format.h"

#include "base/color.h"
#include "gfx/gl.h"

#include <array>
#include <cstring>

namespace curtain {

namespace {

std::uint8_t luminance(ccColor4B p)
{
    // The weights add up to 1000 and the 500 rounds to nearest, so white gives 255500 / 1000 =
    // 255.
    return static_cast<std::uint8_t>((299 * p.r + 587 * p.g + 114 * p.b + 500) / 1000);
}

// clang-format off
ccColor3B packRGB888(ccColor4B p) { return {p.r, p.g, p.b}; }
// Low bits are dropped, not rounded: (255, 128, 0) becomes 31, 32 and 0, packed as 0xFC00.
std::uint16_t packRGB565(ccColor4B p) { return (p.r >> 3) << 11 | (p.g >> 2) << 5 | p.b >> 3; }
std::uint8_t packA8(ccColor4B p) { return p.a; }
std::array<std::uint8_t, 2> packAI88(ccColor4B p) { return {luminance(p), p.a}; }
std::uint16_t packRGBA4444(ccColor4B p) { return (p.r >> 4) << 12 | (p.g >> 4) << 8 | (p.b >> 4) << 4 | p.a >> 4; }
// Alpha keeps its top bit: 128 and above become 1, 127 and below 0.
std::uint16_t packRGB5A1(ccColor4B p) { return (p.r >> 3) << 11 | (p.g >> 3) << 6 | (p.b >> 3) << 1 | p.a >> 7; }
// clang-format on

template <auto pack>
Bytes repack(ByteView rgba)
{
    // The packer's return type sets the output size per pixel, so it must have no padding.
    constexpr std::size_t size = sizeof(pack({}));
    Bytes packed(rgba.size() / 4 * size);
    const std::uint8_t* in = rgba.data();
    for (std::size_t at = 0; at < packed.size(); at += size, in += 4) {
        // Copied bytewise, since the output offset need not be aligned for the packed type.
        const auto pixel = pack({in[0], in[1], in[2], in[3]});
        std::memcpy(packed.data() + at, &pixel, size);
    }
    return packed;
}

/// In the order of the formats' numbers.
constexpr PixelLayout kLayouts[] = {
    {"RGBA8888", 32, GL_RGBA, GL_UNSIGNED_BYTE, nullptr},
    {"RGB888", 24, GL_RGB, GL_UNSIGNED_BYTE, repack<packRGB888>},
    {"RGB565", 16, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, repack<packRGB565>},
    {"A8", 8, GL_ALPHA, GL_UNSIGNED_BYTE, repack<packA8>},
    {"I8", 8, GL_LUMINANCE, GL_UNSIGNED_BYTE, repack<luminance>},
    {"AI88", 16, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, repack<packAI88>},
    {"RGBA4444", 16, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, repack<packRGBA4444>},
    {"RGB5A1", 16, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, repack<packRGB5A1>},
    {"PVRTC4", 4, 0, 0, nullptr},
    {"PVRTC2", 2, 0, 0, nullptr},
};

} // namespace

const PixelLayout* pixelLayout(CCTexture2DPixelFormat format)
{
    // Both bounds are tested before indexing, since the number may be negative.
    return format >= 0 && format < std::ssize(kLayouts) ? &kLayouts[format] : nullptr;
}

} // namespace curtain
