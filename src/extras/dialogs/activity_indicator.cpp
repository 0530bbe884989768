/*
 * Draws the spokes once, each fainter than the one before, and at each visit only turns the node
 * by whole spokes.
 */
#include "extras/dialogs/activity_indicator.h"

#include "platform/run_loop.h"
#include "scene/drawing/draw_node.h"

#include <numbers>

namespace curtain {

namespace {

constexpr int kSpokes = 12;

} // namespace

ActivityIndicator::ActivityIndicator()
{
    CCDrawNode* wheel = CCDrawNode::create();
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const float share = static_cast<float>(spoke) / kSpokes;
        const CCPoint direction = ccpForAngle(share * 2 * std::numbers::pi_v<float>);
        // Opacity falls from 1 at the first spoke to 0.3125 at the last.
        wheel->drawSegment(direction * 9, direction * 17, 1.5f, {1, 1, 1, 1 - 0.75f * share});
    }
    addChild(wheel);
}

void ActivityIndicator::visit()
{
    // The remainder is taken in integers, before float could lose steps: 27 steps leave 3, hence
    // 90 degrees.
    const auto steps = static_cast<std::int64_t>(platform::monotonicTime().count() * kSpokes);
    setRotation(static_cast<float>(steps % kSpokes) * 360 / kSpokes);
    Dialog::visit();
}

} // namespace curtain
