/*
 * Keeps eye, centre and up vector, and works out the view matrix from them only when `locate`
 * finds them changed.
 */
#include "stage/camera.h"

#include "gfx/matrix_stack.h"

#include <utility>

namespace curtain {

bool CCCamera::init()
{
    restore();
    return true;
}

void CCCamera::restore()
{
    // Not quite at the centre, because a view needs a direction to look in.
    m_eye = {0, 0, getZEye()};
    m_center = {};
    m_up = {0, 1, 0};
    m_lookAt = {};
    m_dirty = false;
}

void CCCamera::locate()
{
    if (std::exchange(m_dirty, false))
        m_lookAt = mat4LookAt(m_eye, m_center, m_up);
    matrixStackMultiply(m_lookAt);
}

void CCCamera::set(Vec3& vector, const Vec3& value)
{
    vector = value;
    m_dirty = true;
}

void CCCamera::get(const Vec3& vector, float* x, float* y, float* z)
{
    *x = vector.x;
    *y = vector.y;
    *z = vector.z;
}

} // namespace curtain
