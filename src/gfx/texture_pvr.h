#pragma once

#include "gfx/gl.h"
#include "gfx/pixel_format.h"

#include <string>

namespace curtain {

/// A PVR container of version 2 or 3, cut into its mipmap levels and ready to upload.
class CCTexturePVR {
public:
    /// What the GPU takes.
    struct Support {
        bool pvrtc = false;
        bool bgra = false;
        bool npot = false;
    };

    struct Level {
        unsigned width;
        unsigned height;
        std::size_t offset;
        std::size_t size;
    };

    /// The file is ccz or gzip data when its name says so, and may otherwise be enciphered. A file whose picture is
    /// past the bound of decoded pictures is refused with one line in the log, before more than its header is
    /// inflated; nor is more inflated than the header says the file holds.
    bool initWithContentsOfFile(const std::string& path);
    /// Whether the last file was refused for the size of its picture.
    bool isPastTheBound() const { return m_isPastTheBound; }

    /// False unless there are 1 to 16 whole levels in a layout that the GPU takes.
    bool initWithData(Bytes file, const Support& support);

    CCTexture2DPixelFormat getFormat() const;
    /// The largest first.
    const std::vector<Level>& getLevels() const { return m_levels; }

    /// Empty when GL refuses a level.
    GlTexture createGLTexture() const;

    struct Descriptor;

private:
    bool parseVersion2(const Support& support);
    bool parseVersion3(const Support& support);
    bool addLevel(unsigned width, unsigned height, std::size_t& offset, std::size_t end);

    Bytes m_file;
    const Descriptor* m_descriptor = nullptr;
    std::vector<Level> m_levels;
    bool m_isPastTheBound = false;
};

} // namespace curtain
