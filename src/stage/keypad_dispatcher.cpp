/*
 * Pairs each delegate with a Ref to the same object, empty if it is no engine object, and sends
 * key presses to a copy of that list.
 */
#include "stage/keypad_dispatcher.h"

#include <algorithm>

namespace curtain {

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* delegate)
{
    if (delegate)
        m_handlers.push_back({delegate, dynamic_cast<CCObject*>(delegate)});
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* delegate)
{
    const auto found = std::ranges::find(m_handlers, delegate, &CCKeypadHandler::delegate);
    if (found == m_handlers.end())
        return;
    // Keeps the object until the erase is done, so its destructor cannot reach the list halfway
    // through.
    const Ref<CCObject> releasedLast = found->object;
    m_handlers.erase(found);
}

bool CCKeypadDispatcher::dispatchKeypadMSG(int type)
{
    // The copy holds the objects too.
    for (const CCKeypadHandler& handler : std::vector(m_handlers)) {
        if (type == kTypeBackClicked)
            handler.delegate->onBackKeyClicked();
        else if (type == kTypeMenuClicked)
            handler.delegate->onMenuKeyClicked();
    }
    return true;
}

} // namespace curtain
