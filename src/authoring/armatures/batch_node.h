#pragma once

#include "authoring/armatures/skin_painter.h"
#include "stage/node.h"

namespace curtain {

/// Draws the armatures among its children together: skins that follow each other and share a texture take one call.
class CCBatchNode : public CCNode {
public:
    static CCBatchNode* create();

    CCBatchNode();
    ~CCBatchNode() override;

    /// Made on first request, and kept for the life of the batch node.
    CCTextureAtlas* getTexureAtlasWithTexture(CCTexture2D* texture) { return m_atlases.forTexture(texture); }

    /// Draws the children too. One that is no armature is drawn in its turn, and so behind the skins that are waiting.
    void draw() override;

protected:
    void visitContents() override { draw(); }
    void childAdded(CCNode& child) override;
    void childRemoved(CCNode& child) override;

private:
    AtlasSet m_atlases;
};

} // namespace curtain
