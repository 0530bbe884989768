#pragma once

#include "stage/node.h"

namespace curtain {

/// Stands for a nested document while its record is read. The nested root then takes its place in the tree.
class CCBFile : public CCNode {
public:
    static CCBFile* create() { return makeAutoreleased<CCBFile>(); }

    CCNode* embeddedNode() const { return m_embeddedNode; }
    void setEmbeddedNode(CCNode* node) { m_embeddedNode = node; }

private:
    Ref<CCNode> m_embeddedNode;
};

} // namespace curtain
