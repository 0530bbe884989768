// A node's part in touches: its place in the scene's list, and the road from each phase to its script listeners.

#include "stage/scene.h"

namespace curtain {

void CCNode::setTouchEnabled(bool enabled)
{
    // Only a real change on a running node touches the scene's list; otherwise just the flag is
    // kept.
    if (std::exchange(m_touchEnabled, enabled) == enabled || !m_running)
        return;
    if (enabled)
        addToSceneTouchList();
    else
        removeFromSceneTouchList();
}

// Unknown modes are ignored, and the old one stays.
void CCNode::setTouchMode(int mode)
{
    if (mode == m_touchMode || (mode != kCCTouchesAllAtOnce && mode != kCCTouchesOneByOne))
        return;
    m_touchMode = mode;
    if (m_touchEnabled) {
        // Leaves the scene's list and joins it again under the new mode. Both calls are needed:
        // enabling a node that is already enabled returns early.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCNode::addToSceneTouchList()
{
    // Outside a scene there is no list to join.
    if (CCScene* scene = getScene())
        scene->addTouchTarget(this);
}

void CCNode::removeFromSceneTouchList()
{
    if (CCScene* scene = getScene())
        scene->removeTouchTarget(this);
}

// Answers 1 when there is no listener or no touch, so a node without scripts never blocks a touch
// in the capture phase. Only the engine's answer can be 0.
int CCNode::dispatchScriptTouchEvent(int phase, CCTouch* touch, int kind)
{
    // Null when the node has no listeners at all. A listener for some other event is enough to get
    // past this, and the engine then picks the ones that match.
    CCScriptEngineProtocol* engine = listeningEngine();
    return engine && touch ? engine->executeNodeTouchEvent(this, phase, touch, kind) : 1;
}

// The same rule for a whole set: a null set never reaches the engine.
int CCNode::dispatchScriptTouchesEvent(int phase, CCSet* touches, int kind)
{
    CCScriptEngineProtocol* engine = listeningEngine();
    return engine && touches ? engine->executeNodeTouchesEvent(this, phase, touches, kind) : 1;
}

// A 0 from the script becomes false. The capturing and targeting handlers differ in the kind they
// pass on, by which the engine can tell the two passes apart.
bool CCNode::ccTouchCaptureBegan(CCTouch* touch, CCNode*)
{
    return dispatchScriptTouchEvent(kCCTouchBegan, touch, kCCTouchCapturing) != 0;
}

bool CCNode::ccTouchCaptureMoved(CCTouch* touch, CCNode*)
{
    return dispatchScriptTouchEvent(kCCTouchMoved, touch, kCCTouchCapturing) != 0;
}

// The answer is dropped: a script cannot refuse the end of a touch.
void CCNode::ccTouchCaptureEnded(CCTouch* touch, CCNode*)
{
    dispatchScriptTouchEvent(kCCTouchEnded, touch, kCCTouchCapturing);
}

void CCNode::ccTouchCaptureCancelled(CCTouch* touch, CCNode*)
{
    dispatchScriptTouchEvent(kCCTouchCancelled, touch, kCCTouchCapturing);
}

// The batch handlers have no result, so a script's answer has no effect here, unlike in
// ccTouchCaptureBegan.
void CCNode::ccTouchesCaptureBegan(CCSet* touches, CCNode*)
{
    dispatchScriptTouchesEvent(kCCTouchBegan, touches, kCCTouchCapturing);
}

void CCNode::ccTouchesCaptureMoved(CCSet* touches, CCNode*)
{
    dispatchScriptTouchesEvent(kCCTouchMoved, touches, kCCTouchCapturing);
}

void CCNode::ccTouchesCaptureEnded(CCSet* touches, CCNode*)
{
    dispatchScriptTouchesEvent(kCCTouchEnded, touches, kCCTouchCapturing);
}

void CCNode::ccTouchesCaptureCancelled(CCSet* touches, CCNode*)
{
    dispatchScriptTouchesEvent(kCCTouchCancelled, touches, kCCTouchCapturing);
}

// CCTouchDelegate has no added or removed phase, so these calls do not come through its interface.
void CCNode::ccTouchesCaptureAdded(CCSet* touches, CCNode*)
{
    dispatchScriptTouchesEvent(kCCTouchAdded, touches, kCCTouchCapturing);
}

void CCNode::ccTouchesCaptureRemoved(CCSet* touches, CCNode*)
{
    dispatchScriptTouchesEvent(kCCTouchRemoved, touches, kCCTouchCapturing);
}

// Claims the touch whatever the script answers, so that its later phases follow. A script can say
// no in the capture phase instead.
bool CCNode::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    dispatchScriptTouchEvent(kCCTouchBegan, touch, kCCTouchTargeting);
    return true;
}

void CCNode::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    dispatchScriptTouchEvent(kCCTouchMoved, touch, kCCTouchTargeting);
}

void CCNode::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    dispatchScriptTouchEvent(kCCTouchEnded, touch, kCCTouchTargeting);
}

void CCNode::ccTouchCancelled(CCTouch* touch, CCEvent*)
{
    dispatchScriptTouchEvent(kCCTouchCancelled, touch, kCCTouchTargeting);
}

// Targeting handlers do not pass the event on: scripts get the phase, the touches and the kind.
void CCNode::ccTouchesBegan(CCSet* touches, CCEvent*)
{
    dispatchScriptTouchesEvent(kCCTouchBegan, touches, kCCTouchTargeting);
}

void CCNode::ccTouchesMoved(CCSet* touches, CCEvent*)
{
    dispatchScriptTouchesEvent(kCCTouchMoved, touches, kCCTouchTargeting);
}

void CCNode::ccTouchesEnded(CCSet* touches, CCEvent*)
{
    dispatchScriptTouchesEvent(kCCTouchEnded, touches, kCCTouchTargeting);
}

void CCNode::ccTouchesCancelled(CCSet* touches, CCEvent*)
{
    dispatchScriptTouchesEvent(kCCTouchCancelled, touches, kCCTouchTargeting);
}

void CCNode::ccTouchesAdded(CCSet* touches, CCEvent*)
{
    dispatchScriptTouchesEvent(kCCTouchAdded, touches, kCCTouchTargeting);
}

void CCNode::ccTouchesRemoved(CCSet* touches, CCEvent*)
{
    dispatchScriptTouchesEvent(kCCTouchRemoved, touches, kCCTouchTargeting);
}

} // namespace curtain
