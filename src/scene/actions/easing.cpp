/*
 * Computes the eased progress with functions that hold no state. The in and out forms of the
 * bounce and back curves share one formula, mirrored as 1 - f(1 - t). Except for sine, the in-out
 * forms double the progress, run the in shape before the middle and the out shape after it, and
 * scale each to half the height.
 */
#include "scene/actions/easing.h"

#include "base/geometry.h"

namespace curtain::easing {

namespace {

// With this value pullBack dips to about -0.1 near t = 0.42 and is back at 0 near t = 0.63.
constexpr float kOvershoot = 1.70158f;

bool isEnd(float t)
{
    return t == 0 || t == 1;
}

/// The swing of a spring that is at -1 when `u` is 0.
float swing(float u, float period)
{
    if (period == 0)
        period = kDefaultPeriod;
    return std::sin((u - period / 4) * kPi * 2 / period);
}

float pullBack(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

} // namespace

float powerIn(float t, float rate)
{
    return std::pow(t, rate);
}

float powerOut(float t, float rate)
{
    return std::pow(t, 1 / rate);
}

float powerInOut(float t, float rate)
{
    const float u = 2 * t;
    return u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate);
}

float exponentialIn(float t)
{
    // Without the case for 0 the curve would start at 2^-10 - 0.001, slightly below 0.
    return t == 0 ? 0 : std::exp2(10 * (t - 1)) - 0.001f;
}

float exponentialOut(float t)
{
    return t == 1 ? 1 : 1 - std::exp2(-10 * t);
}

float exponentialInOut(float t)
{
    const float u = 2 * t;
    return u < 1 ? 0.5f * std::exp2(10 * (u - 1)) : 0.5f * (2 - std::exp2(-10 * (u - 1)));
}

float sineIn(float t)
{
    return 1 - std::cos(t * (kPi / 2));
}

float sineOut(float t)
{
    return std::sin(t * (kPi / 2));
}

float sineInOut(float t)
{
    return -0.5f * (std::cos(t * kPi) - 1);
}

float elasticIn(float t, float period)
{
    const float u = t - 1;
    // At t = 0 the formula would still leave a swing scaled by 2^-10, so the ends are returned as
    // they are.
    return isEnd(t) ? t : -std::exp2(10 * u) * swing(u, period);
}

float elasticOut(float t, float period)
{
    return isEnd(t) ? t : std::exp2(-10 * t) * swing(t, period) + 1;
}

float elasticInOut(float t, float period)
{
    if (isEnd(t))
        return t;
    const float u = 2 * t - 1;
    const float wave = swing(u, period == 0 ? kDefaultPeriod * 1.5f : period);
    return u < 0 ? -0.5f * std::exp2(10 * u) * wave : std::exp2(-10 * u) * wave * 0.5f + 1;
}

float bounceIn(float t)
{
    return 1 - bounceOut(1 - t);
}

float bounceOut(float t)
{
    // The arcs meet at 1: 7.5625 is 2.75 squared, so at t = 1 / 2.75 the first gives 1 and the
    // second 0.25 + 0.75.
    const auto arc = [t](float middle, float lowest) { return 7.5625f * (t - middle) * (t - middle) + lowest; };
    if (t < 1 / 2.75)
        return arc(0, 0);
    if (t < 2 / 2.75)
        return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5 / 2.75)
        return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float bounceInOut(float t)
{
    return t < 0.5f ? bounceIn(2 * t) * 0.5f : bounceOut(2 * t - 1) * 0.5f + 0.5f;
}

float backIn(float t)
{
    return pullBack(t, kOvershoot);
}

float backOut(float t)
{
    return 1 - backIn(1 - t);
}

float backInOut(float t)
{
    constexpr float overshoot = kOvershoot * 1.525f;
    const float u = 2 * t;
    return u < 1 ? pullBack(u, overshoot) * 0.5f : 1 - pullBack(2 - u, overshoot) * 0.5f;
}

} // namespace curtain::easing
