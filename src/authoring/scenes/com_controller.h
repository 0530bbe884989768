#pragma once

#include "stage/component.h"
#include "stage/touch.h"

namespace curtain {

/// Takes touches straight from the director's dispatcher, rather than through the scene.
class CCInputDelegate : public CCTouchDelegate {
public:
    /// The mode is a ccTouchesMode. While touches are on, the dispatcher holds the object.
    void setTouchEnabled(bool enabled, int mode = kCCTouchesAllAtOnce);

private:
    bool m_touchEnabled = false;
};

/// A place on a node for native behaviour: a subclass overrides `update` and the touch operations.
class CCComController : public CCComponent, public CCInputDelegate {
public:
    static CCComController* create() { return makeAutoreleased<CCComController>(); }

    CCComController() { setName("CCComController"); }

    void onExit() override { setTouchEnabled(false); }
};

} // namespace curtain
