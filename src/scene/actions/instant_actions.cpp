/*
 * Performs the one-shot changes to a node, and the callbacks. The node actions work in `apply` on
 * a given target; callbacks go through `invokeCallback`, which also runs when there is no target.
 * Native and script callbacks alike are reduced to one function that takes a node.
 */
#include "scene/actions/instant_actions.h"

#include "stage/node.h"

namespace curtain {

namespace {

void callHandler(const ScriptHandler& handler, CCNode* argument)
{
    if (CCScriptEngineProtocol* engine = scriptEngine())
        engine->executeCallFuncActionEvent(handler.id(), argument);
}

} // namespace

// Defined here because the header declares CCHide only after CCShow.
CCFiniteTimeAction* CCShow::reverse() const
{
    return CCHide::create();
}

void CCShow::apply(CCNode& target, float /*progress*/)
{
    target.setVisible(true);
}

void CCHide::apply(CCNode& target, float /*progress*/)
{
    target.setVisible(false);
}

void CCToggleVisibility::apply(CCNode& target, float /*progress*/)
{
    target.setVisible(!target.isVisible());
}

void CCRemoveSelf::apply(CCNode& target, float /*progress*/)
{
    target.removeFromParentAndCleanup(m_cleanup);
}

void CCPlace::apply(CCNode& target, float /*progress*/)
{
    target.setPosition(m_position);
}

CCCallFunc* CCCallFunc::create(std::function<void()> callback)
{
    return makeAutoreleased<CCCallFunc>([callback = std::move(callback)](CCNode*) {
        // The lambda around it is never empty, so the test in `invokeCallback` cannot notice an
        // empty function and it has to be tested here.
        if (callback)
            callback();
    });
}

CCCallFunc* CCCallFunc::create(const ScriptHandler& handler)
{
    return makeAutoreleased<CCCallFunc>([handler](CCNode*) { callHandler(handler, nullptr); });
}

void CCCallFunc::invokeCallback()
{
    // Held for the length of the call, since the callback may remove the target from its parent.
    const Ref<CCNode> target = getTarget();
    if (m_callback)
        m_callback(target);
}

CCCallFuncN* CCCallFuncN::create(const ScriptHandler& handler)
{
    return create([handler](CCNode* target) { callHandler(handler, target); });
}

} // namespace curtain
