#pragma once

#include "base/geometry.h"
#include "base/object.h"

namespace curtain {

class CCSet;

enum ccTouchesMode { kCCTouchesAllAtOnce = 0, kCCTouchesOneByOne = 1 };

/// Added and removed tell a node that takes touches all at once of fingers that come and go while others stay down.
enum ccTouchPhase {
    kCCTouchBegan = 0,
    kCCTouchMoved = 1,
    kCCTouchEnded = 2,
    kCCTouchCancelled = 3,
    kCCTouchAdded = 4,
    kCCTouchRemoved = 5,
};

/// A touch first passes down through the ancestors of its target, which may capture it, and then reaches the target.
enum ccTouchKind { kCCTouchCapturing = 0, kCCTouchTargeting = 1 };

/// One finger, from landing to lifting. View coordinates are design units from the top left corner.
class CCTouch : public CCObject {
public:
    /// A small number that no other finger has while this one is down.
    int getID() const { return m_id; }

    /// Moves the touch. The first call also sets where it started.
    void setTouchInfo(int id, float x, float y);

    const CCPoint& viewLocation() const { return m_point; }
    const CCPoint& previousViewLocation() const { return m_previousPoint; }
    const CCPoint& startViewLocation() const { return m_startPoint; }

    CCPoint glLocation() const;
    CCPoint previousGLLocation() const;

private:
    int m_id = 0;
    bool m_startPointCaptured = false;
    CCPoint m_startPoint;
    CCPoint m_point;
    CCPoint m_previousPoint;
};

/// Goes along with every batch of touches. It carries nothing, and may be null.
class CCEvent : public CCObject {};

/// Receives touches, either one by one or as whole sets of CCTouch.
class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() = default;

    /// True claims the touch: only then do its later phases follow.
    virtual bool ccTouchBegan(CCTouch*, CCEvent*) { return false; }
    virtual void ccTouchMoved(CCTouch*, CCEvent*) {}
    virtual void ccTouchEnded(CCTouch*, CCEvent*) {}
    virtual void ccTouchCancelled(CCTouch*, CCEvent*) {}

    virtual void ccTouchesBegan(CCSet*, CCEvent*) {}
    virtual void ccTouchesMoved(CCSet*, CCEvent*) {}
    virtual void ccTouchesEnded(CCSet*, CCEvent*) {}
    virtual void ccTouchesCancelled(CCSet*, CCEvent*) {}
};

/// Receives the view's batches of touches.
class EGLTouchDelegate {
public:
    virtual ~EGLTouchDelegate() = default;

    virtual void touchesBegan(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesMoved(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesEnded(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesCancelled(CCSet* touches, CCEvent* event) = 0;
};

} // namespace curtain
