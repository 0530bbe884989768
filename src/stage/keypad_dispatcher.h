#pragma once

#include "base/ref.h"

#include <vector>

namespace curtain {

enum ccKeypadMSGType { kTypeBackClicked = 1, kTypeMenuClicked = 2 };

class CCKeypadDelegate {
public:
    virtual ~CCKeypadDelegate() = default;

    virtual void onBackKeyClicked() {}
    virtual void onMenuKeyClicked() {}
};

/// Passes the back and menu keys to its delegates, in the order added. It holds those that are engine objects.
/// A change made during a key press counts from the next one.
class CCKeypadDispatcher : public CCObject {
public:
    /// A delegate added twice is called twice.
    void addDelegate(CCKeypadDelegate* delegate);
    void removeDelegate(CCKeypadDelegate* delegate);

    /// Takes a ccKeypadMSGType and ignores other values. Always true.
    bool dispatchKeypadMSG(int type);

private:
    struct CCKeypadHandler {
        CCKeypadDelegate* delegate;
        Ref<CCObject> object;
    };

    std::vector<CCKeypadHandler> m_handlers;
};

} // namespace curtain
