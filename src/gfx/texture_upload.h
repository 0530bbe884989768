#pragma once

// The GL steps that every way of making a texture shares.

#include "gfx/gl.h"
#include "gfx/pixel_format.h"

namespace curtain {

/// False for a side of 0, too.
bool fitsInTexture(unsigned width, unsigned height);

/// A new, bound texture that clamps at its edges and is magnified linearly.
GlTexture makeBoundTexture(GLenum minFilter);

/// Fills a level of the bound texture from uncompressed rows without padding. Null only reserves the memory.
void uploadTextureLevel(int level, const PixelLayout& layout, unsigned width, unsigned height, const void* pixels);

} // namespace curtain
