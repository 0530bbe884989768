#pragma once

#include "base/color.h"
#include "base/geometry.h"

namespace curtain {

/// As a duration: the system emits until it is stopped.
inline constexpr float kCCParticleDurationInfinity = -1;
/// As an end size or an end radius: a particle keeps the one that it started with.
inline constexpr float kCCParticleStartSizeEqualToEndSize = -1;
inline constexpr float kCCParticleStartRadiusEqualToEndRadius = -1;

/// A value of which each particle draws its own, up to the variance away on either side.
template <class T>
struct Spread {
    T value{};
    T variance{};
};

/// What an emitter gives its particles at birth. Times are seconds, angles degrees and lengths points.
struct EmitterSettings {
    float duration = 0;
    /// Particles a second.
    float emissionRate = 0;
    Spread<float> life;
    Spread<CCPoint> source;
    Spread<float> angle;
    Spread<float> startSize;
    Spread<float> endSize;
    Spread<float> startSpin;
    Spread<float> endSpin;
    Spread<ccColor4F> startColor;
    Spread<ccColor4F> endColor;

    // Gravity mode: particles are thrown, and then pulled.
    CCPoint gravity;
    Spread<float> speed;
    Spread<float> radialAccel;
    Spread<float> tangentialAccel;
    bool rotationIsDir = false;

    // Radius mode: particles circle the emitter's origin.
    Spread<float> startRadius;
    Spread<float> endRadius;
    Spread<float> rotatePerSecond;
};

} // namespace curtain
