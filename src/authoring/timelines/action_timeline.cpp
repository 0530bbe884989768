/*
 * Plays timelines along one frame counter. read builds them from JSON, onStart binds them to nodes
 * by action tag, and the goto functions set the range and jump into it. Each step adds its time to
 * m_time, moves the timelines to the whole frame m_currentFrame, settles looping or stopping, and
 * raises the collected events last.
 */
#include "authoring/timelines/action_timeline.h"

#include "authoring/keyframes/key_json.h"
#include "authoring/timelines/action_tags.h"

namespace curtain {

Ref<ActionTimeline> ActionTimeline::read(const ui::JsonValue& json)
{
    const auto action = makeRef<ActionTimeline>();
    action->setDuration(keyframes::readFrames(json["duration"]));
    action->setTimeSpeed(json.get("timeSpeed", 1.f));
    for (const ui::JsonValue& node : json["timelines"].items()) {
        // Each entry has one tag and any number of properties, and every property becomes a
        // timeline with that tag. A missing tag counts as 0.
        const int tag = node.get("actionTag", 0);
        for (const ui::JsonValue& keys : node.members()) {
            if (keys.key() == "actionTag")
                continue;
            const FrameProperty* property = FrameProperty::named(keys.key());
            if (!property)
                keys.fail("is nothing that a timeline can change");
            const Ref<Timeline> timeline = Timeline::read(*property, keys);
            timeline->setActionTag(tag);
            action->addTimeline(timeline);
        }
    }
    return action;
}

bool ActionTimeline::init()
{
    // Goes through removeTimeline so that each timeline also loses its pointer to this action.
    while (!m_timelines.empty())
        removeTimeline(m_timelines.front());
    return true;
}

CCObject* ActionTimeline::copyInto() const
{
    // The range, the position, the playing state and the callback are not copied, so a clone
    // stands still until it is told to play.
    auto copy = makeRef<ActionTimeline>();
    copy->setTag(getTag());
    copy->m_duration = m_duration;
    copy->m_timeSpeed = m_timeSpeed;
    for (const Timeline* timeline : m_timelines)
        copy->addTimeline(timeline->clone());
    return copy.detach();
}

void ActionTimeline::addTimeline(Timeline* timeline)
{
    // A timeline that was in the list twice would be advanced twice in each step.
    if (!timeline || std::ranges::count(m_timelines, timeline, &Ref<Timeline>::get) > 0)
        return;
    m_timelines.emplace_back(timeline);
    timeline->setActionTimeline(this);
}

void ActionTimeline::removeTimeline(Timeline* timeline)
{
    // Erasing may drop the last reference, and the timeline is still needed afterwards.
    const Ref<Timeline> held = timeline;
    if (std::erase(m_timelines, timeline) > 0)
        timeline->setActionTimeline(nullptr);
}

void ActionTimeline::onStart(CCNode& target)
{
    const std::map<int, CCNode*> nodes = nodesByActionTag(target);
    for (Timeline* timeline : m_timelines) {
        if (const auto found = nodes.find(timeline->getActionTag()); found != nodes.end())
            timeline->setNode(found->second);
    }
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, m_duration, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop)
{
    m_startFrame = startIndex;
    m_endFrame = endIndex;
    m_loop = loop;
    m_playing = true;
    gotoFrame(currentFrameIndex);
}

void ActionTimeline::gotoFrameAndPause(int startIndex)
{
    // The end frame keeps its earlier value, and resume plays on towards that.
    m_startFrame = startIndex;
    m_playing = false;
    gotoFrame(startIndex);
}

void ActionTimeline::gotoFrame(int frameIndex)
{
    m_time = m_currentFrame = frameIndex;
    for (Timeline* timeline : m_timelines)
        timeline->gotoFrame(frameIndex);
}

void ActionTimeline::setCurrentFrame(int frameIndex)
{
    if (frameIndex < m_startFrame || frameIndex > m_endFrame)
        return;
    m_time = m_currentFrame = frameIndex;
    // Events before the new frame are passed over, so the next step does not raise them.
    for (Timeline* timeline : m_timelines)
        timeline->skipEventsBefore(frameIndex);
}

void ActionTimeline::step(float delta)
{
    if (!m_playing || m_timelines.empty() || m_duration <= 0)
        return;

    // At speed 0.5 a delta of 1/60 second is half a frame. m_time keeps the fraction, so the shown
    // frame moves on every second step.
    const double seconds = static_cast<double>(delta) * m_timeSpeed;
    if (seconds < 0)
        m_time = std::max<double>(m_time - keyframes::framesIn(-seconds), m_startFrame);
    else
        m_time += keyframes::framesIn(seconds);
    // The end frame is shown for its full length: with an end of 10, a time of 10.9 still shows
    // frame 10, and 11 is past the end. The frame is then held at 10, so the timelines reach the
    // end before the action loops or stops.
    const bool pastEnd = std::floor(m_time) > m_endFrame;
    m_currentFrame = pastEnd ? m_endFrame : saturate(std::floor(m_time));

    // Events are collected first, because a callback may add or remove timelines, which must not
    // happen during the loop over them.
    std::vector<Ref<Frame>> events;
    for (Timeline* timeline : m_timelines)
        timeline->advanceTo(m_currentFrame, events);
    if (pastEnd && m_loop) {
        // Time beyond the end is dropped, so each round begins exactly on the start frame.
        gotoFrame(m_startFrame);
    } else if (pastEnd) {
        m_playing = false;
        // Back to the end frame, so that playing on at a negative speed starts from there.
        m_time = m_endFrame;
    }
    // Events arrive timeline by timeline, say 3 and 8 from one and 5 from the next, and are raised
    // as 3, 5, 8. Those of the same frame keep the order of their timelines.
    std::ranges::stable_sort(events, {}, [](const Ref<Frame>& frame) { return frame->getFrameIndex(); });
    raiseEvents(events);
}

void ActionTimeline::raiseEvents(const std::vector<Ref<Frame>>& events)
{
    // A callback may let go of the action, whose m_onFrameEvent is still read for the next event.
    const Ref<ActionTimeline> self = this;
    for (Frame* frame : events) {
        // Through a copy, because the callback may replace itself.
        if (const FrameCallback callback = m_onFrameEvent)
            callback(frame);
    }
}

} // namespace curtain
