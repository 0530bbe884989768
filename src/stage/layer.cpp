/*
 * What the layer wants and what it is registered for are kept apart. The enabled flags outlast
 * leaving the stage, while registration with the director's accelerometer and keypad dispatcher
 * follows isRunning(): entering applies the flags and leaving withdraws both. Readings and keys
 * that arrive go on to the script engine, if one is listening.
 */
#include "stage/layer.h"

#include "stage/director.h"

namespace curtain {

CCLayer* CCLayer::create()
{
    return createWith(&CCLayer::init);
}

CCLayer::CCLayer()
{
    m_ignoreAnchorPointForPosition = true;
    m_anchorPoint = {0.5f, 0.5f};
}

bool CCLayer::init()
{
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    setContentSize(window);
    // Set apart from the content size, so a subclass that resizes itself after this leaves the
    // touch box alone.
    setCascadeBoundingBox({CCPointZero, window});
    setTouchEnabled(false);
    setAccelerometerEnabled(false);
    return true;
}

void CCLayer::onEnter()
{
    CCNode::onEnter();
    // isRunning() is read after the base call, because an enter listener may have taken the layer
    // off again.
    listenToAccelerometer(isRunning() && m_accelerometerEnabled);
    listenToKeypad(isRunning() && m_keypadEnabled);
}

void CCLayer::onEnterTransitionDidFinish()
{
    // Asks a second time, since another layer may have claimed the readings during the transition.
    listenToAccelerometer(isRunning() && m_accelerometerEnabled);
    CCNode::onEnterTransitionDidFinish();
}

void CCLayer::onExit()
{
    listenToAccelerometer(false);
    // The dispatcher holds its engine objects, so a layer left registered would be kept alive and
    // still get keys.
    listenToKeypad(false);
    CCNode::onExit();
}

void CCLayer::setAccelerometerEnabled(bool enabled)
{
    // Acts on a change only. Enabling twice does not claim the readings back from a layer that
    // asked in between.
    if (std::exchange(m_accelerometerEnabled, enabled) != enabled && isRunning())
        listenToAccelerometer(enabled);
}

void CCLayer::setAccelerometerInterval(double interval)
{
    if (m_accelerometerEnabled && isRunning())
        CCDirector::sharedDirector()->getAccelerometer()->setAccelerometerInterval(static_cast<float>(interval));
}

void CCLayer::listenToAccelerometer(bool listen)
{
    CCAccelerometer* accelerometer = CCDirector::sharedDirector()->getAccelerometer();
    if (listen)
        accelerometer->addDelegate(this);
    else
        accelerometer->removeDelegate(this);
}

void CCLayer::onAcceleration(const CCAcceleration& acceleration)
{
    if (CCScriptEngineProtocol* engine = listeningEngine())
        engine->executeAccelerometerEvent(this, acceleration);
}

void CCLayer::setKeypadEnabled(bool enabled)
{
    m_keypadEnabled = enabled;
    // Off the stage just the flag changes, and onEnter() registers the layer later.
    listenToKeypad(enabled && isRunning());
}

void CCLayer::listenToKeypad(bool listen)
{
    // An enter listener may have switched the keypad on already, and the dispatcher would take the layer twice.
    if (std::exchange(m_keypadRegistered, listen) == listen)
        return;
    CCKeypadDispatcher* dispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (listen)
        dispatcher->addDelegate(this);
    else
        dispatcher->removeDelegate(this);
}

void CCLayer::onBackKeyClicked()
{
    if (CCScriptEngineProtocol* engine = listeningEngine())
        engine->executeKeypadEvent(this, kTypeBackClicked);
}

void CCLayer::onMenuKeyClicked()
{
    if (CCScriptEngineProtocol* engine = listeningEngine())
        engine->executeKeypadEvent(this, kTypeMenuClicked);
}

} // namespace curtain
