#pragma once

// How armatures are drawn: skins are gathered into an atlas, in the space of the node that draws them, until something
// comes that cannot share their draw call.

#include "base/affine_transform.h"
#include "base/ref.h"
#include "gfx/gl.h"

#include <optional>
#include <vector>

namespace curtain {

class CCGLProgram;
class CCNode;
class CCTexture2D;
class CCTextureAtlas;
class SkinPainter;
struct ccTexturedQuad;

/// One atlas for each texture, made on first use. They are empty except while a painter fills one.
class AtlasSet {
public:
    /// Null for null.
    CCTextureAtlas* forTexture(CCTexture2D* texture);

private:
    std::vector<Ref<CCTextureAtlas>> m_atlases;
};

/// What the nodes above a part have set for it.
struct PaintState {
    /// To the space of the node that draws.
    CCAffineTransform transform;
    /// In place of each skin's own.
    std::optional<ccBlendFunc> blendFunc;
};

/// A node that a painter draws without visiting it: an armature, a bone or a skin.
class ArmaturePart {
public:
    virtual ~ArmaturePart() = default;

    /// Paints the node and its children. The state's transform starts from this node's own space.
    virtual void paint(SkinPainter& painter, const PaintState& state) = 0;
};

/// Lasts for one draw of an armature or a batch node, whose matrix has to be the current one throughout.
class SkinPainter {
public:
    SkinPainter(AtlasSet& atlases, CCGLProgram* program);
    SkinPainter(const SkinPainter&) = delete;
    ~SkinPainter() { flush(); }

    /// A part is painted. Any other node, and a part with an active grid, is visited after what has been gathered.
    void paint(CCNode& node, const PaintState& parentState);

    enum class Children { Behind, InFront, All };
    /// Those behind have a z-order below 0.
    void paintChildren(CCNode& parent, const PaintState& state, Children which = Children::All);

    void add(const ccTexturedQuad& quad, CCTexture2D& texture, const ccBlendFunc& blendFunc);

private:
    void flush();

    AtlasSet& m_atlases;
    Ref<CCGLProgram> m_program;
    Ref<CCTextureAtlas> m_atlas;
    ccBlendFunc m_blendFunc{};
};

} // namespace curtain
