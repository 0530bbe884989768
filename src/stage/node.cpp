// The node's tree, its life on the stage, and what it carries. Its geometry, drawing and touches have files of their
// own.

#include "stage/node.h"

#include "base/scoped_flag.h"
#include "stage/action_manager.h"
#include "stage/component.h"
#include "stage/director.h"
#include "stage/scene.h"

#include <algorithm>

namespace curtain {

namespace {

// Shared by all nodes, and only ever counts up. addChild and reorderChild each take the next
// value, so of two siblings the one placed later has the higher number, until a visit sets a
// node's own back to 0.
unsigned nextOrderOfArrival = 1;

} // namespace

CCNode* CCNode::create()
{
    return createWith(&CCNode::init);
}

CCNode::CCNode()
    : m_scheduler(CCDirector::sharedDirector()->getScheduler())
    , m_actionManager(CCDirector::sharedDirector()->getActionManager())
{
}

CCNode::~CCNode()
{
    if (m_components)
        m_components->removeAll();
    // A child that is held elsewhere outlives this node. Its m_holder is a bare pointer, so it
    // would dangle, and canAddChild would refuse the child for good.
    for (CCNode* child : children())
        child->m_holder = nullptr;
}

// The tree

bool CCNode::canBeParentOf(const CCNode& node) const
{
    // Starts at this node itself, so a node can't become its own parent.
    for (const CCNode* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == &node)
            return false;
    }
    return true;
}

unsigned CCNode::subtreeHeight() const
{
    // A leaf gives 1, and a node with a child and a grandchild gives 3.
    unsigned below = 0;
    for (const CCNode* child : children())
        below = std::max(below, child->subtreeHeight());
    return below + 1;
}

bool CCNode::canAddChild(const CCNode* child) const
{
    // A child that already names this node through setParent is accepted, as long as no list has
    // it yet.
    if (!child || child->m_holder || (child->m_parent && child->m_parent != this) || !canBeParentOf(*child))
        return false;
    // Walks the holders as well, since setParent can make the parents differ from the lists. Depth
    // ends as the number of nodes from this one up to the root: for a child of the root it is 2,
    // and a new child of height 3 makes 5, which must not exceed kMaxDepth.
    unsigned depth = 0;
    for (const CCNode* holder = this; holder; holder = holder->m_holder, ++depth) {
        if (holder == child)
            return false;
    }
    return depth + child->subtreeHeight() <= kMaxDepth;
}

void CCNode::addChild(CCNode* child, int zOrder, int tag)
{
    if (!canAddChild(child))
        return;
    // The listeners that run in onEnter may let go of either node.
    const Ref<CCNode> held[] = {this, child};
    m_children.append(*child);
    m_reorderChildDirty = true;
    child->m_holder = this;
    // Not setZOrder, which would go through reorderChild if the child already names a parent.
    child->storeZOrder(zOrder);
    child->m_tag = tag;
    child->setParent(this);
    child->setOrderOfArrival(nextOrderOfArrival++);
    childAdded(*child);

    // The child then enters with this node, from onEnter.
    if (!m_running)
        return;
    child->onEnter();
    // A listener may have removed the child again while it entered.
    if (child->m_running && hasChild(child))
        child->onEnterTransitionDidFinish();
}

void CCNode::addChild(CCNode* child, int zOrder)
{
    // The tag is read here, before canAddChild could turn null away.
    if (child)
        addChild(child, zOrder, child->m_tag);
}

void CCNode::addChild(CCNode* child)
{
    if (child)
        addChild(child, child->m_zOrder, child->m_tag);
}

void CCNode::detachChild(CCNode& child, bool cleanup)
{
    // The child's listeners often ask for its removal themselves.
    if (child.m_beingRemoved)
        return;
    const Ref<CCNode> held[] = {this, &child};
    {
        // The child stays in the list, with its parent, until it has exited and cleaned up, so its
        // listeners still find it in place. It is unlinked only after this block.
        const ScopedFlag removing(child.m_beingRemoved);
        // The child's own flag counts: while this node exits, a listener may remove a child that has yet to.
        if (child.m_running)
            child.onExitTransitionStart();
        if (child.m_running)
            child.onExit();
        if (cleanup)
            child.cleanup();
    }
    child.setParent(nullptr);
    child.m_holder = nullptr;
    m_children.remove(child);
    // Comes last, when the child has neither parent nor holder; the reference above keeps it alive
    // until here.
    childRemoved(child);
}

void CCNode::removeChild(CCNode* child, bool cleanup)
{
    // Goes by the list, so a node that merely names this one as its parent is left alone.
    if (hasChild(child))
        detachChild(*child, cleanup);
}

void CCNode::removeChildByTag(int tag, bool cleanup)
{
    if (CCNode* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

/// Walks a copy of the list, and skips the children that a listener has removed meanwhile.
template <class Call>
void CCNode::tellChildren(Call call)
{
    // A child that a listener adds during the walk is not in the copy, and so is not told.
    for (CCNode* child : ChildList::Nodes(children())) {
        if (hasChild(child))
            call(*child);
    }
}

void CCNode::removeAllChildrenWithCleanup(bool cleanup)
{
    const Ref<CCNode> self = this;
    // Calls detachChild directly, so an overridden removeChild is not asked; childRemoved still
    // runs for each child.
    tellChildren([&](CCNode& child) { detachChild(child, cleanup); });
}

void CCNode::removeFromParentAndCleanup(bool cleanup)
{
    if (const Ref<CCNode> parent = m_parent.get())
        parent->removeChild(this, cleanup);
}

void CCNode::setParent(CCNode* parent)
{
    if (parent && !parent->canBeParentOf(*this))
        return;
    // Only null does this: a change straight from one parent to another leaves touch on. The flag
    // is cleared first, while m_parent still names the old parent.
    if (!parent && std::exchange(m_touchEnabled, false))
        removeFromSceneTouchList();
    m_parent = parent;
}

CCScene* CCNode::getScene()
{
    if (!m_running)
        return nullptr;
    // The search begins at the parent, so a scene that is itself the root answers null.
    CCNode* root = getParent();
    while (root && root->getParent())
        root = root->getParent();
    return dynamic_cast<CCScene*>(root);
}

void CCNode::setZOrder(int zOrder)
{
    storeZOrder(zOrder);
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
}

void CCNode::reorderChild(CCNode* child, int zOrder)
{
    if (!child)
        return;
    // The list is only marked here; sortAllChildren does the sorting when the children are next
    // visited.
    m_reorderChildDirty = true;
    child->setOrderOfArrival(nextOrderOfArrival++);
    child->storeZOrder(zOrder);
}

void CCNode::sortAllChildren()
{
    if (std::exchange(m_reorderChildDirty, false))
        m_children.sort();
}

// Components

CCComponent* CCNode::getComponent(const std::string& name) const
{
    return m_components ? m_components->get(name) : nullptr;
}

bool CCNode::addComponent(CCComponent* component)
{
    if (!m_components)
        m_components = std::make_unique<CCComponentContainer>(this);
    return m_components->add(component);
}

bool CCNode::removeComponent(const std::string& name)
{
    return m_components && m_components->remove(name);
}

bool CCNode::removeComponent(CCComponent* component)
{
    return m_components && m_components->remove(component);
}

void CCNode::removeAllComponents()
{
    const Ref<CCNode> self = this;
    if (m_components)
        m_components->removeAll();
}

// Life on the stage

void CCNode::raiseNodeEvent(ccNodeEvent code)
{
    if (CCScriptEngineProtocol* engine = listeningEngine())
        engine->executeNodeEvent(this, code);
}

void CCNode::onEnter()
{
    // Set before any listener runs, so that a child added by one enters at once through addChild.
    m_running = true;
    if (m_touchEnabled)
        addToSceneTouchList();
    raiseNodeEvent(kCCNodeOnEnter);
    tellChildren([this](CCNode& child) {
        // A listener may have taken this node off the stage, or removed a child and added it
        // again, in which case it has entered already.
        if (m_running && !child.m_running)
            child.onEnter();
    });
    // If a listener made the node exit, onExit has paused it, and resuming would leave its timers
    // running off the stage.
    if (m_running)
        resumeSchedulerAndActions();
}

void CCNode::onEnterTransitionDidFinish()
{
    tellChildren([](CCNode& child) {
        if (child.m_running)
            child.onEnterTransitionDidFinish();
    });
    if (m_running)
        raiseNodeEvent(kCCNodeOnEnterTransitionDidFinish);
}

void CCNode::onExitTransitionStart()
{
    raiseNodeEvent(kCCNodeOnExitTransitionStart);
    tellChildren([](CCNode& child) {
        if (child.m_running)
            child.onExitTransitionStart();
    });
}

void CCNode::onExit()
{
    pauseSchedulerAndActions();
    // Done while the node still counts as running, because getScene answers null afterwards.
    if (m_touchEnabled)
        removeFromSceneTouchList();
    m_running = false;
    tellChildren([this](CCNode& child) {
        // If a listener brings this node back meanwhile, the remaining children stay on the stage.
        if (!m_running && child.m_running)
            child.onExit();
    });
    raiseNodeEvent(kCCNodeOnExit);
}

void CCNode::cleanup()
{
    // Its actions and timers may be all that holds the node.
    const Ref<CCNode> self = this;
    stopAllActions();
    unscheduleAllSelectors();
    tellChildren([](CCNode& child) { child.cleanup(); });
    raiseNodeEvent(kCCNodeOnCleanup);
}

// Actions and timers

CCAction* CCNode::runAction(CCAction* action)
{
    // Added paused when the node is not running; onEnter resumes it.
    m_actionManager->addAction(action, this, !m_running);
    return action;
}

void CCNode::stopAllActions()
{
    m_actionManager->removeAllActionsFromTarget(this);
}

void CCNode::stopAction(CCAction* action)
{
    m_actionManager->removeAction(action);
}

void CCNode::stopActionByTag(int tag)
{
    m_actionManager->removeActionByTag(tag, this);
}

CCAction* CCNode::getActionByTag(int tag) const
{
    return m_actionManager->getActionByTag(tag, this);
}

unsigned CCNode::numberOfRunningActions() const
{
    return m_actionManager->numberOfRunningActionsInTarget(this);
}

void CCNode::scheduleUpdateWithPriority(int priority)
{
    m_scheduler->scheduleUpdateForTarget(this, priority, !m_running);
}

void CCNode::unscheduleUpdate()
{
    m_scheduler->unscheduleUpdateForTarget(this);
}

void CCNode::update(float delta)
{
    if (CCScriptEngineProtocol* engine = listeningEngine())
        engine->executeNodeEnterFrameEvent(this, delta);
    if (m_components)
        m_components->visit(delta);
}

void CCNode::scheduleSelector(ScheduleSelector selector, float interval, unsigned repeat, float delay)
{
    m_scheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_running);
}

void CCNode::unscheduleSelector(ScheduleSelector selector)
{
    if (selector)
        m_scheduler->unscheduleSelector(selector, this);
}

void CCNode::unscheduleAllSelectors()
{
    m_scheduler->unscheduleAllForTarget(this);
}

void CCNode::pauseSchedulerAndActions()
{
    m_scheduler->pauseTarget(this);
    m_actionManager->pauseTarget(this);
}

void CCNode::resumeSchedulerAndActions()
{
    m_scheduler->resumeTarget(this);
    m_actionManager->resumeTarget(this);
}

void CCNode::setActionManager(CCActionManager* manager)
{
    // Actions are not carried over: the old manager drops them. Setting the same manager again
    // must do nothing, or it would stop them all.
    if (manager && manager != m_actionManager)
        std::exchange(m_actionManager, manager)->removeAllActionsFromTarget(this);
}

CCActionManager* CCNode::getActionManager() const
{
    return m_actionManager;
}

void CCNode::setScheduler(CCScheduler* scheduler)
{
    // As with the action manager, timers end with the old scheduler and have to be scheduled
    // again.
    if (scheduler && scheduler != m_scheduler)
        std::exchange(m_scheduler, scheduler)->unscheduleAllForTarget(this);
}

} // namespace curtain
