/*
 * Swings the eye of a node's camera along a sphere. `eyeOf` turns the eye into a radius and two
 * angles, `onStart` takes from these the start values that were left open, and `apply` turns start
 * plus change back into x, y and z. Radii are multiples of `CCCamera::getZEye()`, and `create`
 * converts the angles from degrees to radians.
 */
#include "scene/actions/orbit_camera.h"

#include "scene/actions/timing_actions.h"
#include "stage/camera.h"
#include "stage/node.h"

#include <stdexcept>

namespace curtain {

namespace {

CCOrbitCamera::Spherical eyeOf(const CCCamera& camera)
{
    float eyeX = 0, eyeY = 0, eyeZ = 0, centerX = 0, centerY = 0, centerZ = 0;
    camera.getEyeXYZ(&eyeX, &eyeY, &eyeZ);
    camera.getCenterXYZ(&centerX, &centerY, &centerZ);
    const float x = eyeX - centerX;
    const float y = eyeY - centerY;
    const float z = eyeZ - centerZ;

    // A zero length becomes FLT_EPSILON, so that the divisions below do not give NaN: with x = y =
    // 0 the angle is asin(0 / FLT_EPSILON) = 0.
    const auto divisibleRoot = [](float square) { return square == 0 ? FLT_EPSILON : std::sqrt(square); };
    const float distance = divisibleRoot(x * x + y * y + z * z);
    const float angle = std::asin(y / divisibleRoot(x * x + y * y));
    // asin covers only -90 to 90 degrees, so for a negative x the angle is mirrored: x = -1, y = 1
    // gives 45 degrees and becomes 135.
    return {distance / CCCamera::getZEye(), std::acos(z / distance), x < 0 ? kPi - angle : angle};
}

void fillIn(float& value, float fromCamera)
{
    // NaN stands for a value to be taken from the camera. Once filled in it is an ordinary number,
    // so later starts of the same action keep it.
    if (std::isnan(value))
        value = fromCamera;
}

} // namespace

CCOrbitCamera* CCOrbitCamera::create(float duration, float radius, float radiusChange, float angleZ, float angleZChange,
                                     float angleX, float angleXChange)
{
    return makeAutoreleased<CCOrbitCamera>(
        duration, Spherical{radius, degreesToRadians(angleZ), degreesToRadians(angleX)},
        Spherical{radiusChange, degreesToRadians(angleZChange), degreesToRadians(angleXChange)});
}

CCOrbitCamera::CCOrbitCamera(float duration, const Spherical& from, const Spherical& change)
    : Copyable(duration)
    , m_from(from)
    , m_change(change)
{
}

void CCOrbitCamera::sphericalRadius(float* radius, float* zenith, float* azimuth) const
{
    // The angles are read from the target's camera at the time of the call, so there has to be a
    // target.
    if (!getTarget())
        throw std::logic_error("the action is not running on a node.");
    const Spherical eye = eyeOf(*getTarget()->getCamera());
    *radius = eye.radius;
    *zenith = eye.zenith;
    *azimuth = eye.azimuth;
}

CCActionInterval* CCOrbitCamera::reverse() const
{
    // This action and not a copy, so that the way back knows what the way there took from the camera.
    return CCReverseTime::create(const_cast<CCOrbitCamera*>(this));
}

void CCOrbitCamera::onStart(CCNode& target)
{
    const Spherical eye = eyeOf(*target.getCamera());
    fillIn(m_from.radius, eye.radius);
    fillIn(m_from.zenith, eye.zenith);
    fillIn(m_from.azimuth, eye.azimuth);
}

void CCOrbitCamera::apply(CCNode& target, float progress)
{
    // Worked out from the start values and not from the last position, so rounding does not build
    // up. From radius 1 and angles of 0, a zenith change of 90 degrees takes the eye from z =
    // getZEye() to x = getZEye().
    const float distance = (m_from.radius + m_change.radius * progress) * CCCamera::getZEye();
    const float zenith = m_from.zenith + m_change.zenith * progress;
    const float azimuth = m_from.azimuth + m_change.azimuth * progress;
    target.getCamera()->setEyeXYZ(std::sin(zenith) * std::cos(azimuth) * distance,
                                  std::sin(zenith) * std::sin(azimuth) * distance, std::cos(zenith) * distance);
}

} // namespace curtain
