#pragma once

// What slots show, and what an armature shows them in.

#include "authoring/armatures/skin.h"

namespace curtain::boneKit {

/// A display: the kit's handle on a node. A bare one shows nothing.
class Object : public CCObject {
public:
    virtual CCNode* getNode() const { return nullptr; }
};

/// The display of any node, which it holds.
class CCDBNode : public Object {
public:
    explicit CCDBNode(CCNode* node)
        : m_node(node)
    {
    }

    CCNode* getNode() const override { return m_node; }

private:
    Ref<CCNode> m_node;
};

/// A display that belongs to its node, rather than the other way round.
class OwnDisplay : public Object {
public:
    explicit OwnDisplay(CCNode* node)
        : m_node(node)
    {
    }

    CCNode* getNode() const override { return m_node; }

private:
    Weak<CCNode> m_node;
};

/// Shows one texture of an atlas.
class CCDBAtlasNode : public CCSkin {
public:
    /// An empty one.
    CCDBAtlasNode();
    CCDBAtlasNode(CCTexture2D& image, const CCRect& rectInPixels);

    OwnDisplay* asDisplay();

private:
    Ref<OwnDisplay> m_display;
};

/// The parent of an armature's displays. Those that share an image and a blend mode take one draw call.
class ArmatureNode : public CCNode, public ArmaturePart {
public:
    ArmatureNode();

private:
    void visitContents() override;
    void paint(SkinPainter& painter, const PaintState& state) override;

    AtlasSet m_atlases;
};

} // namespace curtain::boneKit
