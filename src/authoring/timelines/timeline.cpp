/*
 * Moves one property of one node along a list of frames. show finds the frames around a time, and
 * either blends them or applies the earlier one. advanceTo also collects the event frames passed
 * since the last position; stepToFrame hands these to the action, while gotoFrame only resets the
 * position.
 */
#include "authoring/timelines/timeline.h"

#include "authoring/timelines/action_timeline.h"
#include "stage/node.h"
#include "ui/widgets/json_value.h"

#include <ranges>

namespace curtain {

namespace {

/// Scripts can put anything into the array of frames.
int indexOf(const CCObject* member)
{
    // An object that is no frame counts as index 0.
    const auto* frame = dynamic_cast<const Frame*>(member);
    return frame ? frame->getFrameIndex() : 0;
}

} // namespace

Ref<Timeline> Timeline::read(const FrameProperty& property, const ui::JsonValue& keys)
{
    std::vector<Ref<Frame>> frames;
    for (const ui::JsonValue& key : keys.items())
        frames.push_back(Frame::read(property, key));
    // Keys with the same index keep their order in the file.
    std::ranges::stable_sort(frames, {}, [](const Ref<Frame>& frame) { return frame->getFrameIndex(); });

    const auto timeline = makeRef<Timeline>();
    for (Frame* frame : frames)
        timeline->addFrame(frame);
    return timeline;
}

bool Timeline::init()
{
    m_frames->removeAllObjects();
    return true;
}

Timeline* Timeline::clone() const
{
    Timeline* copy = create();
    copy->m_actionTag = m_actionTag;
    for (const CCObject* member : *m_frames)
        copy->addFrame(copyOf(dynamic_cast<const Frame*>(member)));
    return copy;
}

int Timeline::lastFrameIndex() const
{
    return indexOf(m_frames->lastObject());
}

void Timeline::setNode(CCNode* node)
{
    m_node = node;
    // Without this, a new node would not be given the value of a frame that the old node already
    // had.
    m_held = nullptr;
}

void Timeline::setActionTimeline(ActionTimeline* action)
{
    m_action = action;
}

keyframes::Span Timeline::locate(double frame) const
{
    return keyframes::locate(std::ranges::subrange(m_frames->begin(), m_frames->end()), frame, indexOf);
}

void Timeline::show(double frame)
{
    const Ref<CCNode> node = m_node.get();
    const keyframes::Span span = locate(frame);
    const Frame* from = frameAt(span.from);
    const Frame* to = frameAt(span.to);
    if (!node || !from)
        return;
    if (to && to != from && from->tweensTo(*to)) {
        // The node now has a blended value, so the next frame that applies as it stands must be
        // set afresh.
        m_held = nullptr;
        from->applyBetween(*node, *to, span.progress);
    } else if (m_held != from) {
        m_held = from;
        from->apply(*node);
    }
}

void Timeline::gotoFrame(int frameIndex)
{
    skipEventsBefore(frameIndex);
    // Forgetting the held frame makes show apply it again, even if the node was changed meanwhile.
    m_held = nullptr;
    show(frameIndex);
}

void Timeline::advanceTo(double frame, std::vector<Ref<Frame>>& events)
{
    // Events count when they lie after the old position and no later than the new one. After
    // gotoFrame(12) the position is 11.5, so a step to 14 collects events at 12 and 14, and the
    // next step collects neither again.
    const double after = std::exchange(m_passed, frame);
    const std::size_t last = locate(frame).from;
    for (std::size_t position = locate(after).from; position <= last; ++position) {
        Frame* passed = frameAt(position);
        if (passed && passed->isEvent() && passed->getFrameIndex() > after && passed->getFrameIndex() <= frame)
            events.emplace_back(passed);
    }
    show(frame);
}

void Timeline::stepToFrame(int frameIndex)
{
    std::vector<Ref<Frame>> events;
    advanceTo(frameIndex, events);
    if (const Ref<ActionTimeline> action = m_action.get())
        action->raiseEvents(events);
}

} // namespace curtain
