/*
 * Draws a number of equally sized items from one atlas, with one colour passed to the shader as a
 * uniform. Initialisation makes the atlas and works out how many whole items fit the texture;
 * itemQuad() turns an item number and a cell into a quad that a subclass can store. While
 * m_opacityModifyRGB is set, the node's colour is scaled by the opacity, so m_plainColor keeps the
 * unscaled one for getColor() to return and for setOpacity() to start from again.
 */
#include "scene/sprites/atlas_node.h"

#include "gfx/gl_state.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "gfx/texture_atlas.h"
#include "gfx/texture_cache.h"

namespace curtain {

CCAtlasNode* CCAtlasNode::create(const std::string& tileFile, unsigned tileWidth, unsigned tileHeight,
                                 unsigned itemsToRender)
{
    return createWith(&CCAtlasNode::initWithTileFile, tileFile, tileWidth, tileHeight, itemsToRender);
}

bool CCAtlasNode::initWithTileFile(const std::string& tileFile, unsigned tileWidth, unsigned tileHeight,
                                   unsigned itemsToRender)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(tileFile);
    return initWithTexture(texture, tileWidth, tileHeight, itemsToRender);
}

bool CCAtlasNode::initWithTexture(CCTexture2D* texture, unsigned tileWidth, unsigned tileHeight, unsigned itemsToRender)
{
    if (tileWidth == 0 || tileHeight == 0)
        return false;
    CCTextureAtlas* atlas = CCTextureAtlas::createWithTexture(texture, itemsToRender);
    if (!atlas)
        return false;

    m_textureAtlas = atlas;
    m_quadsToDraw = itemsToRender;
    m_plainColor = ccWHITE;
    m_blendFunc = kCCBlendFuncPremultiplied;
    // After the blend function, since setTexture changes that just for straight alpha. The
    // qualified call keeps a subclass's override out of initialisation.
    CCAtlasNode::setTexture(texture);

    const CCSize size = m_ignoreContentScaleFactor ? texture->getContentSizeInPixels() : texture->getContentSize();
    m_itemWidth = tileWidth;
    m_itemHeight = tileHeight;
    // Counts whole items: a width of 100 with tiles of 32 gives 3.125, so 3.
    m_itemsPerRow = saturate(size.width / static_cast<float>(tileWidth));
    m_itemsPerColumn = saturate(size.height / static_cast<float>(tileHeight));

    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture_uColor);
    setShaderProgram(program);
    m_colorLocation = program ? program->getUniformLocation("u_color") : -1;
    return true;
}

CCTextureAtlas* CCAtlasNode::getTextureAtlas() const
{
    return m_textureAtlas;
}

void CCAtlasNode::setTextureAtlas(CCTextureAtlas* atlas)
{
    m_textureAtlas = atlas;
}

void CCAtlasNode::setTexture(CCTexture2D* texture)
{
    if (!texture || !m_textureAtlas)
        return;
    m_textureAtlas->setTexture(texture);
    m_opacityModifyRGB = texture->hasPremultipliedAlpha();
    if (!m_opacityModifyRGB)
        m_blendFunc = kCCBlendFuncStraightAlpha;
}

CCTexture2D* CCAtlasNode::getTexture() const
{
    return m_textureAtlas ? m_textureAtlas->getTexture() : nullptr;
}

void CCAtlasNode::setColor(const ccColor3B& color)
{
    // The product needs an int, as it exceeds a byte: channel 200 at opacity 128 gives 25600 / 255
    // = 100. An opacity of 255 leaves the channel as it is.
    const int opacity = m_opacityModifyRGB ? m_displayedOpacity : 255;
    const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
    m_plainColor = color;
    CCNode::setColor({scaled(color.r), scaled(color.g), scaled(color.b)});
}

const ccColor3B& CCAtlasNode::getColor() const
{
    return m_opacityModifyRGB ? m_plainColor : CCNode::getColor();
}

void CCAtlasNode::setOpacity(std::uint8_t opacity)
{
    // Comes first, as setColor reads the displayed opacity, which has to be the new one by then.
    CCNode::setOpacity(opacity);
    if (m_opacityModifyRGB)
        setColor(m_plainColor);
}

void CCAtlasNode::setOpacityModifyRGB(bool modify)
{
    // Read under the old flag, which decides where getColor looks, and copied, as setColor
    // overwrites what the reference points to.
    const ccColor3B color = getColor();
    m_opacityModifyRGB = modify;
    setColor(color);
}

ccTexturedQuad CCAtlasNode::itemQuad(unsigned item, float column, float row) const
{
    ccTexturedQuad quad;
    const CCTexture2D* texture = getTexture();
    if (!texture || m_itemsPerRow <= 0)
        return quad;

    const CCSize size(static_cast<float>(m_itemWidth), static_cast<float>(m_itemHeight));
    // The corners use the tile size as it was given, but texture coordinates need it in pixels.
    const CCSize pixels = m_ignoreContentScaleFactor ? size : size * contentScaleFactor();
    const auto textureWidth = static_cast<float>(texture->getPixelsWide());
    const auto textureHeight = static_cast<float>(texture->getPixelsHigh());
    const auto perRow = static_cast<unsigned>(m_itemsPerRow);
    // With 4 items to a row, item 5 is in column 1 of row 1. For tiles of 32 pixels on a texture
    // of 128 by 64, left is 32 / 128 = 0.25 and top is 32 / 64 = 0.5.
    const float left = static_cast<float>(item % perRow) * pixels.width / textureWidth;
    const float top = static_cast<float>(item / perRow) * pixels.height / textureHeight;

    quad.setTextureCoords(left, top + pixels.height / textureHeight, left + pixels.width / textureWidth, top);
    quad.setCorners(column * size.width, row * size.height, (column + 1) * size.width, (row + 1) * size.height);
    quad.setColor({m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity});
    return quad;
}

void CCAtlasNode::draw()
{
    if (!m_textureAtlas || !useShaderProgram())
        return;

    const auto [r, g, b, a] =
        ccc4FFromccc4B({m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity});
    glStateBlendFunc(m_blendFunc);
    getShaderProgram()->setUniform4f(m_colorLocation, r, g, b, a);
    m_textureAtlas->drawNumberOfQuads(m_quadsToDraw);
}

} // namespace curtain
