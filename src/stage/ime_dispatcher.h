#pragma once

#include "base/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace curtain {

/// How the on-screen keyboard moves: its rectangles in design units, and the seconds that the move takes.
struct CCIMEKeyboardNotificationInfo {
    CCRect begin;
    CCRect end;
    float duration = 0;
};

/// Something that can own the keyboard. It is registered with the dispatcher for as long as it lives.
class CCIMEDelegate {
public:
    CCIMEDelegate(const CCIMEDelegate&) = delete;
    CCIMEDelegate& operator=(const CCIMEDelegate&) = delete;
    virtual ~CCIMEDelegate();

    /// Takes or gives up the typed text. Opening and closing the keyboard is the view's job.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}

    /// UTF-8, and never empty.
    virtual void insertText(std::string_view /*text*/) {}
    virtual void deleteBackward() {}
    virtual std::string getContentText() { return {}; }

    // Every delegate gets these, whether it owns the keyboard or not.
    virtual void keyboardWillShow(const CCIMEKeyboardNotificationInfo&) {}
    virtual void keyboardDidShow(const CCIMEKeyboardNotificationInfo&) {}
    virtual void keyboardWillHide(const CCIMEKeyboardNotificationInfo&) {}
    virtual void keyboardDidHide(const CCIMEKeyboardNotificationInfo&) {}

protected:
    CCIMEDelegate();
};

/// Connects the keyboard with the one delegate that owns it. A delegate that is an engine object is held during a call.
class CCIMEDispatcher {
public:
    static CCIMEDispatcher* sharedDispatcher();

    void addDelegate(CCIMEDelegate* delegate);
    void removeDelegate(CCIMEDelegate* delegate);

    /// False, with nothing changed, when the delegate or the keyboard's present owner refuses.
    bool attachDelegateWithIME(CCIMEDelegate* delegate);
    bool detachDelegateWithIME(CCIMEDelegate* delegate);

    /// The owner of the keyboard, or null.
    CCIMEDelegate* getCurrentDelegate() const { return m_current; }

    void dispatchInsertText(std::string_view text);
    void dispatchDeleteBackward();

    // Newest delegate first.
    void dispatchKeyboardWillShow(const CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(const CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(const CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(const CCIMEKeyboardNotificationInfo& info);

private:
    using Notification = void (CCIMEDelegate::*)(const CCIMEKeyboardNotificationInfo&);

    bool isRegistered(const CCIMEDelegate* delegate) const;
    void notifyAll(Notification notification, const CCIMEKeyboardNotificationInfo& info);

    std::vector<CCIMEDelegate*> m_delegates;
    CCIMEDelegate* m_current = nullptr;
};

} // namespace curtain
