/*
 * Makes the nodes that draw an armature's displays. An armature's node draws its children through
 * a painter: one of its own, with its own atlases, when it is visited, and the caller's when it is
 * painted.
 */
#include "authoring/bonekit/displays.h"

#include "gfx/gl_program.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"

namespace curtain::boneKit {

CCDBAtlasNode::CCDBAtlasNode()
{
    CCSprite::init();
}

CCDBAtlasNode::CCDBAtlasNode(CCTexture2D& image, const CCRect& rectInPixels)
{
    CCSprite::initWithTexture(&image, rectInPixels / contentScaleFactor(), false);
}

OwnDisplay* CCDBAtlasNode::asDisplay()
{
    // Made on first use and then kept, so later calls give the same display.
    if (!m_display)
        m_display = makeRef<OwnDisplay>(this);
    return m_display;
}

ArmatureNode::ArmatureNode()
{
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void ArmatureNode::visitContents()
{
    SkinPainter painter(m_atlases, getShaderProgram());
    painter.paintChildren(*this, {});
}

void ArmatureNode::paint(SkinPainter& painter, const PaintState& state)
{
    stampDrawOrder();
    painter.paintChildren(*this, state);
}

} // namespace curtain::boneKit
