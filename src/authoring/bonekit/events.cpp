#include "authoring/bonekit/events.h"

#include "base/scoped_flag.h"

namespace curtain::boneKit {

void EventDispatcher::dispatchEvents()
{
    if (m_dispatching)
        return;
    const ScopedFlag dispatching(m_dispatching);
    for (Ref<Event>& event : std::exchange(m_queue, {})) {
        const auto found = m_listeners.find(event->getType());
        if (found == m_listeners.end())
            continue;
        // A copy, since the listener may remove itself. It may also keep the event until the end of the frame.
        const Listener listener = found->second;
        listener(*event.autorelease());
    }
}

} // namespace curtain::boneKit
