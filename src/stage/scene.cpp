/*
 * Stands between the touch dispatcher and the nodes of one tree: the scene registers once as a
 * standard delegate, and its router hands each batch on to the nodes that joined. Leaving takes
 * two steps, onExit to cancel the touches and cleanup to unregister.
 */
#include "stage/scene.h"

#include "stage/director.h"
#include "stage/touch_dispatcher.h"
#include "stage/touch_router.h"

namespace curtain {

CCScene* CCScene::create()
{
    return createWith(&CCScene::init);
}

CCScene::CCScene()
    : m_router(std::make_unique<TouchRouter>(*this))
{
}

CCScene::~CCScene() = default;

bool CCScene::init()
{
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

void CCScene::onEnter()
{
    m_cleanedUp = false;
    CCLayer::onEnter();
}

void CCScene::onExit()
{
    // Comes before the layer's exit, while the nodes still run and can hear the cancellation.
    m_router->cancelAll();
    // A cancelled node may have had the scene exit already.
    if (isRunning())
        CCLayer::onExit();
}

void CCScene::cleanup()
{
    // The dispatcher's reference may be the last one, and removeDelegate can drop it.
    const Ref<CCScene> self = this;
    // Stays false for a running scene, so SceneStack still cleans it up after its exit.
    m_cleanedUp = !isRunning();
    m_router->clear();
    if (std::exchange(m_registered, false))
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCLayer::cleanup();
}

void CCScene::visit()
{
    restartDrawOrder();
    CCLayer::visit();
}

void CCScene::addTouchTarget(CCNode* node)
{
    if (!node)
        return;
    m_router->addTarget(node);
    if (!std::exchange(m_registered, true))
        CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

void CCScene::removeTouchTarget(CCNode* node)
{
    m_router->removeTarget(node);
}

void CCScene::ccTouchesBegan(CCSet* touches, CCEvent* event)
{
    m_router->began(*touches, event);
}

void CCScene::ccTouchesMoved(CCSet* touches, CCEvent* event)
{
    m_router->moved(*touches, event);
}

void CCScene::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    m_router->ended(*touches, event);
}

void CCScene::ccTouchesCancelled(CCSet* touches, CCEvent* event)
{
    m_router->cancelled(*touches, event);
}

} // namespace curtain
