#pragma once

#include "stage/node.h"

namespace curtain {

/// Moves each child by its own share of the node's movement: a ratio of 1 moves along, and one of 0 stays on the
/// screen.
class CCParallaxNode : public CCNode {
public:
    static CCParallaxNode* create() { return makeAutoreleased<CCParallaxNode>(); }

    void addChild(CCNode* child, unsigned zOrder, const CCPoint& ratio, const CCPoint& offset);
    /// A child that is added without a ratio is an ordinary one.
    using CCNode::addChild;

    void visit() override;

protected:
    void childRemoved(CCNode& child) override;

private:
    struct Follower {
        CCNode* child;
        CCPoint ratio;
        CCPoint offset;
    };

    std::vector<Follower> m_followers;
    CCPoint m_lastPosition{-100, -100};
};

} // namespace curtain
