/*
 * Turns the description of one node's changes into timelines and shows them at a time given in
 * seconds. frameAt converts that time into frames, which updateToTime shows and isDoneAt compares
 * with the last frame of each timeline.
 */
#include "authoring/scenes/action_node.h"

#include "authoring/timelines/action_tags.h"
#include "ui/widgets/json_value.h"

namespace curtain {

namespace {

/// The key in the file, and the property of a timeline that it stands for.
constexpr std::pair<std::string_view, std::string_view> kChanges[] = {
    {"move", "position"}, {"scale", "scale"}, {"rotate", "rotation"}, {"fade", "opacity"}, {"tint", "color"},
};

} // namespace

void ActionNode::initWithDictionary(const ui::JsonValue& json, CCNode* root)
{
    const int tag = json["actionTag"].as<int>();
    // An unknown tag gives null here, and the timelines are then read all the same, but without a
    // node.
    CCNode* node = root ? nodesByActionTag(*root)[tag] : nullptr;
    m_timelines.clear();
    for (const auto& [key, property] : kChanges) {
        if (const std::optional<ui::JsonValue> keys = json.find(key))
            m_timelines.emplace_back(Timeline::read(*FrameProperty::named(property), *keys))->setNode(node);
    }
}

/// With no time for a frame, every action is over at once.
double ActionNode::frameAt(float seconds) const
{
    // A unit time of 0.1 makes about 10 frames a second, so 0.25 seconds is about frame 2.5.
    return m_unitTime > 0 ? keyframes::framesIn(seconds, 1.0 / m_unitTime) : std::numeric_limits<double>::infinity();
}

void ActionNode::updateToTime(float seconds)
{
    for (Timeline* timeline : m_timelines)
        timeline->show(frameAt(seconds));
}

void ActionNode::restart()
{
    // Setting the same node again is what makes a timeline forget its last value.
    for (Timeline* timeline : m_timelines)
        timeline->setNode(timeline->getNode());
}

bool ActionNode::isDoneAt(float seconds) const
{
    // Without timelines this is true at once, while hasNode is false.
    return std::ranges::all_of(
        m_timelines, [&](const Timeline* timeline) { return frameAt(seconds) >= timeline->lastFrameIndex(); });
}

bool ActionNode::hasNode() const
{
    return std::ranges::any_of(m_timelines, [](const Timeline* timeline) { return timeline->getNode() != nullptr; });
}

} // namespace curtain
