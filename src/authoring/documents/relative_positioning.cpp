/*
 * Turns the lengths of a document into absolute ones, choosing a formula by the type that comes
 * with each. Results count from the container's bottom left corner, so a position given from
 * another corner is subtracted from the width, the height or both. The types that multiply ignore
 * the container and read documentResolutionScale at the time of the call, so a later change of it
 * does not reach results already given.
 */
#include "authoring/documents/relative_positioning.h"

#include "base/log.h"
#include "base/saturate.h"

namespace curtain {

namespace {

/// In whole points.
float percentOf(float length, float percent)
{
    return static_cast<float>(saturate(length * percent / 100));
}

} // namespace

// In a container of 200 by 100, the point (30, 10) becomes (30, 90) from TopLeft and (170, 90)
// from TopRight.
CCPoint positionFor(const CCPoint& point, PositionType type, const CCSize& container)
{
    switch (type) {
    case PositionType::BottomLeft:
        return point;
    case PositionType::TopLeft:
        return {point.x, container.height - point.y};
    case PositionType::TopRight:
        return {container.width - point.x, container.height - point.y};
    case PositionType::BottomRight:
        return {container.width - point.x, point.y};
    case PositionType::Percent:
        return {percentOf(container.width, point.x), percentOf(container.height, point.y)};
    case PositionType::MultiplyResolution:
        return point * documentResolutionScale;
    }
    // Each case returns, so only a number outside the enumeration gets here.
    return CCPointZero;
}

// Inset takes the size off once, not once per side: 30 by 10 in a container of 200 by 100 leaves
// 170 by 90. An inset larger than the container gives a negative size.
CCSize sizeFor(const CCSize& size, SizeType type, const CCSize& container)
{
    switch (type) {
    case SizeType::Absolute:
        return size;
    case SizeType::Percent:
        return {percentOf(container.width, size.width), percentOf(container.height, size.height)};
    case SizeType::Inset:
        return {container.width - size.width, container.height - size.height};
    case SizeType::HorizontalPercent:
        return {percentOf(container.width, size.width), size.height};
    case SizeType::VerticalPercent:
        return {size.width, percentOf(container.height, size.height)};
    case SizeType::MultiplyResolution:
        return size * documentResolutionScale;
    }
    CCEngineLog("Unknown CCB type.");
    return size;
}

float scaleFor(float value, ScaleType type)
{
    return type == ScaleType::MultiplyResolution ? value * documentResolutionScale : value;
}

} // namespace curtain
