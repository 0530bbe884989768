#pragma once

// Arithmetic on poses, and their conversion to and from matrices. The arithmetic leaves the colour alone.

#include "authoring/armatures/base_data.h"
#include "base/affine_transform.h"

#include <vector>

namespace curtain {

class CCNode;

CCAffineTransform dataToMatrix(const Pose& data);
void matrixToData(const CCAffineTransform& matrix, Pose& data);

/// Rewrites a pose that is in the same space as the parent. A parent that flattens the plane leaves it as it is.
void relativeToParent(Pose& data, const Pose& parent);

// Component by component, the scales included.
void addData(Pose& target, const Pose& source);
void subtractData(Pose& target, const Pose& source);

/// For keyframe tracks. Angles are not wrapped, so that a key can ask for more than half a turn.
Pose mix(const Pose& from, const Pose& to, float progress);

/// Gives a node the position, rotations, scales, colour and opacity of a pose.
void placeByPose(CCNode& node, const Pose& pose);

/// A collision outline, and where its vertices were last moved to.
struct ColliderBody {
    std::vector<CCPoint> contour;
    std::vector<CCPoint> calculatedVertices;
};

/// The outlines that move along with one bone.
struct CCColliderDetector {
    /// Does nothing unless active.
    void updateColliderVertices(const CCAffineTransform& transform);

    bool active = false;
    std::vector<ColliderBody> bodies;
};

} // namespace curtain
