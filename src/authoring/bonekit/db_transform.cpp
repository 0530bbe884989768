/*
 * Converts between transforms in degrees and matrices, by way of helpers that work in radians, and
 * combines two transforms field by field.
 */
#include "authoring/bonekit/db_transform.h"

#include "authoring/armatures/transform_help.h"

#include <cmath>

namespace curtain::boneKit {

DBTransform DBTransform::fromMatrix(const CCAffineTransform& matrix)
{
    Pose pose;
    matrixToData(matrix, pose);
    // The remainder brings 270 degrees to -90.
    const auto degrees = [](float radians) { return std::remainder(radiansToDegrees(radians), 360.f); };
    // The second skew changes sign here and again in toMatrix, so the two conversions must be
    // changed together.
    return {pose.x, pose.y, degrees(pose.skewX), degrees(-pose.skewY), pose.scaleX, pose.scaleY};
}

CCAffineTransform DBTransform::toMatrix() const
{
    return dataToMatrix({x, y, degreesToRadians(skewX), -degreesToRadians(skewY), scaleX, scaleY});
}

DBTransform combine(const DBTransform& a, const DBTransform& b)
{
    return {a.x + b.x, a.y + b.y, a.skewX + b.skewX, a.skewY + b.skewY, a.scaleX * b.scaleX, a.scaleY * b.scaleY};
}

} // namespace curtain::boneKit
