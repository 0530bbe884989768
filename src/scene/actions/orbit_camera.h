#pragma once

#include "stage/action.h"

namespace curtain {

/// The base of the actions that move their target's camera.
class CCActionCamera : public CCActionInterval {
protected:
    using CCActionInterval::CCActionInterval;
};

/// Moves the eye of its target's camera over a sphere, and leaves it where it ends.
class CCOrbitCamera : public Copyable<CCOrbitCamera, CCActionCamera> {
public:
    /// A place on the sphere. The radius counts in eye distances of a fresh camera.
    struct Spherical {
        float radius;
        /// The angle from the z axis.
        float zenith;
        /// The angle around the z axis, from the x axis.
        float azimuth;
    };

    /// Angles are degrees. A radius or an angle that is NaN is taken from the camera at the first start.
    static CCOrbitCamera* create(float duration, float radius, float radiusChange, float angleZ, float angleZChange,
                                 float angleX, float angleXChange);

    CCOrbitCamera(float duration, const Spherical& from, const Spherical& change);

    /// Where the eye of the target's camera is, with the angles in radians. Throws std::logic_error without a target.
    void sphericalRadius(float* radius, float* zenith, float* azimuth) const;

    CCActionInterval* reverse() const override;

private:
    void onStart(CCNode& target) override;
    void apply(CCNode& target, float progress) override;

    // In radians.
    Spherical m_from;
    Spherical m_change;
};

} // namespace curtain
