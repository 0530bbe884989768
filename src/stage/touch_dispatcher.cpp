/*
 * Passes each batch of touches first to the targeted delegates, one touch at a time, and then
 * hands what nobody swallowed to the standard delegates as one set. Delegates may add or remove
 * others during a batch: delivery walks copies of the lists, removals are only marked while the
 * dispatcher is locked, and finishRemovals erases them afterwards.
 */
#include "stage/touch_dispatcher.h"

#include "base/scoped_flag.h"
#include "base/set.h"

#include <algorithm>

namespace curtain {

// Shared between the lists and their copies, so a mark set through one is seen through the other.
struct CCTouchDispatcher::CCTouchHandler {
    /// Whether the delegate has claimed the touch.
    bool deliver(CCTouch* touch, CCEvent* event, ccTouchPhase phase);
    void deliver(CCSet* touches, CCEvent* event, ccTouchPhase phase);

    CCTouchDelegate* delegate;
    // Keeps the delegate alive when it is a CCObject. For any other it is null, and the delegate
    // must be removed before it dies.
    Ref<CCObject> object;
    bool swallowsTouches;
    Ref<CCSet> claimedTouches = makeRef<CCSet>();
    bool removed = false;
};

bool CCTouchDispatcher::CCTouchHandler::deliver(CCTouch* touch, CCEvent* event, ccTouchPhase phase)
{
    if (phase == kCCTouchBegan) {
        const bool claimed = delegate->ccTouchBegan(touch, event);
        // Without a claim the later phases stop at the lookup below.
        if (claimed)
            claimedTouches->addObject(touch);
        return claimed;
    }
    if (!claimedTouches->containsObject(touch))
        return false;
    if (phase == kCCTouchMoved) {
        delegate->ccTouchMoved(touch, event);
        return true;
    }
    // The claim ends before the call, so the delegate gets one end or cancellation for it.
    claimedTouches->removeObject(touch);
    if (phase == kCCTouchEnded)
        delegate->ccTouchEnded(touch, event);
    else
        delegate->ccTouchCancelled(touch, event);
    return true;
}

void CCTouchDispatcher::CCTouchHandler::deliver(CCSet* touches, CCEvent* event, ccTouchPhase phase)
{
    // Indexed by phase, so the order must follow ccTouchPhase from 0 to 3. Added and removed have
    // no entry and must not be passed in.
    constexpr void (CCTouchDelegate::*kCalls[])(CCSet*, CCEvent*) = {
        &CCTouchDelegate::ccTouchesBegan,
        &CCTouchDelegate::ccTouchesMoved,
        &CCTouchDelegate::ccTouchesEnded,
        &CCTouchDelegate::ccTouchesCancelled,
    };
    const auto call = kCalls[phase];
    (delegate->*call)(touches, event);
}

void CCTouchDispatcher::insertHandler(Handlers& handlers, CCTouchDelegate* delegate, bool swallowsTouches)
{
    if (!delegate)
        return;
    // A delegate is listed once. Adding it again keeps its place and its swallowing setting, and
    // takes back a removal that is still pending.
    const auto found = std::ranges::find(handlers, delegate, &CCTouchHandler::delegate);
    if (found != handlers.end()) {
        (*found)->removed = false;
        return;
    }
    const CCTouchHandler handler{delegate, dynamic_cast<CCObject*>(delegate), swallowsTouches};
    // The newest comes first; the priority plays no part.
    handlers.insert(handlers.begin(), std::make_shared<CCTouchHandler>(handler));
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* delegate, int /*priority*/)
{
    insertHandler(m_standardHandlers, delegate, false);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int /*priority*/, bool swallowsTouches)
{
    insertHandler(m_targetedHandlers, delegate, swallowsTouches);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate)
{
    for (const Handlers* handlers : {&m_targetedHandlers, &m_standardHandlers}) {
        for (const auto& handler : *handlers)
            handler->removed |= handler->delegate == delegate;
    }
    finishRemovals();
}

void CCTouchDispatcher::removeAllDelegates()
{
    m_toQuit = true;
    finishRemovals();
}

void CCTouchDispatcher::finishRemovals()
{
    // During a batch the marks wait, and dispatchTouches calls again once the lock is gone.
    if (m_locked)
        return;
    // The destructor of a delegate may call back here.
    const Handlers releasedLast[] = {m_targetedHandlers, m_standardHandlers};
    // Reset before anything is released, so a call back from a destructor does not clear the lists
    // again.
    const bool all = std::exchange(m_toQuit, false);
    for (Handlers* handlers : {&m_targetedHandlers, &m_standardHandlers})
        std::erase_if(*handlers, [&](const auto& handler) { return all || handler->removed; });
}

void CCTouchDispatcher::dispatchTouches(CCSet* touches, CCEvent* event, ccTouchPhase phase)
{
    if (!m_dispatchEvents || !touches)
        return;
    // A delegate may drop the last reference to the dispatcher, which finishRemovals still needs.
    const Ref<CCTouchDispatcher> self = this;
    deliverBatch(*touches, event, phase);
    finishRemovals();
}

void CCTouchDispatcher::deliverBatch(CCSet& touches, CCEvent* event, ccTouchPhase phase)
{
    const ScopedFlag locked(m_locked);
    // A delegate added during the batch waits for the next one.
    const Handlers targeted = m_targetedHandlers;
    const Handlers standard = m_standardHandlers;

    const auto remaining = makeRef<CCSet>();
    for (CCObject* member : touches) {
        auto* touch = dynamic_cast<CCTouch*>(member);
        const auto swallows = [&](const auto& handler) {
            return handler->deliver(touch, event, phase) && handler->swallowsTouches;
        };
        // Stops at the first delegate that both claims and swallows, so later ones do not see the
        // touch. A claim without swallowing lets it go on.
        if (touch && std::ranges::none_of(targeted, swallows))
            remaining->addObject(touch);
    }
    // A batch that was swallowed whole does not reach the standard delegates, not even as an empty
    // set.
    if (remaining->count() == 0)
        return;
    for (const auto& handler : standard)
        handler->deliver(remaining, event, phase);
}

} // namespace curtain
