/*
 * Colour and opacity setters end in updateColor(), which turns the displayed values into four
 * corner colours. The draw step pairs these with corners built from the current content size, so a
 * resize needs no colour update.
 */
#include "stage/layer_color.h"

#include "gfx/gl_state.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "stage/director.h"

namespace curtain {

CCLayerColor* CCLayerColor::create()
{
    return createWith(&CCLayerColor::init);
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color)
{
    return createWith<CCLayerColor>([&](CCLayerColor& layer) { return layer.initWithColor(color); });
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, float width, float height)
{
    return createWith<CCLayerColor>([&](CCLayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool CCLayerColor::init()
{
    return initWithColor({0, 0, 0, 0});
}

bool CCLayerColor::initWithColor(const ccColor4B& color)
{
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, float width, float height)
{
    // Named with its class because a virtual call would come back here through init() without end.
    // It sets the window's size, which setContentSize() below replaces.
    CCLayer::init();
    m_blendFunc = kCCBlendFuncStraightAlpha;
    // This and setOpacity() each run the virtual updateColor(), so a subclass must have its own
    // colour fields ready before this method is called.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor));
    return true;
}

void CCLayerColor::setColor(const ccColor3B& color)
{
    // The base goes first, as updateColor() reads the displayed colour and not the argument.
    CCLayer::setColor(color);
    updateColor();
}

void CCLayerColor::setOpacity(std::uint8_t opacity)
{
    CCLayer::setOpacity(opacity);
    updateColor();
}

void CCLayerColor::updateColor()
{
    const auto [red, green, blue] = m_displayedColor;
    // Bytes become floats from 0 to 1, so an opacity of 51 gives an alpha of 0.2.
    m_cornerColors.fill(ccc4FFromccc4B({red, green, blue, m_displayedOpacity}));
}

void CCLayerColor::draw()
{
    if (!useShaderProgram())
        return;
    const auto [width, height] = m_contentSize;
    // Same order as m_cornerColors. The strip makes its two triangles from corners 0, 1, 2 and 1,
    // 2, 3, so another order would leave part of the rectangle uncovered.
    const GLfloat corners[] = {0, 0, width, 0, 0, height, width, height};
    glStateEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
    // GL reads the array at glDrawArrays(), so it must live until then, and no array buffer may be
    // bound or the pointer would count as an offset.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, m_cornerColors.data());
    glStateBlendFunc(m_blendFunc);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    countDrawCalls();
}

} // namespace curtain
