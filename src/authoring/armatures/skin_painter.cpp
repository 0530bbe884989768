/*
 * Gathers textured quads into one atlas while texture and blend function stay the same, and draws
 * them together once either changes, an ordinary node has to be visited, or the painter ends.
 * Parts paint themselves by calling back into paintChildren and add, so the walk is recursive and
 * quads are drawn in the order they were added.
 */
#include "authoring/armatures/skin_painter.h"

#include "gfx/gl_program.h"
#include "gfx/gl_state.h"
#include "gfx/matrix_stack.h"
#include "gfx/texture_atlas.h"
#include "stage/grid_capture.h"
#include "stage/node.h"

namespace curtain {

namespace {

constexpr unsigned kFirstCapacity = 4;

} // namespace

CCTextureAtlas* AtlasSet::forTexture(CCTexture2D* texture)
{
    for (CCTextureAtlas* atlas : m_atlases) {
        if (atlas->getTexture() == texture)
            return atlas;
    }
    const auto atlas = makeRef<CCTextureAtlas>();
    // An atlas that fails to initialise is not kept, so the next request tries again.
    return atlas->initWithTexture(texture, kFirstCapacity) ? m_atlases.emplace_back(atlas).get() : nullptr;
}

SkinPainter::SkinPainter(AtlasSet& atlases, CCGLProgram* program)
    : m_atlases(atlases)
    , m_program(program)
{
}

void SkinPainter::paint(CCNode& node, const PaintState& parentState)
{
    if (!node.isVisible())
        return;
    auto* part = dynamic_cast<ArmaturePart*>(&node);
    const GridCapture* grid = node.getGrid();
    if (part && !(grid && grid->isActive())) {
        PaintState state = parentState;
        state.transform = CCAffineTransformConcat(node.nodeToParentTransform(), parentState.transform);
        part->paint(*this, state);
        return;
    }
    // What has been gathered lies beneath this node and has to be drawn first.
    flush();
    const PushedMatrix pushed;
    matrixStackMultiply(parentState.transform);
    node.visit();
}

void SkinPainter::paintChildren(CCNode& parent, const PaintState& state, Children which)
{
    parent.sortAllChildren();
    // By index and held, because drawing may change the list.
    for (std::size_t i = 0; i < parent.children().size(); ++i) {
        const Ref<CCNode> child = parent.children()[i];
        if (which == Children::All || (child->getZOrder() < 0) == (which == Children::Behind))
            paint(*child, state);
    }
}

void SkinPainter::add(const ccTexturedQuad& quad, CCTexture2D& texture, const ccBlendFunc& blendFunc)
{
    if (!m_atlas || m_atlas->getTexture() != &texture || m_blendFunc != blendFunc) {
        // Has to come before the new blend function is stored, because flush draws with the old
        // one.
        flush();
        m_atlas = m_atlases.forTexture(&texture);
        m_blendFunc = blendFunc;
    }
    if (!m_atlas)
        return;
    const unsigned capacity = m_atlas->getCapacity();
    // A full atlas doubles, from 4 to 8 to 16. If it cannot grow, its quads are drawn and filling
    // starts again at index 0.
    if (m_atlas->getTotalQuads() == capacity && !m_atlas->resizeCapacity(capacity * 2))
        flush();
    m_atlas->updateQuad(quad, m_atlas->getTotalQuads());
}

void SkinPainter::flush()
{
    if (!m_atlas || m_atlas->getTotalQuads() == 0)
        return;
    if (m_program) {
        m_program->use();
        m_program->setBuiltinUniforms();
        glStateBlendFunc(m_blendFunc);
        m_atlas->drawQuads();
    }
    // Happens without a program too, so that the atlas is empty for the next painter.
    m_atlas->removeAllQuads();
}

} // namespace curtain
