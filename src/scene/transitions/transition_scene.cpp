#include "scene/transitions/transition_scene.h"

#include "scene/actions/instant_actions.h"
#include "scene/actions/timing_actions.h"
#include "scene/grids/grid_action.h"
#include "stage/action_manager.h"
#include "stage/camera.h"
#include "stage/director.h"
#include "stage/touch_dispatcher.h"

namespace curtain {

namespace {

constexpr int kOverlayZOrder = 2;

CCDirector& director()
{
    return *CCDirector::sharedDirector();
}

} // namespace

bool CCTransitionScene::initWithDuration(float duration, CCScene* incoming)
{
    if (!incoming || !CCScene::init())
        return false;
    m_duration = duration > 0 ? duration : 0;
    m_incoming = incoming;

    // A transition that is still running will be over or cut short by the time that this one starts.
    CCScene* running = director().getRunningScene();
    if (running && running->getIncomingScene())
        running = running->getIncomingScene();
    m_outgoing = running && running != incoming ? running : CCScene::create();
    return true;
}

void CCTransitionScene::onEnter()
{
    // Any listener may have the director drop the transition at once.
    const Ref<CCTransitionScene> self = this;
    CCScene::onEnter();
    // As the child of another node, it has no scenes to change; as the scene that another transition leads to, it does.
    if (!isRunning() || m_animator || !isOnStage())
        return;

    m_animator = makeRef<CCNode>();
    director().getTouchDispatcher()->setDispatchEvents(false);
    if (m_outgoing->isRunning() && !isLeavingAlready(m_outgoing))
        m_outgoing->onExitTransitionStart();
    if (m_animator && !m_incoming->isRunning())
        m_incoming->onEnter();
    if (!m_animator)
        return;

    if (CCFiniteTimeAction* animation = makeAnimation()) {
        CCAction* whole =
            CCSequence::create({animation, CCCallFunc::create(this, &CCTransitionScene::finishTransition)});
        m_animator->getActionManager()->addAction(whole, m_animator, false);
    } else {
        finishTransition();
    }
}

void CCTransitionScene::finishTransition()
{
    putScenesToRest();
    // A transition that this one leads to may still be drawing the same outgoing scene.
    if (!isUnderWay(m_incoming))
        showInHideOut();
    scheduleSelector(&CCTransitionScene::replaceWithInScene);
}

void CCTransitionScene::replaceWithInScene(float /*delta*/)
{
    const Ref<CCTransitionScene> self = this;
    unscheduleSelector(&CCTransitionScene::replaceWithInScene);
    // A change that a script has asked for in this very frame holds, as it would have in any other.
    if (!director().getNextScene())
        director().replaceScene(m_incoming);
}

/// Cleaning up the outgoing scene is left to the director, who knows whether it is still on the stack.
void CCTransitionScene::onExit()
{
    const Ref<CCTransitionScene> self = this;
    const Ref<CCNode> animator = std::move(m_animator);
    CCScene::onExit();
    if (!animator)
        return;

    animator->stopAllActions();
    unscheduleSelector(&CCTransitionScene::replaceWithInScene);
    removeChild(m_overlay, true);
    putScenesToRest();
    director().getTouchDispatcher()->setDispatchEvents(!isUnderWay(m_incoming));
    if (m_outgoing->isRunning())
        m_outgoing->onExit();
    if (m_incoming->isRunning())
        m_incoming->onEnterTransitionDidFinish();
}

bool CCTransitionScene::isOnStage() const
{
    for (const CCScene* scene = director().getRunningScene(); scene; scene = scene->getIncomingScene()) {
        if (scene == this)
            return true;
    }
    return false;
}

bool CCTransitionScene::isLeavingAlready(const CCScene* scene) const
{
    for (const CCScene* outer = director().getRunningScene(); outer && outer != this;
         outer = outer->getIncomingScene()) {
        if (outer->getOutgoingScene() == scene)
            return true;
    }
    return false;
}

bool CCTransitionScene::isUnderWay(const CCScene* scene)
{
    const auto* transition = dynamic_cast<const CCTransitionScene*>(scene);
    return transition && transition->m_animator;
}

void CCTransitionScene::putScenesToRest()
{
    if (m_distorted)
        stopGrid(*std::exchange(m_distorted, nullptr).get());
    for (CCScene* scene : {m_incoming.get(), m_outgoing.get()}) {
        scene->setVisible(true);
        scene->setPosition(CCPointZero);
        scene->setScale(1);
        scene->setRotation(0);
        scene->getCamera()->restore();
    }
}

void CCTransitionScene::draw()
{
    if (!m_animator)
        return;
    (m_incomingOnTop ? m_outgoing : m_incoming)->visit();
    (m_incomingOnTop ? m_incoming : m_outgoing)->visit();
}

CCFiniteTimeAction* CCTransitionScene::on(CCNode* node, CCFiniteTimeAction* action)
{
    return CCTargetedAction::create(node, action);
}

CCFiniteTimeAction* CCTransitionScene::distort(CCNode* node, CCFiniteTimeAction* action)
{
    m_distorted = node;
    return on(node, action);
}

CCFiniteTimeAction* CCTransitionScene::showInHideOutAction()
{
    return CCCallFunc::create(this, &CCTransitionScene::showInHideOut);
}

void CCTransitionScene::showInHideOut()
{
    m_incoming->setVisible(true);
    m_outgoing->setVisible(false);
}

void CCTransitionScene::addOverlay(CCNode* overlay, int tag)
{
    m_overlay = overlay;
    addChild(overlay, kOverlayZOrder, tag);
}

CCSize CCTransitionScene::windowSize()
{
    return director().getWinSize();
}

} // namespace curtain
