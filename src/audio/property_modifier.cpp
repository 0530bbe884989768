/*
 * Works out the faded value from the given time alone and passes it to the target, so no earlier
 * call affects the result.
 */
#include "audio/property_modifier.h"

#include <cmath>

namespace curtain {

float CDFloatInterpolator::interpolate(float t) const
{
    // The exponential curves would reach only about 0.999 of the distance at t = 1.
    if (t >= 1)
        return end;
    const float distance = end - start;
    switch (interpolationType) {
    case CDInterpolationType::linear:
        return start + distance * t;
    case CDInterpolationType::sCurve:
        return start + distance * t * t * (3 - 2 * t);
    case CDInterpolationType::exponential:
        if (end > start)
            return t == 0 ? start : start + distance * (std::exp2(10 * (t - 1)) - 0.001f);
        return start + distance * (1 - std::exp2(-10 * t));
    }
    return 0;
}

void CDPropertyModifier::modify(float t)
{
    setTargetProperty(m_interpolator.interpolate(t));
    if (t >= 1 && m_stopTargetWhenComplete)
        stopTarget();
}

} // namespace curtain
