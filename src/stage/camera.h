#pragma once

#include "base/object.h"
#include "gfx/matrix.h"

#include <cfloat>

namespace curtain {

/// A point of view on one node, applied around its anchor point after the node's own transform.
class CCCamera : public CCObject {
public:
    /// How far the eye of a fresh camera is from its centre.
    static float getZEye() { return FLT_EPSILON; }

    CCCamera() { restore(); }
    bool init();

    /// Back to the camera that changes nothing.
    void restore();

    void setEyeXYZ(float x, float y, float z) { set(m_eye, {x, y, z}); }
    void setCenterXYZ(float x, float y, float z) { set(m_center, {x, y, z}); }
    void setUpXYZ(float x, float y, float z) { set(m_up, {x, y, z}); }
    void getEyeXYZ(float* x, float* y, float* z) const { get(m_eye, x, y, z); }
    void getCenterXYZ(float* x, float* y, float* z) const { get(m_center, x, y, z); }
    void getUpXYZ(float* x, float* y, float* z) const { get(m_up, x, y, z); }

    /// Whether the view has changed since the last `locate`.
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }

    /// Multiplies the view onto the current matrix.
    void locate();

private:
    void set(Vec3& vector, const Vec3& value);
    static void get(const Vec3& vector, float* x, float* y, float* z);

    Vec3 m_eye;
    Vec3 m_center;
    Vec3 m_up;
    bool m_dirty = false;
    Mat4 m_lookAt;
};

} // namespace curtain
