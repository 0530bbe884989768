/*
 * Keeps an object's script listeners in a list that may change while it is walked. Removal only
 * marks records, and the end of the outermost Walk erases them, so references held by a running
 * call stay valid.
 */
#include "stage/script_event_dispatcher.h"

namespace curtain {

namespace {

// Shared by all dispatchers; the first handle is 1.
int lastHandle = 0;

} // namespace

CCScriptEventDispatcher::Walk::Walk(CCScriptEventDispatcher& owner)
    : m_owner(&owner)
{
    ++owner.m_walks;
}

CCScriptEventDispatcher::Walk::~Walk()
{
    // Nested walks leave the erasing to the outermost. The reference to the owner is released
    // after this body, so the list still exists here.
    if (--m_owner->m_walks == 0)
        m_owner->m_listeners.remove_if([](const CCScriptHandlePair& record) { return record.removed; });
}

int CCScriptEventDispatcher::addNodeEventListener(int event, ScriptHandler listener, int tag)
{
    // A walk under way is already past the front, so it does not meet the new record.
    m_listeners.push_front({++lastHandle, event, std::move(listener), tag});
    return lastHandle;
}

template <class Test>
void CCScriptEventDispatcher::removeListenersIf(Test matches)
{
    // The records go when the outermost walk ends, which may be this one.
    const Walk walk(*this);
    for (CCScriptHandlePair& record : m_listeners) {
        if (matches(record)) {
            record.removed = true;
            record.listener = {};
        }
    }
}

void CCScriptEventDispatcher::removeNodeEventListener(int handle)
{
    removeListenersIf([&](const CCScriptHandlePair& record) { return record.handle == handle; });
}

void CCScriptEventDispatcher::removeNodeEventListenersByEvent(int event)
{
    removeListenersIf([&](const CCScriptHandlePair& record) { return record.event == event; });
}

void CCScriptEventDispatcher::removeNodeEventListenersByTag(int tag)
{
    removeListenersIf([&](const CCScriptHandlePair& record) { return record.tag == tag; });
}

void CCScriptEventDispatcher::removeAllNodeEventListeners()
{
    removeListenersIf([](const CCScriptHandlePair&) { return true; });
}

} // namespace curtain
