#pragma once

// The little 3D maths that the engine needs.

#include "base/affine_transform.h"

#include <optional>

namespace curtain {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

/// Column-major, as GL has it: elements 12, 13 and 14 are the translation. The default is the identity.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool operator==(const Mat4&) const = default;
};

/// `b` is applied to a point first.
Mat4 mat4Multiply(const Mat4& a, const Mat4& b);

/// Empty for a singular matrix.
std::optional<Mat4> mat4Inverse(const Mat4& matrix);

constexpr Mat4 mat4FromAffine(const CCAffineTransform& t, float z = 0)
{
    return {{t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, z, 1}};
}

constexpr Mat4 mat4Translation(float x, float y, float z)
{
    return mat4FromAffine({.tx = x, .ty = y}, z);
}

Mat4 mat4Orthographic(float left, float right, float bottom, float top, float near, float far);

/// The field of view is vertical, in degrees. Empty when it, the aspect or the depth range is zero.
std::optional<Mat4> mat4Perspective(float fieldOfView, float aspect, float near, float far);

Mat4 mat4LookAt(const Vec3& eye, const Vec3& centre, const Vec3& up);

/// The point mapped by the matrix, and divided by its w.
Vec3 vec3TransformCoord(const Vec3& point, const Mat4& matrix);

} // namespace curtain
