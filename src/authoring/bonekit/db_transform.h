#pragma once

#include "base/affine_transform.h"

namespace curtain::boneKit {

/// Where a part is, in a node's terms: the skews are its two rotations, in degrees and clockwise.
struct DBTransform {
    float x = 0, y = 0;
    float skewX = 0, skewY = 0;
    float scaleX = 1, scaleY = 1;

    /// The skews come out between -180 and 180, and the scales positive.
    static DBTransform fromMatrix(const CCAffineTransform& matrix);
    CCAffineTransform toMatrix() const;

    float getRotation() const { return skewX; }
    void setRotation(float angle) { skewX = skewY = angle; }
};

/// Positions and skews add, and scales multiply.
DBTransform combine(const DBTransform& a, const DBTransform& b);

} // namespace curtain::boneKit
