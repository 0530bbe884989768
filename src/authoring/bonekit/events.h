#pragma once

// What an armature tells its listeners.

#include "base/ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace curtain::boneKit {

class AnimationState;
class Armature;
class Bone;

class Event : public CCObject {
public:
    explicit Event(std::string type)
        : m_type(std::move(type))
    {
    }

    const std::string& getType() const { return m_type; }

private:
    std::string m_type;
};

/// A step in the life of an animation state.
class AnimationEvent : public Event {
public:
    static constexpr const char* FADE_IN = "fadeIn";
    static constexpr const char* FADE_IN_COMPLETE = "fadeInComplete";
    static constexpr const char* START = "start";
    /// After each play but the last, which is COMPLETE.
    static constexpr const char* LOOP_COMPLETE = "loopComplete";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* FADE_OUT = "fadeOut";
    static constexpr const char* FADE_OUT_COMPLETE = "fadeOutComplete";

    AnimationEvent(std::string type, std::string movementID)
        : Event(std::move(type))
        , m_movementID(std::move(movementID))
    {
    }

    /// The animation's name.
    const std::string& getMovementID() const { return m_movementID; }

private:
    std::string m_movementID;
};

/// A playhead has reached a key that names an event.
class FrameEvent : public Event {
public:
    static constexpr const char* ANIMATION_FRAME_EVENT = "animationFrameEvent";
    static constexpr const char* BONE_FRAME_EVENT = "boneFrameEvent";

    using Event::Event;

    std::string frameLabel;
    Weak<Bone> bone;
    Weak<Armature> armature;
    Weak<AnimationState> animationState;
};

/// One listener for each type of event. Events wait in a queue, so that no listener sees a pose that is half made.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;

    void setEventListener(const std::string& type, Listener listener) { m_listeners[type] = std::move(listener); }
    void removeEventListener(const std::string& type) { m_listeners.erase(type); }
    void removeAllEventListeners() { m_listeners.clear(); }
    bool hasEventListener(const std::string& type) const { return m_listeners.contains(type); }

    void queueEvent(Ref<Event> event) { m_queue.push_back(std::move(event)); }

    /// The caller holds the dispatcher. What the listeners cause meanwhile waits for the next call.
    void dispatchEvents();

private:
    std::map<std::string, Listener> m_listeners;
    std::vector<Ref<Event>> m_queue;
    bool m_dispatching = false;
};

} // namespace curtain::boneKit
