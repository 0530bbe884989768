#include "scene/tilemaps/parallax_node.h"

namespace curtain {

void CCParallaxNode::addChild(CCNode* child, unsigned zOrder, const CCPoint& ratio, const CCPoint& offset)
{
    if (!canAddChild(child))
        return;
    m_followers.push_back({child, ratio, offset});
    child->setPosition(ccpCompMult(m_position, ratio) + offset);
    CCNode::addChild(child, static_cast<int>(zOrder), child->getTag());
}

void CCParallaxNode::childRemoved(CCNode& child)
{
    std::erase_if(m_followers, [&](const Follower& follower) { return follower.child == &child; });
}

void CCParallaxNode::visit()
{
    // The ancestors' scales and rotations do not count.
    CCPoint position;
    for (const CCNode* node = this; node; node = node->getParent())
        position = position + node->getPosition();

    if (std::exchange(m_lastPosition, position) != position) {
        for (const auto& [child, ratio, offset] : m_followers)
            child->setPosition(ccpCompMult(position, ratio) - position + offset);
    }
    CCNode::visit();
}

} // namespace curtain
