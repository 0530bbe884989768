#pragma once

#include "base/saturate.h"

#include <cstdint>

namespace curtain {

struct ccColor3B {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const ccColor3B&) const = default;
};

struct ccColor4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ccColor4B&) const = default;
};

/// Components are nominally 0 to 1.
struct ccColor4F {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ccColor4F&) const = default;
};

inline constexpr ccColor3B ccWHITE{255, 255, 255};
inline constexpr ccColor3B ccBLACK{0, 0, 0};

constexpr ccColor3B ccc3(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return {r, g, b};
}

constexpr ccColor4B ccc4(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    return {r, g, b, a};
}

constexpr ccColor4F ccc4f(float r, float g, float b, float a)
{
    return {r, g, b, a};
}

constexpr ccColor4F ccc4FFromccc4B(const ccColor4B& color)
{
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

constexpr ccColor4F ccc4FFromccc3B(const ccColor3B& color)
{
    return ccc4FFromccc4B({color.r, color.g, color.b, 255});
}

/// Does not clamp: a component above 1 keeps the low 8 bits of its product.
constexpr ccColor4B ccc4BFromccc4F(const ccColor4F& color)
{
    const auto byte = [](float component) { return static_cast<std::uint8_t>(saturate(component * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace curtain
