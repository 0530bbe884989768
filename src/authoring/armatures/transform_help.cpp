/*
 * Turns bone poses into matrices and back, and adds, subtracts and blends them. The component-wise
 * functions share one list of members that leaves out the colour, which mix therefore blends
 * separately.
 */
#include "authoring/armatures/transform_help.h"

#include "authoring/keyframes/keyframes.h"
#include "stage/node.h"

namespace curtain {

namespace {

constexpr float Pose::*kComponents[] = {&Pose::x, &Pose::y, &Pose::skewX, &Pose::skewY, &Pose::scaleX, &Pose::scaleY};

} // namespace

CCAffineTransform dataToMatrix(const Pose& data)
{
    const double skewX = data.skewX;
    const double skewY = data.skewY;
    return {static_cast<float>(data.scaleX * std::cos(skewY)),
            static_cast<float>(data.scaleX * std::sin(skewY)),
            static_cast<float>(data.scaleY * std::sin(skewX)),
            static_cast<float>(data.scaleY * std::cos(skewX)),
            data.x,
            data.y};
}

void matrixToData(const CCAffineTransform& matrix, Pose& data)
{
    const CCPoint xAxis(matrix.a, matrix.b);
    const CCPoint yAxis(matrix.c, matrix.d);
    // A skewX of 0 leaves the y axis at an angle of pi / 2, hence the difference. Lengths are not
    // negative, so a scaleX of -1 with a skewY of 0 comes back as 1 with pi: the same matrix from
    // another pose.
    data.skewX = kPi / 2 - yAxis.getAngle();
    data.skewY = xAxis.getAngle();
    data.scaleX = xAxis.getLength();
    data.scaleY = yAxis.getLength();
    data.x = matrix.tx;
    data.y = matrix.ty;
}

void relativeToParent(Pose& data, const Pose& parent)
{
    Pose relative = data;
    // The copy keeps the colour. With unrotated, unscaled poses, an x of 30 under a parent at 10
    // becomes 20; a parent scale of 2 makes it 10.
    matrixToData(CCAffineTransformConcat(dataToMatrix(data), CCAffineTransformInvert(dataToMatrix(parent))), relative);
    if (std::ranges::all_of(kComponents, [&](auto component) { return std::isfinite(relative.*component); }))
        data = relative;
}

void addData(Pose& target, const Pose& source)
{
    // Scales of 1 and 1 add up to 2, so a source that should leave the scale alone needs 0 there.
    for (const auto component : kComponents)
        target.*component += source.*component;
}

void subtractData(Pose& target, const Pose& source)
{
    for (const auto component : kComponents)
        target.*component -= source.*component;
}

Pose mix(const Pose& from, const Pose& to, float progress)
{
    Pose between;
    for (const auto component : kComponents)
        between.*component = keyframes::mix(from.*component, to.*component, progress);
    between.color = keyframes::mix(from.color, to.color, progress);
    return between;
}

void placeByPose(CCNode& node, const Pose& pose)
{
    node.setPosition(pose.x, pose.y);
    node.setRotationX(radiansToDegrees(pose.skewX));
    // Only this angle changes sign: a plain rotation has opposite skews, and both node rotations
    // must then agree.
    node.setRotationY(radiansToDegrees(-pose.skewY));
    node.setScale(pose.scaleX, pose.scaleY);
    node.setColor({pose.color.r, pose.color.g, pose.color.b});
    node.setOpacity(pose.color.a);
}

void CCColliderDetector::updateColliderVertices(const CCAffineTransform& transform)
{
    if (!active)
        return;
    for (ColliderBody& body : bodies) {
        // Starts again from the contour, so that successive transforms do not build up.
        body.calculatedVertices.clear();
        for (const CCPoint& vertex : body.contour)
            body.calculatedVertices.push_back(CCPointApplyAffineTransform(vertex, transform));
    }
}

} // namespace curtain
