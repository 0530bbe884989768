#include "scene/menus/menu_item.h"

#include "base/array.h"
#include "base/boxed.h"

namespace curtain {

CCMenuItem* CCMenuItem::create()
{
    return makeAutoreleased<CCMenuItem>();
}

CCMenuItem::CCMenuItem()
{
    m_anchorPoint = {0.5f, 0.5f};
}

CCRect CCMenuItem::rect() const
{
    return {m_position - ccpCompMult(CCPoint(m_contentSize), m_anchorPoint), m_contentSize};
}

void CCMenuItem::activate()
{
    if (!m_enabled)
        return;
    const Ref<CCMenuItem> self = this;
    if (const Ref<CCObject> target = m_target.get(); target && m_handler)
        (target.get()->*m_handler)(this);
    if (CCScriptEngineProtocol* engine = scriptEngine(); engine && m_scriptTapHandler)
        engine->executeEventWithArgs(m_scriptTapHandler.id(), CCArray::create({CCInteger::create(getTag()), this}));
    if (CCScriptEngineProtocol* engine = listeningEngine())
        engine->executeMenuItemEvent(this);
}

void CCMenuItem::setMenuHandler(CCObject* target, SEL_MenuHandler handler)
{
    m_target = target;
    m_handler = handler;
}

void CCMenuItem::cascadeColorAndOpacity()
{
    m_cascadeColorEnabled = m_cascadeOpacityEnabled = true;
}

bool CCMenuItem::replacePart(Weak<CCNode>& role, CCNode* node, int tag)
{
    if (node == role || (node && !canAddChild(node)))
        return false;
    const Ref<CCNode> old = std::exchange(role, node).get();
    if (node) {
        node->setAnchorPoint(CCPointZero);
        addChild(node, 0, tag);
    }
    removeChild(old, true);
    return true;
}

} // namespace curtain
