// Where a node is: its transform, the conversions between spaces, and its boxes.

#include "stage/node.h"

#include <optional>

namespace curtain {

namespace {

// Both sides must be above zero: a 100 by 0 box counts as empty.
bool hasArea(const CCSize& size)
{
    return size.width > 0 && size.height > 0;
}

} // namespace

void CCNode::setPosition(const CCPoint& position)
{
    m_position = position;
    markTransformDirty();
}

void CCNode::setScale(float scale)
{
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void CCNode::setScale(float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void CCNode::setScaleX(float scale)
{
    m_scaleX = scale;
    markTransformDirty();
}

void CCNode::setScaleY(float scale)
{
    m_scaleY = scale;
    markTransformDirty();
}

void CCNode::setRotation(float angle)
{
    m_rotationX = m_rotationY = angle;
    markTransformDirty();
}

void CCNode::setRotationX(float angle)
{
    m_rotationX = angle;
    markTransformDirty();
}

void CCNode::setRotationY(float angle)
{
    m_rotationY = angle;
    markTransformDirty();
}

void CCNode::setSkewX(float angle)
{
    m_skewX = angle;
    markTransformDirty();
}

void CCNode::setSkewY(float angle)
{
    m_skewY = angle;
    markTransformDirty();
}

// The extra matrix takes part in one rebuild: nodeToParentTransform clears its flag, so a later
// change of the node rebuilds without it unless it is set again.
void CCNode::setAdditionalTransform(const CCAffineTransform& transform)
{
    m_additionalTransform = transform;
    m_additionalTransformDirty = true;
    markTransformDirty();
}

void CCNode::getPosition(float* x, float* y) const
{
    *x = m_position.x;
    *y = m_position.y;
}

void CCNode::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (std::exchange(m_ignoreAnchorPointForPosition, ignore) != ignore)
        markTransformDirty();
}

void CCNode::setAnchorPoint(const CCPoint& anchor)
{
    // An unchanged value leaves the cached matrices valid.
    if (anchor.equals(m_anchorPoint))
        return;
    m_anchorPoint = anchor;
    updateAnchorPointInPoints();
}

void CCNode::setContentSize(const CCSize& size)
{
    if (size.equals(m_contentSize))
        return;
    m_contentSize = size;
    updateAnchorPointInPoints();
}

// Runs after a change of either factor. A size of 200 by 100 with anchor (0.5, 0.5) gives (100,
// 50).
void CCNode::updateAnchorPointInPoints()
{
    m_anchorPointInPoints = ccpCompMult(CCPoint(m_contentSize), m_anchorPoint);
    markTransformDirty();
}

// A node point passes through these steps in order: minus the anchor, skew, scale, rotation, then
// the move to the origin. The matrix is built from the far end, so the anchor comes last in the
// code.
CCAffineTransform CCNode::computeTransform() const
{
    const CCPoint& anchor = m_anchorPointInPoints;
    // With position (10, 20) and anchor (100, 50), ignoring the anchor gives (110, 70). Once the
    // anchor is subtracted, the corner of an unscaled, unrotated node lands on (10, 20).
    const CCPoint origin = m_ignoreAnchorPointForPosition ? m_position + anchor : m_position;
    CCAffineTransform t{m_scaleX, 0, 0, m_scaleY, origin.x, origin.y};

    if (m_rotationX != 0 || m_rotationY != 0) {
        // Positive angles turn clockwise, hence the minus: 90 degrees sends the x axis to (0, -1).
        // The x axis turns by m_rotationY and the y axis by m_rotationX; unequal angles shear the
        // node.
        const CCPoint xAxis = CCPoint::forAngle(-degreesToRadians(m_rotationY));
        const CCPoint yAxis =
            (m_rotationX == m_rotationY ? xAxis : CCPoint::forAngle(-degreesToRadians(m_rotationX))).getPerp();
        t = {xAxis.x * m_scaleX, xAxis.y * m_scaleX, yAxis.x * m_scaleY, yAxis.y * m_scaleY, origin.x, origin.y};
    }
    if (m_skewX != 0 || m_skewY != 0) {
        // A skew of 45 degrees in X has a tangent of 1, so x shifts by one unit for each unit of
        // y.
        const CCAffineTransform skew{.b = std::tan(degreesToRadians(m_skewY)),
                                     .c = std::tan(degreesToRadians(m_skewX))};
        t = CCAffineTransformConcat(skew, t);
    }
    return anchor == CCPointZero ? t : CCAffineTransformTranslate(t, -anchor.x, -anchor.y);
}

CCAffineTransform CCNode::nodeToParentTransform()
{
    // The flag is cleared as it is read, so repeated calls return the cached matrix until a setter
    // marks it again.
    if (std::exchange(m_transformDirty, false)) {
        m_transform = computeTransform();
        // Joined after the node's own matrix, so it works in the parent's space.
        if (std::exchange(m_additionalTransformDirty, false))
            m_transform = CCAffineTransformConcat(m_transform, m_additionalTransform);
    }
    return m_transform;
}

CCAffineTransform CCNode::parentToNodeTransform()
{
    // Has its own flag, so reading the forward matrix costs no inversion. Going through
    // nodeToParentTransform refreshes a stale matrix first.
    if (std::exchange(m_inverseDirty, false))
        m_inverse = CCAffineTransformInvert(nodeToParentTransform());
    return m_inverse;
}

CCAffineTransform CCNode::nodeToWorldTransform()
{
    CCAffineTransform t = nodeToParentTransform();
    // Goes from the node outwards, the root's own transform included. The product is not cached,
    // so the cost grows with depth.
    for (CCNode* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        t = CCAffineTransformConcat(t, ancestor->nodeToParentTransform());
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform()
{
    return CCAffineTransformInvert(nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint)
{
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint)
{
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint)
{
    // Subtracted after the conversion, as the anchor is in node units. A world point on the anchor
    // gives (0, 0).
    return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}

CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint)
{
    // Added before the conversion, which makes this the reverse of convertToNodeSpaceAR.
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch)
{
    return touch ? convertToNodeSpace(touch->glLocation()) : CCPointZero;
}

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch)
{
    return touch ? convertToNodeSpaceAR(touch->glLocation()) : CCPointZero;
}

// In the parent's space, and without the children. The box stays upright: 100 by 50 turned by 90
// degrees gives 50 by 100.
CCRect CCNode::boundingBox()
{
    return CCRectApplyAffineTransform({CCPointZero, m_contentSize}, nodeToParentTransform());
}

CCRect CCNode::getCascadeBoundingBox()
{
    // A preset box replaces the whole computation. A parent merges it with world boxes, so it has
    // to be in world coordinates.
    if (hasArea(m_cascadeBoundingBox.size))
        return m_cascadeBoundingBox;

    // Starts with no box, because an empty one at (0, 0) would stretch the union to the origin.
    std::optional<CCRect> whole;
    const auto merge = [&](const CCRect& box) {
        if (whole)
            whole->unionWithRect(box);
        else
            whole = box;
    };
    for (CCNode* child : children()) {
        // A hidden child takes its whole subtree out of the box.
        const CCRect box = child->isVisible() ? child->getCascadeBoundingBox() : CCRectZero;
        if (hasArea(box.size))
            merge(box);
    }
    // Taken in world space, to match the boxes that the children answer.
    if (hasArea(m_contentSize))
        merge(CCRectApplyAffineTransform({CCPointZero, m_contentSize}, nodeToWorldTransform()));
    return whole.value_or(CCRectZero);
}

} // namespace curtain
