#pragma once

#include "base/geometry.h"
#include "base/ref.h"
#include "gfx/gl.h"
#include "gfx/pixel_format.h"

#include <string>

namespace curtain {

class CCGLProgram;
class CCImage;
struct ccFontDefinition;

struct ccTexParams {
    GLuint minFilter = 0;
    GLuint magFilter = 0;
    GLuint wrapS = 0;
    GLuint wrapT = 0;
};

/// One GL texture, with its top row at texture coordinate 0. Most come from CCTextureCache.
/// An initialiser that fails leaves the texture as it was. Without a GL context they all fail.
class CCTexture2D : public CCObject {
public:
    /// The format that images are converted to.
    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
    static CCTexture2DPixelFormat defaultAlphaPixelFormat();

    /// Holds for every PVR file loaded from now on, whatever its header says.
    static void PVRImagesHavePremultipliedAlpha(bool premultiplied);

    /// Scripts expect 32 for RGB888, and all bits set for a number that is no format.
    static unsigned bitsPerPixelForFormat(CCTexture2DPixelFormat format);

    /// The rows have no padding. Without pixels the content is undefined until it is drawn into, and a compressed
    /// format never gets any. False for too few pixels, and for a side of 0 or beyond the GPU's limit.
    bool initWithData(ByteView pixels, CCTexture2DPixelFormat format, unsigned pixelsWide, unsigned pixelsHigh,
                      const CCSize& contentSizeInPixels);
    bool initWithImage(const CCImage* image);
    /// The definition's lengths are in pixels.
    bool initWithString(std::string_view text, const ccFontDefinition& definition);
    bool initWithPVRFile(const std::string& path);
    /// The phone's GPU has no ETC.
    bool initWithETCFile(const std::string&) { return false; }

    GLuint getName() const { return m_name; }
    CCTexture2DPixelFormat getPixelFormat() const { return m_format; }
    /// Null for a number that is no format.
    const char* stringForFormat() const;
    unsigned bitsPerPixelForFormat() const { return bitsPerPixelForFormat(m_format); }
    bool hasPremultipliedAlpha() const { return m_hasPremultipliedAlpha; }
    bool hasMipmaps() const { return m_hasMipmaps; }

    unsigned getPixelsWide() const { return m_pixelsWide; }
    unsigned getPixelsHigh() const { return m_pixelsHigh; }
    const CCSize& getContentSizeInPixels() const { return m_contentSizeInPixels; }
    CCSize getContentSize() const;

    // How far the content reaches, in texture coordinates.
    float getMaxS() const { return m_maxS; }
    void setMaxS(float maxS) { m_maxS = maxS; }
    float getMaxT() const { return m_maxT; }
    void setMaxT(float maxT) { m_maxT = maxT; }

    void generateMipmap();
    void setTexParameters(const ccTexParams& parameters);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    /// The program of drawAtPoint and drawInRect.
    CCGLProgram* getShaderProgram() const;
    void setShaderProgram(CCGLProgram* program);

    /// One unit for each pixel.
    void drawAtPoint(const CCPoint& point);
    void drawInRect(const CCRect& rect);

private:
    void adopt(GlTexture name, CCTexture2DPixelFormat format, unsigned pixelsWide, unsigned pixelsHigh,
               const CCSize& contentSizeInPixels);
    bool bind() const;
    void setFilters(GLenum minFilter, GLenum magFilter);

    GlTexture m_name;
    CCTexture2DPixelFormat m_format = kCCTexture2DPixelFormat_Default;
    unsigned m_pixelsWide = 0;
    unsigned m_pixelsHigh = 0;
    CCSize m_contentSizeInPixels;
    float m_maxS = 0;
    float m_maxT = 0;
    bool m_hasPremultipliedAlpha = false;
    bool m_hasMipmaps = false;
    Ref<CCGLProgram> m_program;
};

} // namespace curtain
