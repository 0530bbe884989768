/*
 * Wraps a RenderTarget in a node, with a size in points, a sprite that shows it and matrices
 * fitted to the window's. Drawing enters through begin, which switches to the target before it
 * sets the matrices, and leaves through endToLua. Clearing colour or depth and auto draw use the
 * same pair. Without a target both ends of the pair do nothing, so calls stay balanced.
 */
#include "scene/drawing/render_texture.h"

#include "files/file_utils.h"
#include "gfx/image.h"
#include "gfx/matrix_stack.h"
#include "gfx/render_stats.h"
#include "scene/drawing/saved_gl_state.h"
#include "scene/sprites/sprite.h"
#include "stage/director.h"

#include <algorithm>

namespace curtain {

namespace {

void reverseRows(Bytes& pixels, std::size_t rows)
{
    // Swaps the outermost rows and works inwards: of 5 rows, 0 changes with 4 and 1 with 3, and
    // the middle one stays. The row count is a divisor and must not be 0.
    const std::size_t length = pixels.size() / rows;
    const auto row = [&](std::size_t index) { return pixels.begin() + index * length; };
    for (std::size_t i = 0; i < rows / 2; ++i)
        std::swap_ranges(row(i), row(i + 1), row(rows - 1 - i));
}

} // namespace

CCRenderTexture* CCRenderTexture::create(int width, int height, CCTexture2DPixelFormat format,
                                         GLenum depthStencilFormat)
{
    return createWith(&CCRenderTexture::initWithSizeAndFormat, width, height, format, depthStencilFormat);
}

bool CCRenderTexture::initWithSizeAndFormat(int width, int height, CCTexture2DPixelFormat format,
                                            GLenum depthStencilFormat)
{
    // Sizes are cut to whole pixels: 101 points at a scale of 1.5 are 151.5 pixels, which become
    // 151.
    const CCSize pixels(std::trunc(width * contentScaleFactor()), std::trunc(height * contentScaleFactor()));
    m_target = RenderTarget::make(pixels, format, depthStencilFormat);
    if (!m_target)
        return false;
    m_target->texture()->setAliasTexParameters();

    setSprite(CCSprite::createWithTexture(m_target->texture()));
    // GL draws the bottom row first, and a sprite expects the top one there.
    m_sprite->setScaleY(-1);
    m_sprite->setBlendFunc(kCCBlendFuncPremultiplied);
    addChild(m_sprite);
    return true;
}

void CCRenderTexture::begin()
{
    if (!m_target)
        return;
    m_target->begin(contentScaleFactor());

    // The window's matrices, but not its viewport, stretched so that a point keeps its size.
    CCDirector& director = *CCDirector::sharedDirector();
    // Read after the target has begun, so this is the target's viewport. It is put back once
    // setProjection has reloaded the matrices.
    const auto viewport = glBox(GL_VIEWPORT);
    director.setProjection(director.getProjection());
    std::apply(glViewport, viewport);
    const CCSize window = director.getWinSizeInPixels();
    // For a target 200 pixels wide and a window of 800, x is 0.25 and the matrix enlarges by 4.
    // What lies 200 pixels from the left then reaches the right edge of the projection, which is
    // also the target's.
    const float x = viewport[2] / window.width;
    const float y = viewport[3] / window.height;
    matrixStackMultiply(mat4Orthographic(-x, x, -y, y, -1, 1));
}

void CCRenderTexture::beginWithClear(GLbitfield buffers, const ClearValues& values)
{
    begin();
    // Without a target, begin has redirected nothing, and a clear would hit whatever is being
    // drawn into.
    if (m_target)
        clearBuffers(buffers, values);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a)
{
    beginWithClear(GL_COLOR_BUFFER_BIT, {{r, g, b, a}});
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depth)
{
    beginWithClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, {{r, g, b, a}, depth});
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil)
{
    beginWithClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, {{r, g, b, a}, depth, stencil});
}

void CCRenderTexture::endToLua()
{
    if (m_target)
        m_target->end();
}

void CCRenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    endToLua();
}

void CCRenderTexture::clearDepth(float depth)
{
    beginWithClear(GL_DEPTH_BUFFER_BIT, {.color = {}, .depth = depth});
    endToLua();
}

void CCRenderTexture::clearStencil(int stencil)
{
    clearBuffers(GL_STENCIL_BUFFER_BIT, {.color = {}, .stencil = stencil});
}

CCSprite* CCRenderTexture::getSprite() const
{
    return m_sprite;
}

void CCRenderTexture::setSprite(CCSprite* sprite)
{
    // Changes the reference and adds no child. visitContents visits this sprite directly, so it
    // needs no parent to be shown.
    m_sprite = sprite;
}

Ref<CCImage> CCRenderTexture::newCCImage(bool flip)
{
    if (!m_target)
        return nullptr;
    Bytes pixels = m_target->readPixels();
    if (flip)
        reverseRows(pixels, m_target->height());
    const auto image = makeRef<CCImage>();
    // Image data that is refused gives null, just as a missing target does, and both saveToFile
    // functions turn that into false.
    return image->initWithImageData(pixels, CCImage::kFmtRawData, m_target->width(), m_target->height()) ? image
                                                                                                         : nullptr;
}

bool CCRenderTexture::saveToFile(const std::string& path)
{
    const Ref<CCImage> image = newCCImage();
    return image && image->saveToFile(path, false);
}

bool CCRenderTexture::saveToFile(const std::string& name, int /*format*/)
{
    const Ref<CCImage> image = newCCImage();
    return image && image->saveToFile(CCFileUtils::sharedFileUtils()->getWritablePath() + name, true);
}

void CCRenderTexture::visitContents()
{
    // The local reference keeps the sprite alive even if its visit leads to setSprite.
    if (const Ref<CCSprite> sprite = m_sprite)
        sprite->visit();
    draw();
}

void CCRenderTexture::draw()
{
    if (!m_autoDraw)
        return;
    // With the default flags of 0 nothing is cleared, and the canvas keeps what earlier frames
    // drew.
    beginWithClear(m_clearFlags, m_clearValues);
    sortAllChildren();
    // The index and the size are checked anew each time round, so a child's visit may change the
    // list without leaving a stale iterator.
    for (std::size_t i = 0; i < children().size(); ++i) {
        // The sprite shows the very texture being drawn into, and GL leaves the result of reading
        // and writing one texture at once undefined.
        if (const Ref<CCNode> child = children()[i]; child != m_sprite.get())
            child->visit();
    }
    endToLua();
}

} // namespace curtain
