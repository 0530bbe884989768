#pragma once

#include "base/array.h"
#include "stage/node.h"

namespace curtain {

/// What a parallax node keeps of a child: the share of the node's movement that the child makes, and where it starts.
class CCPointObject : public CCObject {
public:
    static CCPointObject* pointWithRatio(const CCPoint& ratio, const CCPoint& offset);

    CCPointObject(const CCPoint& ratio, const CCPoint& offset)
        : m_ratio(ratio)
        , m_offset(offset)
    {
    }

    const CCPoint& getRatio() const { return m_ratio; }
    void setRatio(const CCPoint& ratio) { m_ratio = ratio; }
    const CCPoint& getOffset() const { return m_offset; }
    void setOffset(const CCPoint& offset) { m_offset = offset; }
    /// Not held: null once the child is gone.
    CCNode* getChild() const { return m_child; }
    void setChild(CCNode* child) { m_child = child; }

private:
    CCPoint m_ratio;
    CCPoint m_offset;
    Weak<CCNode> m_child;
};

/// Moves each child by its own share of the node's movement: a ratio of 1 moves along, and one of 0 stays on the
/// screen.
class CCParallaxNode : public CCNode {
public:
    static CCParallaxNode* create() { return makeAutoreleased<CCParallaxNode>(); }

    void addChild(CCNode* child, unsigned zOrder, const CCPoint& ratio, const CCPoint& offset);
    /// A child that is added without a ratio is an ordinary one.
    using CCNode::addChild;

    /// One record for each child that has a ratio. Members of another class are passed over.
    CCArray* getParallaxArray() const { return m_records; }
    void setParallaxArray(CCArray& records) { m_records = &records; }

    /// Also drops the records that name no child.
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void visit() override;

protected:
    void childRemoved(CCNode& child) override;

private:
    Ref<CCArray> m_records = makeRef<CCArray>();
    CCPoint m_lastPosition{-100, -100};
};

} // namespace curtain
