/*
 * Creates GL textures from raw pixels, images, drawn text or PVR files, and draws them as plain
 * quads. Text becomes an image and an image becomes pixels for initWithData(), while a PVR file
 * makes its own GL texture; both routes end in adopt(), which replaces the object's state.
 * Failures return before adopt(), so the object keeps what it had. Filter, wrap and mipmap
 * settings act on the bound texture, so bind() comes before them.
 */
#include "gfx/texture.h"

#include "base/log.h"
#include "gfx/configuration.h"
#include "gfx/gl_state.h"
#include "gfx/image.h"
#include "gfx/render_stats.h"
#include "gfx/shader_cache.h"
#include "gfx/text_bitmap.h"
#include "gfx/texture_pvr.h"
#include "gfx/texture_upload.h"

#include <algorithm>

namespace curtain {

namespace {

// Shared by all textures and read when an image is loaded, so a change affects later loads and
// leaves existing textures as they are.
CCTexture2DPixelFormat defaultFormat = kCCTexture2DPixelFormat_Default;
bool pvrIsPremultiplied = false;

/// Nothing here can compress, so images stay as they are where the default format asks for that.
CCTexture2DPixelFormat formatForImages()
{
    const PixelLayout* layout = pixelLayout(defaultFormat);
    return layout && !layout->isCompressed() ? defaultFormat : kCCTexture2DPixelFormat_RGBA8888;
}

constexpr GLenum kMagFilters[] = {GL_NEAREST, GL_LINEAR};
constexpr GLenum kMinFilters[] = {GL_NEAREST,
                                  GL_LINEAR,
                                  GL_NEAREST_MIPMAP_NEAREST,
                                  GL_LINEAR_MIPMAP_NEAREST,
                                  GL_NEAREST_MIPMAP_LINEAR,
                                  GL_LINEAR_MIPMAP_LINEAR};
constexpr GLenum kWrapModes[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};

/// Any other value leaves the bound texture's setting as it is: scripts fill in only the fields that they care about.
void setParameter(GLenum name, GLenum value, std::span<const GLenum> allowed)
{
    if (std::ranges::find(allowed, value) != allowed.end())
        glTexParameteri(GL_TEXTURE_2D, name, value);
}

} // namespace

void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format)
{
    defaultFormat = format;
}

CCTexture2DPixelFormat CCTexture2D::defaultAlphaPixelFormat()
{
    return defaultFormat;
}

void CCTexture2D::PVRImagesHavePremultipliedAlpha(bool premultiplied)
{
    pvrIsPremultiplied = premultiplied;
}

unsigned CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format)
{
    const PixelLayout* layout = pixelLayout(format);
    // An unknown format gives the largest unsigned value, and RGB888 is counted as 32 bits
    // whatever its layout says.
    return !layout ? ~0u : format == kCCTexture2DPixelFormat_RGB888 ? 32 : layout->bitsPerPixel;
}

bool CCTexture2D::initWithData(ByteView pixels, CCTexture2DPixelFormat format, unsigned pixelsWide, unsigned pixelsHigh,
                               const CCSize& contentSizeInPixels)
{
    if (!fitsInTexture(pixelsWide, pixelsHigh)) {
        CCEngineLog("A texture cannot be {} x {} pixels", pixelsWide, pixelsHigh);
        return false;
    }
    const PixelLayout* layout = pixelLayout(format);
    const bool uploads = layout && !layout->isCompressed();
    // No pixels at all is allowed and passes a null pointer to the upload; too few are refused,
    // because the upload would read past their end. The count is widened before it is multiplied,
    // as 65536 x 65536 would wrap to 0 in 32 bits.
    if (uploads && !pixels.empty() && pixels.size() < layout->bytesFor(std::size_t{pixelsWide} * pixelsHigh))
        return false;

    GlTexture name = makeBoundTexture(GL_LINEAR);
    if (uploads)
        uploadTextureLevel(0, *layout, pixelsWide, pixelsHigh, pixels.empty() ? nullptr : pixels.data());
    adopt(std::move(name), format, pixelsWide, pixelsHigh, contentSizeInPixels);
    return true;
}

bool CCTexture2D::initWithImage(const CCImage* image)
{
    if (!image)
        return false;
    const CCTexture2DPixelFormat format = formatForImages();
    // Dereferenced without a test because formatForImages() falls back to RGBA8888 when the
    // default format has no layout.
    const auto repack = pixelLayout(format)->repack;
    const Bytes repacked = repack ? repack(image->getData()) : Bytes();
    const int width = image->getWidth();
    const int height = image->getHeight();
    if (!initWithData(repack ? repacked : image->getData(), format, width, height, CCSize(width, height)))
        return false;
    // This has to follow initWithData(), since adopt() resets the flag to false.
    m_hasPremultipliedAlpha = image->isPremultipliedAlpha();
    return true;
}

bool CCTexture2D::initWithString(std::string_view text, const ccFontDefinition& definition)
{
    // Refused as the texture would refuse it, before its picture takes the memory.
    CCImage image;
    return image.initWithBitmap(renderText(text, definition, gpuInfo().getMaxTextureSize())) && initWithImage(&image);
}

bool CCTexture2D::initWithPVRFile(const std::string& path)
{
    CCTexturePVR pvr;
    const bool isRead = pvr.initWithContentsOfFile(path);
    if (pvr.isPastTheBound())
        return false;
    const auto& levels = pvr.getLevels();
    GlTexture name = isRead ? pvr.createGLTexture() : GlTexture();
    if (!name) {
        CCEngineLog("{} is no PVR file that this GPU can load", path);
        return false;
    }
    const CCTexturePVR::Level& largest = levels.front();
    adopt(std::move(name), pvr.getFormat(), largest.width, largest.height, CCSize(largest.width, largest.height));
    // Both flags are set after adopt(), which clears them. More than one level means that the file
    // brought its own mipmaps.
    m_hasPremultipliedAlpha = pvrIsPremultiplied;
    m_hasMipmaps = pvr.getLevels().size() > 1;
    return true;
}

void CCTexture2D::adopt(GlTexture name, CCTexture2DPixelFormat format, unsigned pixelsWide, unsigned pixelsHigh,
                        const CCSize& contentSizeInPixels)
{
    m_name = std::move(name);
    m_format = format;
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSizeInPixels = contentSizeInPixels;
    // The share of the texture that the content fills: 100 pixels of content in a texture 128 wide
    // give 0.78125.
    m_maxS = contentSizeInPixels.width / pixelsWide;
    m_maxT = contentSizeInPixels.height / pixelsHigh;
    m_hasPremultipliedAlpha = false;
    m_hasMipmaps = false;
    // This also replaces a program set earlier with setShaderProgram(). The first request for the
    // key may compile it, so a GL context must be there.
    m_program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
}

const char* CCTexture2D::stringForFormat() const
{
    const PixelLayout* layout = pixelLayout(m_format);
    return layout ? layout->name : nullptr;
}

CCSize CCTexture2D::getContentSize() const
{
    // Divided at each call, so the result follows a change of the content scale.
    return m_contentSizeInPixels / contentScaleFactor();
}

/// False for a texture that is not initialised, whose settings would land on GL's default texture.
bool CCTexture2D::bind() const
{
    if (m_name)
        glStateBindTexture2D(m_name);
    return m_name != 0;
}

void CCTexture2D::generateMipmap()
{
    if (!bind())
        return;
    // The filters stay as they were, and the new levels are sampled only under a mipmap filter.
    glGenerateMipmap(GL_TEXTURE_2D);
    m_hasMipmaps = true;
}

void CCTexture2D::setTexParameters(const ccTexParams& parameters)
{
    if (!bind())
        return;
    setFilters(parameters.minFilter, parameters.magFilter);
    setParameter(GL_TEXTURE_WRAP_S, parameters.wrapS, kWrapModes);
    setParameter(GL_TEXTURE_WRAP_T, parameters.wrapT, kWrapModes);
}

void CCTexture2D::setAntiAliasTexParameters()
{
    // A mipmap filter is chosen only where there are levels, since a texture without them is
    // incomplete under such a filter and does not show its picture.
    setFilters(m_hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR);
}

void CCTexture2D::setAliasTexParameters()
{
    setFilters(m_hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST, GL_NEAREST);
}

void CCTexture2D::setFilters(GLenum minFilter, GLenum magFilter)
{
    if (!bind())
        return;
    setParameter(GL_TEXTURE_MIN_FILTER, minFilter, kMinFilters);
    setParameter(GL_TEXTURE_MAG_FILTER, magFilter, kMagFilters);
}

CCGLProgram* CCTexture2D::getShaderProgram() const
{
    return m_program;
}

void CCTexture2D::setShaderProgram(CCGLProgram* program)
{
    m_program = program;
}

void CCTexture2D::drawAtPoint(const CCPoint& point)
{
    drawInRect({point, {m_pixelsWide * m_maxS, m_pixelsHigh * m_maxT}});
}

void CCTexture2D::drawInRect(const CCRect& rect)
{
    if (!m_program || !bind())
        return;
    const CCPoint low = rect.origin;
    const CCPoint high = low + CCPoint(rect.size);
    const float corners[] = {low.x, low.y, high.x, low.y, low.x, high.y, high.x, high.y};
    // The corners run in strip order: low left, low right, high left, high right. T falls as y
    // rises, so the first row of pixels lands at the high edge.
    const float coordinates[] = {0, m_maxT, m_maxS, m_maxT, 0, 0, m_maxS, 0};

    glStateEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    // Uniforms go to the program in use, so use() comes before they are set.
    m_program->use();
    m_program->setBuiltinUniforms();
    // Both arrays live on the stack, which is enough because the draw call below reads them before
    // this method returns. GL takes the pointers as addresses only while no vertex buffer is
    // bound.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace curtain
