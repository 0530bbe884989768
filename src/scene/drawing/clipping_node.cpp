/*
 * Draws a node's children through a stencil that is itself a tree of nodes. The stencil is not a
 * child, so the stage events are passed on by hand: m_enteredStencil records that this node put
 * the stencil on the stage, and only then does this node pass on the transition events and take it
 * off again. On a visit, drawStencil is handed to a StencilClip whose scope encloses the drawing
 * of the children.
 */
#include "scene/drawing/clipping_node.h"

#include "base/scoped_flag.h"
#include "gfx/shader_cache.h"
#include "scene/drawing/draw_node.h"
#include "scene/drawing/stencil_clip.h"
#include "stage/layer_color.h"

namespace curtain {

namespace {

void setProgramOfTree(CCNode& node, CCGLProgram* program)
{
    node.setShaderProgram(program);
    for (CCNode* child : node.children())
        setProgramOfTree(*child, program);
}

void useAlphaTest(CCNode& stencil, float threshold)
{
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest);
    if (!program)
        return;
    program->use();
    // A uniform goes to the program in use, so use() has to come first.
    program->setUniform1f(program->getUniformLocation("CC_alpha_value"), threshold);
    setProgramOfTree(stencil, program);
}

} // namespace

CCClippingNode* CCClippingNode::create(CCNode* stencil)
{
    return createWith(&CCClippingNode::initWithStencil, stencil);
}

CCClippingNode* CCClippingNode::createWithParams(const CCRect& hole, const ccColor4B& color)
{
    // The corners go round the rectangle, as drawPolygon needs. A hole at (10, 20) of 30 by 40
    // gives (40, 20), (40, 60), (10, 60), (10, 20).
    const CCPoint corners[] = {{hole.getMaxX(), hole.getMinY()},
                               {hole.getMaxX(), hole.getMaxY()},
                               {hole.getMinX(), hole.getMaxY()},
                               hole.origin};
    constexpr ccColor4F kAnyColor{0, 1, 0, 1};
    CCDrawNode* stencil = CCDrawNode::create();
    stencil->drawPolygon(corners, kAnyColor, 0, kAnyColor);

    CCClippingNode* mask = create(stencil);
    // This has to follow create, because initWithStencil sets m_inverted back to false.
    mask->setInverted(true);
    mask->addChild(CCLayerColor::create(color));
    return mask;
}

bool CCClippingNode::initWithStencil(CCNode* stencil)
{
    setStencil(stencil);
    m_alphaThreshold = 1;
    m_inverted = false;
    return true;
}

void CCClippingNode::setStencil(CCNode* stencil)
{
    // Setting the same stencil again must not make it leave and re-enter the stage.
    if (stencil == m_stencil || stencil == this)
        return;
    // The events below can run code that drops the last other reference to either node.
    const Ref<CCNode> held[] = {this, stencil};
    // The flag speaks for the old stencil here. exitStencil clears it and enterStencil sets it
    // anew, so the same test further down speaks for the new one.
    if (m_enteredStencil)
        tellStencil(&CCNode::onExitTransitionStart);
    exitStencil();
    m_stencil = stencil;
    enterStencil();
    if (m_enteredStencil)
        tellStencil(&CCNode::onEnterTransitionDidFinish);
}

void CCClippingNode::tellStencil(void (CCNode::*event)())
{
    // The event comes back here when this node is inside its own stencil.
    const Ref<CCNode> stencil = m_stencil;
    if (!stencil || m_tellingStencil)
        return;
    const ScopedFlag telling(m_tellingStencil);
    (stencil->*event)();
}

void CCClippingNode::enterStencil()
{
    const Ref<CCNode> stencil = m_stencil;
    if (!isRunning() || !stencil || stencil->isRunning())
        return;
    // Set before the call, so that a change of stencil from within onEnter already finds an entry
    // to undo.
    m_enteredStencil = true;
    stencil->onEnter();
}

void CCClippingNode::exitStencil()
{
    const Ref<CCNode> stencil = m_stencil;
    // The exchange comes first in the condition, so the flag is cleared even if the stencil has
    // stopped by itself, and a nested call does nothing.
    if (std::exchange(m_enteredStencil, false) && stencil && stencil->isRunning())
        stencil->onExit();
}

void CCClippingNode::onEnter()
{
    // enterStencil gives up unless this node is running, so the base class goes first.
    CCNode::onEnter();
    enterStencil();
}

void CCClippingNode::onEnterTransitionDidFinish()
{
    CCNode::onEnterTransitionDidFinish();
    if (m_enteredStencil)
        tellStencil(&CCNode::onEnterTransitionDidFinish);
}

void CCClippingNode::onExitTransitionStart()
{
    if (m_enteredStencil)
        tellStencil(&CCNode::onExitTransitionStart);
    CCNode::onExitTransitionStart();
}

void CCClippingNode::onExit()
{
    exitStencil();
    CCNode::onExit();
}

void CCClippingNode::cleanup()
{
    const Ref<CCNode> self = this;
    // Its actions and timers would hold the stencil for ever. One that is in use elsewhere is left alone.
    if (m_stencil && !m_stencil->isRunning() && !m_stencil->getParent())
        tellStencil(&CCNode::cleanup);
    CCNode::cleanup();
}

void CCClippingNode::drawStencil()
{
    const Ref<CCNode> stencil = m_stencil;
    if (m_alphaThreshold < 1)
        useAlphaTest(*stencil, m_alphaThreshold);
    stencil->visit();
}

void CCClippingNode::visitContents()
{
    // Without a visible stencil there is no shape: an inverted node shows all its children and a
    // plain one none, except that the plain one shows them too where the framebuffer has no
    // stencil bits.
    if (m_stencil && m_stencil->isVisible()) {
        const StencilClip clip(m_inverted, [this] { drawStencil(); });
        CCNode::visitContents();
    } else if (m_inverted || glInteger(GL_STENCIL_BITS) < 1) {
        CCNode::visitContents();
    }
}

} // namespace curtain
