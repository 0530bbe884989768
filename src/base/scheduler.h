#pragma once

#include "base/ref.h"
#include "base/script_engine.h"
#include "base/timer.h"

#include <array>
#include <climits>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

namespace curtain {

/// The priority that runs before all others.
constexpr int kCCPrioritySystem = INT_MIN;

/// The member function that a timer calls, of any class of engine object: pass `&CCControlStepper::update` as it is.
class ScheduleSelector {
public:
    ScheduleSelector() = default;
    ScheduleSelector(std::nullptr_t) {}
    template <class Target>
    ScheduleSelector(void (Target::*function)(float))
        : m_function(static_cast<Function>(function))
    {
    }

    void operator()(CCObject& target, float elapsed) const { (target.*m_function)(elapsed); }
    explicit operator bool() const { return m_function != nullptr; }
    bool operator==(const ScheduleSelector&) const = default;

private:
    using Function = void (CCObject::*)(float);

    Function m_function = nullptr;
};

/// Calls code at the right time. A tick runs the per-frame updates by priority, then the targets' timers, then the
/// script functions, newest first. A target is held while it is scheduled, and a null one is ignored.
/// Any callback may schedule and unschedule anything, itself included.
class CCScheduler : public CCObject {
public:
    CCScheduler() = default;
    CCScheduler(const CCScheduler&) = delete;
    ~CCScheduler() override { unscheduleAll(); }

    /// One tick. A call from inside a tick does nothing.
    void update(float delta) override;

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// Calls the target's `update` every tick, lower priorities first. A scheduled target keeps its priority.
    void scheduleUpdateForTarget(CCObject* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const CCObject* target);

    /// A selector that is scheduled already only takes the new interval. `paused` counts for a target's first timer.
    void scheduleSelector(ScheduleSelector selector, CCObject* target, float interval, unsigned repeat, float delay,
                          bool paused);
    void scheduleSelector(ScheduleSelector selector, CCObject* target, float interval, bool paused);
    void unscheduleSelector(ScheduleSelector selector, const CCObject* target);

    /// Answers an entry id that is unique in the process.
    unsigned scheduleScriptFunc(ScriptHandler handler, float interval, bool paused);
    void unscheduleScriptEntry(unsigned entryID);

    void unscheduleAllForTarget(const CCObject* target);

    /// Every script function, everything of a target that has a timer, and the other updates from that priority on.
    void unscheduleAllWithMinPriority(int minimum);

    /// This stops the action manager too.
    void unscheduleAll() { unscheduleAllWithMinPriority(kCCPrioritySystem); }

    void pauseTarget(const CCObject* target) { setPaused(target, true); }
    void resumeTarget(const CCObject* target) { setPaused(target, false); }
    bool isTargetPaused(const CCObject* target) const;

private:
    struct UpdateEntry {
        Ref<CCObject> target;
        bool paused;
        bool removed = false;
    };
    struct MemberTimer {
        ScheduleSelector selector; // Null once removed.
        CCTimer clock;
    };
    struct TimerEntry {
        Ref<CCObject> target;
        bool paused;
        std::vector<MemberTimer> timers;
    };
    struct ScriptEntry {
        ScriptHandler handler;
        CCTimer clock;
        bool paused;
        bool removed = false;
    };
    using UpdateList = std::multimap<int, UpdateEntry>;
    using TimerList = std::list<TimerEntry>;

    void runUpdates(float delta);
    void runTimers(float delta);
    void runTimersOf(TimerEntry& entry, float delta);
    void runScripts(float delta);
    void sweep();

    UpdateList& updateList(int priority) { return m_updates[priority < 0 ? 0 : priority == 0 ? 1 : 2]; }
    UpdateList::iterator eraseUpdate(UpdateList::iterator entry);
    void pruneTimers(TimerList::iterator entry);
    void releaseDropped();
    void setPaused(const CCObject* target, bool paused);

    float m_timeScale = 1;

    std::array<UpdateList, 3> m_updates; // Negative, zero and positive priorities.
    std::unordered_map<const CCObject*, UpdateList::iterator> m_updateOf;
    TimerList m_timers;
    std::unordered_map<const CCObject*, TimerList::iterator> m_timersOf;
    std::map<unsigned, ScriptEntry, std::greater<>> m_scripts;

    bool m_ticking = false;
    bool m_needsSweep = false;
    const TimerEntry* m_runningTimers = nullptr;

    /// Targets of erased entries. Their destructors call back here, so they are released outside every walk.
    std::vector<Ref<CCObject>> m_dropped;
};

} // namespace curtain
