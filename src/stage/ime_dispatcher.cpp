/*
 * Delegates register when built and unregister when destroyed. The one that attaches becomes the
 * owner, which alone gets typed text and deletions, while keyboard notifications go to the whole
 * list. A callback may destroy a delegate or change the list, so targets are held before they are
 * called and the list is copied before it is walked.
 */
#include "stage/ime_dispatcher.h"

#include "base/ref.h"

#include <algorithm>

namespace curtain {

namespace {

// Gives an empty Ref for null and for a delegate that is no engine object. Nothing then keeps such
// a delegate alive through its own callback.
Ref<CCObject> hold(CCIMEDelegate* delegate)
{
    return dynamic_cast<CCObject*>(delegate);
}

} // namespace

CCIMEDelegate::CCIMEDelegate()
{
    CCIMEDispatcher::sharedDispatcher()->addDelegate(this);
}

CCIMEDelegate::~CCIMEDelegate()
{
    // The derived parts are already gone here, so removal only compares pointers and calls nothing
    // on the delegate, not even didDetachWithIME().
    CCIMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

bool CCIMEDelegate::attachWithIME()
{
    return CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool CCIMEDelegate::detachWithIME()
{
    return CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher()
{
    // Never deleted, so delegates destroyed while the program exits can still unregister.
    static auto* dispatcher = new CCIMEDispatcher;
    return dispatcher;
}

bool CCIMEDispatcher::isRegistered(const CCIMEDelegate* delegate) const
{
    return std::ranges::find(m_delegates, delegate) != m_delegates.end();
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* delegate)
{
    if (delegate && !isRegistered(delegate))
        m_delegates.insert(m_delegates.begin(), delegate);
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* delegate)
{
    if (delegate == m_current)
        m_current = nullptr;
    std::erase(m_delegates, delegate);
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* delegate)
{
    // Turns away null as well, since addDelegate() never lets it into the list.
    if (!isRegistered(delegate))
        return false;
    // Both are held before the first question, as an answer or a notice may drop the last
    // reference to either.
    const Ref<CCObject> held[] = {hold(delegate), hold(m_current)};
    // The owner is asked first. If it is the delegate itself, it must agree to detach too, and
    // then hears of a detach followed by an attach.
    if ((m_current && !m_current->canDetachWithIME()) || !delegate->canAttachWithIME())
        return false;
    if (m_current)
        std::exchange(m_current, nullptr)->didDetachWithIME();
    m_current = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* delegate)
{
    if (!delegate || delegate != m_current)
        return false;
    const Ref<CCObject> held = hold(delegate);
    if (!delegate->canDetachWithIME())
        return false;
    // Cleared before the callback, so an attach made from within didDetachWithIME() is not
    // overwritten.
    m_current = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::dispatchInsertText(std::string_view text)
{
    const Ref<CCObject> held = hold(m_current);
    if (m_current && !text.empty())
        m_current->insertText(text);
}

void CCIMEDispatcher::dispatchDeleteBackward()
{
    const Ref<CCObject> held = hold(m_current);
    if (m_current)
        m_current->deleteBackward();
}

void CCIMEDispatcher::notifyAll(Notification notification, const CCIMEKeyboardNotificationInfo& info)
{
    // A delegate added during the round is not in the copy and misses it. One removed during the
    // round is still in the copy, so its address is looked up before the pointer is used.
    for (CCIMEDelegate* delegate : std::vector(m_delegates)) {
        if (!isRegistered(delegate))
            continue;
        const Ref<CCObject> held = hold(delegate);
        (delegate->*notification)(info);
    }
}

void CCIMEDispatcher::dispatchKeyboardWillShow(const CCIMEKeyboardNotificationInfo& info)
{
    notifyAll(&CCIMEDelegate::keyboardWillShow, info);
}

void CCIMEDispatcher::dispatchKeyboardDidShow(const CCIMEKeyboardNotificationInfo& info)
{
    notifyAll(&CCIMEDelegate::keyboardDidShow, info);
}

void CCIMEDispatcher::dispatchKeyboardWillHide(const CCIMEKeyboardNotificationInfo& info)
{
    notifyAll(&CCIMEDelegate::keyboardWillHide, info);
}

void CCIMEDispatcher::dispatchKeyboardDidHide(const CCIMEKeyboardNotificationInfo& info)
{
    notifyAll(&CCIMEDelegate::keyboardDidHide, info);
}

} // namespace curtain
