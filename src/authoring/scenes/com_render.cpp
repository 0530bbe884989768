/*
 * Shows a node by making it a child of the component's owner on entering and removing it on
 * leaving. setNode swaps the child at once if there is an owner.
 */
#include "authoring/scenes/com_render.h"

namespace curtain {

CCComRender* CCComRender::create(CCNode* node, const std::string& name)
{
    auto* render = makeAutoreleased<CCComRender>();
    render->m_node = node;
    render->setName(name);
    return render;
}

void CCComRender::setNode(CCNode* node)
{
    if (node == m_node)
        return;
    // The component, the old node and the owner are held, since removing the child may drop other
    // references to them.
    const Ref<CCComRender> self = this;
    const Ref<CCNode> before = std::exchange(m_node, node);
    if (const Ref<CCNode> owner = getOwner())
        owner->removeChild(before);
    onEnter();
}

void CCComRender::onEnter()
{
    if (CCNode* owner = getOwner())
        owner->addChild(m_node);
}

void CCComRender::onExit()
{
    if (CCNode* owner = getOwner())
        owner->removeChild(m_node);
}

} // namespace curtain
