/*
 * Makes textures and fills their levels through GL's binding point: makeBoundTexture leaves its
 * new texture bound, and uploadTextureLevel writes to whichever texture is bound at that moment.
 */
#include "gfx/texture_upload.h"

#include "gfx/configuration.h"
#include "gfx/gl_state.h"

#include <numeric>

namespace curtain {

bool fitsInTexture(unsigned width, unsigned height)
{
    const auto limit = static_cast<unsigned>(gpuInfo().getMaxTextureSize());
    return width > 0 && height > 0 && width <= limit && height <= limit;
}

GlTexture makeBoundTexture(GLenum minFilter)
{
    auto texture = GlTexture::make();
    glStateBindTexture2D(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void uploadTextureLevel(int level, const PixelLayout& layout, unsigned width, unsigned height, const void* pixels)
{
    // Rows are unpadded, so the alignment has to divide their length: a row of 6 bytes gives
    // gcd(6, 8) = 2, one of 5 gives 1. The divisors of 8 are also the values that GL accepts here.
    glPixelStorei(GL_UNPACK_ALIGNMENT, std::gcd(layout.bytesFor(width), 8));
    glTexImage2D(GL_TEXTURE_2D, level, layout.glFormat, width, height, 0, layout.glFormat, layout.glType, pixels);
}

} // namespace curtain
