/*
 * Lets children drift at their own share of a node's movement. Adding a child with a ratio files a
 * record beside the ordinary child, and each visit that finds the node moved places the recorded
 * children anew before the base class draws. Removal keeps records and children in step.
 */
#include "scene/tilemaps/parallax_node.h"

namespace curtain {

CCPointObject* CCPointObject::pointWithRatio(const CCPoint& ratio, const CCPoint& offset)
{
    return makeAutoreleased<CCPointObject>(ratio, offset);
}

void CCParallaxNode::addChild(CCNode* child, unsigned zOrder, const CCPoint& ratio, const CCPoint& offset)
{
    if (!canAddChild(child))
        return;
    CCPointObject* record = CCPointObject::pointWithRatio(ratio, offset);
    record->setChild(child);
    m_records->addObject(record);
    child->setPosition(ccpCompMult(m_position, ratio) + offset);
    CCNode::addChild(child, static_cast<int>(zOrder), child->getTag());
}

void CCParallaxNode::childRemoved(CCNode& child)
{
    const Ref<CCArray> records = m_records;
    for (unsigned i = 0; i < records->count(); ++i) {
        const auto* record = records->get<CCPointObject>(i);
        if (record && record->getChild() == &child)
            return records->removeObjectAtIndex(i);
    }
}

void CCParallaxNode::removeAllChildrenWithCleanup(bool cleanup)
{
    // Emptied first, so that a childRemoved call during the base's removal finds no record to
    // search for.
    m_records->removeAllObjects();
    CCNode::removeAllChildrenWithCleanup(cleanup);
}

void CCParallaxNode::visit()
{
    // The ancestors' scales and rotations do not count.
    CCPoint position;
    for (const CCNode* node = this; node; node = node->getParent())
        position = position + node->getPosition();

    if (std::exchange(m_lastPosition, position) != position) {
        // Held, since moving a child may run a script that changes the records.
        const Ref<CCArray> records = m_records;
        for (unsigned i = 0; i < records->count(); ++i) {
            const Ref<CCPointObject> record = records->get<CCPointObject>(i);
            // At (10, 0), with ratio 0.5 and offset (3, 0), the child gets 5 - 10 + 3 = -2 within
            // the node, and so shows at 8.
            if (CCNode* child = record ? record->getChild() : nullptr)
                child->setPosition(ccpCompMult(position, record->getRatio()) - position + record->getOffset());
        }
    }
    CCNode::visit();
}

} // namespace curtain
