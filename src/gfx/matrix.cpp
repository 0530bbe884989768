/*
 * Converts the engine's matrices to glm and back for multiplying, inverting and projecting, except
 * that the perspective is written out by hand.
 */
#include "gfx/matrix.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <bit>

namespace curtain {

namespace {

/// The projections have always been made with this short form of pi / 180.
constexpr float kRadiansPerDegree = 0.017453f;

glm::mat4 toGlm(const Mat4& matrix)
{
    // Both types hold 16 floats in column-major order, so the bits carry over without transposing.
    return std::bit_cast<glm::mat4>(matrix);
}

glm::vec3 toGlm(const Vec3& vector)
{
    return {vector.x, vector.y, vector.z};
}

Mat4 fromGlm(const glm::mat4& matrix)
{
    return std::bit_cast<Mat4>(matrix);
}

} // namespace

Mat4 mat4Multiply(const Mat4& a, const Mat4& b)
{
    return fromGlm(toGlm(a) * toGlm(b));
}

std::optional<Mat4> mat4Inverse(const Mat4& matrix)
{
    // In double precision: a perspective whose near plane is this close cancels most of a float's digits.
    const glm::dmat4 precise(toGlm(matrix));
    // Only a determinant of exactly 0 counts as singular; a nearly singular matrix is still
    // inverted.
    if (glm::determinant(precise) == 0)
        return std::nullopt;
    return fromGlm(glm::mat4(glm::inverse(precise)));
}

Mat4 mat4Orthographic(float left, float right, float bottom, float top, float near, float far)
{
    return fromGlm(glm::ortho(left, right, bottom, top, near, far));
}

std::optional<Mat4> mat4Perspective(float fieldOfView, float aspect, float near, float far)
{
    const float slope = std::tan(fieldOfView / 2 * kRadiansPerDegree);
    // Each of these would make a divisor below zero.
    if (aspect == 0 || far == near || slope == 0)
        return std::nullopt;
    // With near 1 and far 3 the depth terms are -2 and -3. A point at z = -1 gets -1 / 1 = -1, and
    // one at z = -3 gets 3 / 3 = 1, the two ends of GL's depth range.
    const float depth = far - near;
    // clang-format off
    return Mat4{{1 / (slope * aspect), 0, 0, 0,
                 0, 1 / slope, 0, 0,
                 0, 0, -(far + near) / depth, -1,
                 0, 0, -2 * near * far / depth, 0}};
    // clang-format on
}

Mat4 mat4LookAt(const Vec3& eye, const Vec3& centre, const Vec3& up)
{
    return fromGlm(glm::lookAt(toGlm(eye), toGlm(centre), toGlm(up)));
}

Vec3 vec3TransformCoord(const Vec3& point, const Mat4& matrix)
{
    // The fourth component of 1 lets the translation take effect.
    const glm::vec4 mapped = toGlm(matrix) * glm::vec4(toGlm(point), 1);
    return {mapped.x / mapped.w, mapped.y / mapped.w, mapped.z / mapped.w};
}

} // namespace curtain
