/*
 * Moves the camera's eye along a straight line while letting other movers act on it too. Every
 * frame compares the eye with the position written last, shifts the start by the difference, and
 * writes start plus travel times progress.
 */
#include "bindings/toolkit/camera_eye_action.h"

#include "stage/camera.h"
#include "stage/node.h"

namespace curtain {

namespace {

Vec3 eyeOf(CCNode& node)
{
    Vec3 eye;
    node.getCamera()->getEyeXYZ(&eye.x, &eye.y, &eye.z);
    return eye;
}

Vec3 moved(const Vec3& point, const Vec3& step, float times = 1)
{
    return {point.x + step.x * times, point.y + step.y * times, point.z + step.z * times};
}

} // namespace

CCCameraEyeAction* CCCameraEyeAction::create(bool relative, const Vec3& offset, float duration)
{
    return makeAutoreleased<CCCameraEyeAction>(relative, offset, duration);
}

CCCameraEyeAction::CCCameraEyeAction(bool relative, const Vec3& offset, float duration)
    : CCActionInterval(duration)
    , m_relative(relative)
    , m_offset(offset)
{
}

void CCCameraEyeAction::setStart(float x, float y, float z)
{
    m_givenStart = m_start = {x, y, z};
}

void CCCameraEyeAction::onStart(CCNode& target)
{
    // This must be the real eye even when a start was given. Otherwise the first drift would
    // cancel the given start.
    m_previous = eyeOf(target);
    m_start = m_givenStart.value_or(m_previous);
    m_travel = m_relative ? m_offset : moved(m_offset, m_previous);
}

void CCCameraEyeAction::apply(CCNode& target, float progress)
{
    // If the last frame wrote x = 10 and the eye is now at 13, the drift is 3 and the start moves
    // by 3 too.
    const Vec3 drift = moved(eyeOf(target), m_previous, -1);
    m_start = moved(m_start, drift);
    m_previous = moved(m_start, m_travel, progress);
    target.getCamera()->setEyeXYZ(m_previous.x, m_previous.y, m_previous.z);
}

} // namespace curtain
