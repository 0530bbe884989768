/*
 * Finds easing curves by name or number in one table, whose indexes are the values of Ease, and
 * does the arithmetic around them: seconds to frames, and blends of colour channels. Progress may
 * leave the range from 0 to 1 under a curve that overshoots, so the channel blends saturate.
 */
#include "authoring/keyframes/keyframes.h"

#include "scene/actions/easing.h"

#include <cmath>

namespace curtain::keyframes {

namespace {

using namespace easing;

// Fixes the second argument of a curve at compile time, so that the table can hold plain functions
// of one float.
template <float (*Curve)(float, float), int Parameter>
float with(float t)
{
    return Curve(t, Parameter);
}

/// The mirror image of the in-curve, which the actions' power-out curve is not.
float mirroredPower(float t, float rate)
{
    return 1 - powerIn(1 - t, rate);
}

struct Curve {
    std::string_view name;
    float (*map)(float);
};

/// In the order of the enumeration. An elastic period of 0 is the default.
constexpr Curve kCurves[] = {
    {"linear", [](float t) { return t; }},
    {"sineIn", sineIn},
    {"sineOut", sineOut},
    {"sineInOut", sineInOut},
    {"quadIn", with<powerIn, 2>},
    {"quadOut", with<mirroredPower, 2>},
    {"quadInOut", with<powerInOut, 2>},
    {"cubicIn", with<powerIn, 3>},
    {"cubicOut", with<mirroredPower, 3>},
    {"cubicInOut", with<powerInOut, 3>},
    {"exponentialIn", exponentialIn},
    {"exponentialOut", exponentialOut},
    {"exponentialInOut", exponentialInOut},
    {"elasticIn", with<elasticIn, 0>},
    {"elasticOut", with<elasticOut, 0>},
    {"elasticInOut", with<elasticInOut, 0>},
    {"backIn", backIn},
    {"backOut", backOut},
    {"backInOut", backInOut},
    {"bounceIn", bounceIn},
    {"bounceOut", bounceOut},
    {"bounceInOut", bounceInOut},
    {"hold", [](float) { return 0.f; }},
};
// Catches an entry too many or too few, but not two that are swapped.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::Hold) + 1);

} // namespace

std::optional<Ease> easeNamed(std::string_view name)
{
    const Curve* found = std::ranges::find(kCurves, name, &Curve::name);
    if (found == std::end(kCurves))
        return std::nullopt;
    // The distance from the start of the table is the enumerator: "quadIn" is at index 4, which is
    // Ease::QuadIn.
    return static_cast<Ease>(found - kCurves);
}

float ease(Ease curve, float progress)
{
    // A negative number from a script becomes a huge index here, fails the range check below and
    // so counts as linear.
    const auto index = static_cast<std::size_t>(curve);
    return progress != 0 && index < std::size(kCurves) ? kCurves[index].map(progress) : progress;
}

double framesIn(double seconds, double framesPerSecond)
{
    constexpr double kMostFrames = 1e9;
    const double frames = seconds * framesPerSecond;
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(frames > 0))
        return 0;
    // Infinity ends here too, which keeps the result finite.
    if (frames > kMostFrames)
        return kMostFrames;
    const double whole = std::round(frames);
    // The tolerance grows with the count. A float's 0.1 seconds at 60 frames per second comes to
    // about 6.00000009, within 0.000006 of a whole, and gives 6; 6.5 stays as it is.
    return std::abs(frames - whole) <= frames * 1e-6 ? whole : frames;
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress)
{
    // The casts choose the float overload; without them this one would call itself. From 200 to
    // 250 at a progress of 1.2 the blend is 260, which is stored as 255.
    return saturate<std::uint8_t>(std::round(mix(static_cast<float>(from), static_cast<float>(to), progress)));
}

// Each channel stops at its own limit, so an overshoot can change the hue.
ccColor4B mix(const ccColor4B& from, const ccColor4B& to, float progress)
{
    return {mix(from.r, to.r, progress), mix(from.g, to.g, progress), mix(from.b, to.b, progress),
            mix(from.a, to.a, progress)};
}

} // namespace curtain::keyframes
