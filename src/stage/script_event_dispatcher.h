#pragma once

#include "base/ref.h"
#include "base/script_engine.h"

#include <forward_list>

namespace curtain {

/// The events that a script can listen to.
enum ccScriptEvent {
    NODE_EVENT = 0,
    NODE_ENTER_FRAME_EVENT = 1,
    NODE_TOUCH_EVENT = 2,
    NODE_TOUCH_CAPTURE_EVENT = 3,
    MENU_ITEM_CLICKED_EVENT = 4,
    ACCELERATE_EVENT = 5,
    KEYPAD_EVENT = 6,
};

/// The codes of a NODE_EVENT.
enum ccNodeEvent {
    kCCNodeOnEnter = 0,
    kCCNodeOnExit = 1,
    kCCNodeOnEnterTransitionDidFinish = 2,
    kCCNodeOnExitTransitionStart = 3,
    kCCNodeOnCleanup = 4,
};

/// One registered listener.
struct CCScriptHandlePair {
    int handle;
    int event;
    ScriptHandler listener;
    int tag;
    /// Whether a touch listener takes part in the current touch. The script engine keeps this.
    bool enabled = true;
    bool removed = false;
};

/// The script listeners of one object. The object raises its events, and the script engine walks the listeners.
class CCScriptEventDispatcher : public CCObject {
public:
    /// Answers the listener's handle, which is unique in the process.
    int addNodeEventListener(int event, ScriptHandler listener, int tag = 0);

    void removeNodeEventListener(int handle);
    void removeNodeEventListenersByEvent(int event);
    void removeNodeEventListenersByTag(int tag);
    void removeAllNodeEventListeners();

    bool hasScriptListeners() const { return !m_listeners.empty(); }

    /// Calls `call(CCScriptHandlePair&)` for each listener of the event, newest first. The call may do anything: this
    /// object and the record outlive it, a listener removed meanwhile is skipped, and one added waits for the next
    /// walk.
    template <class Call>
    void forEachListener(int event, Call&& call)
    {
        const Walk walk(*this);
        for (CCScriptHandlePair& record : m_listeners) {
            if (record.event == event && !record.removed)
                call(record);
        }
    }

protected:
    /// The engine to raise an event with, or null when nobody would hear it.
    CCScriptEngineProtocol* listeningEngine() const { return hasScriptListeners() ? scriptEngine() : nullptr; }

private:
    /// Keeps the object and its records in place while it lives.
    class Walk {
    public:
        explicit Walk(CCScriptEventDispatcher& owner);
        Walk(const Walk&) = delete;
        ~Walk();

    private:
        Ref<CCScriptEventDispatcher> m_owner;
    };

    template <class Test>
    void removeListenersIf(Test matches);

    std::forward_list<CCScriptHandlePair> m_listeners;
    unsigned m_walks = 0;
};

} // namespace curtain
