#pragma once

#include "base/ref.h"
#include "stage/touch.h"

#include <memory>
#include <vector>

namespace curtain {

/// Passes the view's batches of touches to its delegates, newest first: to the targeted ones touch by touch, and then
/// whatever they have not swallowed to the standard ones, as a set. The running scene is a standard delegate.
/// It holds the delegates that are engine objects. A change made during a batch counts from the next one.
class CCTouchDispatcher : public CCObject, public EGLTouchDelegate {
public:
    /// While off, every batch is dropped, whatever its phase.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // Priorities have no effect, which the order of existing screens relies on. Adding a second time does nothing.
    void addStandardDelegate(CCTouchDelegate* delegate, int priority);
    void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);

    void removeDelegate(CCTouchDelegate* delegate);
    void removeAllDelegates();

    void touchesBegan(CCSet* touches, CCEvent* event) override { dispatchTouches(touches, event, kCCTouchBegan); }
    void touchesMoved(CCSet* touches, CCEvent* event) override { dispatchTouches(touches, event, kCCTouchMoved); }
    void touchesEnded(CCSet* touches, CCEvent* event) override { dispatchTouches(touches, event, kCCTouchEnded); }
    void touchesCancelled(CCSet* touches, CCEvent* event) override
    {
        dispatchTouches(touches, event, kCCTouchCancelled);
    }

private:
    struct CCTouchHandler;
    using Handlers = std::vector<std::shared_ptr<CCTouchHandler>>;

    static void insertHandler(Handlers& handlers, CCTouchDelegate* delegate, bool swallowsTouches);
    void dispatchTouches(CCSet* touches, CCEvent* event, ccTouchPhase phase);
    void deliverBatch(CCSet& touches, CCEvent* event, ccTouchPhase phase);
    void finishRemovals();

    Handlers m_targetedHandlers;
    Handlers m_standardHandlers;
    bool m_locked = false;
    bool m_toQuit = false;
    bool m_dispatchEvents = true;
};

} // namespace curtain
