#pragma once

// The engine's random numbers. They come from the C library's generator, one draw a call, because the scripts'
// math.random uses it too: seeding on either side has to decide the sequence of both.

#include <cstdlib>

namespace curtain {

inline void seedRandom(unsigned seed)
{
    std::srand(seed);
}

/// From 0 to bound - 1, and 0 for a bound of 0.
inline unsigned randomBelow(unsigned bound)
{
    const auto draw = static_cast<unsigned>(std::rand());
    return bound == 0 ? 0 : draw % bound;
}

/// From 0 to 1, both included.
inline float randomUnit()
{
    return static_cast<float>(std::rand()) * 0x1p-31f;
}

/// From -1 to 1, both included.
inline float randomSpread()
{
    return 2 * randomUnit() - 1;
}

/// An index into `count` things, scaled from the draw where randomBelow takes its remainder.
inline unsigned randomIndex(unsigned count)
{
    const auto index = static_cast<unsigned long long>(static_cast<float>(count) * randomUnit());
    return index < count ? static_cast<unsigned>(index) : 0;
}

} // namespace curtain
