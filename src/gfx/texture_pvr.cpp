#include "gfx/texture_pvr.h"

#include "base/byte_reader.h"
#include "files/compressed_files.h"
#include "files/file_utils.h"
#include "gfx/configuration.h"
#include "gfx/file_name.h"
#include "gfx/image.h"
#include "gfx/texture_upload.h"
#include "platform/bitmap.h"

namespace curtain {

struct CCTexturePVR::Descriptor {
    /// -1 for a layout that version 2 lacks.
    int version2Type;
    std::uint64_t version3Format;
    CCTexture2DPixelFormat format;
    GLenum compressedFormat = 0;
    bool isBGRA = false;
};

namespace {

using Descriptor = CCTexturePVR::Descriptor;

constexpr std::size_t kHeaderSize = 52;
constexpr std::size_t kMaxLevels = 16;
constexpr std::uint32_t kVersion2Tag = 0x21525650; // "PVR!"
constexpr std::uint32_t kVersion3Tag = 0x03525650; // "PVR" and 3

/// Version 3 names an uncompressed layout by its channels' letters and their bit counts.
constexpr std::uint64_t channels(std::string_view letters, std::array<std::uint64_t, 4> bits)
{
    std::uint64_t format = 0;
    for (std::size_t i = 0; i < letters.size(); ++i)
        format |= (bits[i] << 32 | letters[i]) << 8 * i;
    return format;
}

constexpr Descriptor kDescriptors[] = {
    {0x1A, channels("bgra", {8, 8, 8, 8}), kCCTexture2DPixelFormat_RGBA8888, 0, true},
    {0x12, channels("rgba", {8, 8, 8, 8}), kCCTexture2DPixelFormat_RGBA8888},
    {0x10, channels("rgba", {4, 4, 4, 4}), kCCTexture2DPixelFormat_RGBA4444},
    {0x11, channels("rgba", {5, 5, 5, 1}), kCCTexture2DPixelFormat_RGB5A1},
    {0x13, channels("rgb", {5, 6, 5}), kCCTexture2DPixelFormat_RGB565},
    {0x15, channels("rgb", {8, 8, 8}), kCCTexture2DPixelFormat_RGB888},
    {0x1B, channels("a", {8}), kCCTexture2DPixelFormat_A8},
    {0x16, channels("l", {8}), kCCTexture2DPixelFormat_I8},
    {0x17, channels("la", {8, 8}), kCCTexture2DPixelFormat_AI88},
    {-1, 0, kCCTexture2DPixelFormat_PVRTC2, GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG},
    {0x18, 1, kCCTexture2DPixelFormat_PVRTC2, GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG},
    {-1, 2, kCCTexture2DPixelFormat_PVRTC4, GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG},
    {0x19, 3, kCCTexture2DPixelFormat_PVRTC4, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG},
};

template <class Code>
const Descriptor* findDescriptor(Code Descriptor::*field, Code code, const CCTexturePVR::Support& support)
{
    const Descriptor* found = std::ranges::find(kDescriptors, code, field);
    if (found == std::end(kDescriptors) || (found->compressedFormat && !support.pvrtc)
        || (found->isBGRA && !support.bgra))
        return nullptr;
    return found;
}

std::size_t levelSize(const PixelLayout& layout, std::size_t width, std::size_t height)
{
    if (!layout.isCompressed())
        return layout.bytesFor(width * height);
    // A PVRTC block is 8 bytes and 4 pixels high, and a level has at least 2 x 2 of them.
    const std::size_t blockWidth = 16 / layout.bitsPerPixel;
    return std::max<std::size_t>(width / blockWidth, 2) * std::max<std::size_t>(height / 4, 2) * 8;
}

/// The bytes of all levels of a picture that start at this size, at most 16 of them.
std::uint64_t levelsSize(const PixelLayout& layout, std::uint32_t width, std::uint32_t height, std::size_t count)
{
    std::uint64_t size = 0;
    for (std::size_t level = 0; level < std::min(count, kMaxLevels); ++level)
        size += levelSize(layout, std::max(width >> level, 1u), std::max(height >> level, 1u));
    return size;
}

/// The fields of a header of either version, as it gives them; null a descriptor of a format that the support lacks.
/// Version 2 gives the bytes of its levels, version 3 their count and the bytes of the metadata before them.
struct Header {
    bool isVersion3 = false;
    bool hasTag = false;
    const Descriptor* descriptor = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t levelCount = 0;
    std::uint64_t metadata = 0;
    std::uint64_t data = 0;
};

/// Of the first kHeaderSize bytes of a file, which it must hold.
Header headerOf(ByteView file, const CCTexturePVR::Support& support)
{
    Header header;
    ByteReader reader(file);
    if (reader.read<std::uint32_t>() == kVersion3Tag) {
        header.isVersion3 = header.hasTag = true;
        reader.skip(4);
        header.descriptor = findDescriptor(&Descriptor::version3Format, reader.read<std::uint64_t>(), support);
        reader.skip(8);
        header.height = reader.read<std::uint32_t>();
        header.width = reader.read<std::uint32_t>();
        reader.skip(12);
        header.levelCount = reader.read<std::uint32_t>();
        header.metadata = reader.read<std::uint32_t>();
        return header;
    }
    header.height = reader.read<std::uint32_t>();
    header.width = reader.read<std::uint32_t>();
    reader.skip(4);
    header.descriptor = findDescriptor<int>(&Descriptor::version2Type, reader.read<std::uint32_t>() & 0xFF, support);
    header.data = reader.read<std::uint32_t>();
    reader.skip(20);
    header.hasTag = reader.read<std::uint32_t>() == kVersion2Tag;
    return header;
}

/// What a header says of its file: the size of the picture, and how many bytes the file can hold and still be loaded
/// (the header, the metadata, and as many levels as it may have). Metadata takes no more than a picture may, as
/// nothing here reads it. Whatever the header cannot be, the parsing refuses, so no more than the header is read then.
struct DeclaredFile {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t size = kHeaderSize;
};

DeclaredFile declaredBy(ByteView head)
{
    constexpr CCTexturePVR::Support kAny = {.pvrtc = true, .bgra = true, .npot = true};
    if (head.size() < kHeaderSize)
        return {};
    const Header header = headerOf(head, kAny);
    if (!header.hasTag)
        return {};
    DeclaredFile file{header.width, header.height};
    if (!header.descriptor || !platform::Bitmap::isValidSize(file.width, file.height))
        return file;
    const PixelLayout& layout = *pixelLayout(header.descriptor->format);
    if (header.isVersion3) {
        if (header.levelCount <= kMaxLevels) {
            const std::uint64_t mostMetadata = platform::largestPictureBytes();
            file.size += std::min(header.metadata, mostMetadata)
                + levelsSize(layout, file.width, file.height, header.levelCount);
        }
    } else {
        // The levels end where the data does, and there are no more than 16 of them.
        file.size += std::min(header.data, levelsSize(layout, file.width, file.height, kMaxLevels));
    }
    return file;
}

} // namespace

bool CCTexturePVR::initWithContentsOfFile(const std::string& path)
{
    m_isPastTheBound = false;
    const ZipUtils::ContentBound bound = [&](ByteView head) -> std::optional<std::size_t> {
        const DeclaredFile declared = declaredBy(head);
        if (!isPictureAllowed(path, declared.width, declared.height)) {
            m_isPastTheBound = true;
            return std::nullopt;
        }
        return declared.size;
    };
    std::optional<Bytes> file;
    if (fileNameHoldsInAnyCase(path, ".ccz"))
        file = ZipUtils::inflateCCZFile(path, kHeaderSize, bound);
    else if (fileNameHoldsInAnyCase(path, ".gz"))
        file = ZipUtils::inflateGZipFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(path), kHeaderSize, bound);
    else if ((file = ZAVerizuRuza::getFileData(path)) && !bound(*file))
        file.reset();

    const CCConfiguration& gpu = gpuInfo();
    return file && initWithData(std::move(*file), {gpu.supportsPVRTC(), gpu.supportsBGRA8888(), gpu.supportsNPOT()});
}

bool CCTexturePVR::initWithData(Bytes file, const Support& support)
{
    m_file = std::move(file);
    m_levels.clear();
    const bool isVersion3 = ByteReader(m_file).read<std::uint32_t>() == kVersion3Tag;
    if (m_file.size() < kHeaderSize || !(isVersion3 ? parseVersion3(support) : parseVersion2(support))) {
        m_levels.clear();
        return false;
    }

    // Drivers disagree on how BGRA is to be uploaded, and all agree on RGBA.
    if (m_descriptor->isBGRA) {
        for (std::size_t at = m_levels.front().offset; at < m_levels.back().offset + m_levels.back().size; at += 4)
            std::swap(m_file[at], m_file[at + 2]);
    }
    return true;
}

bool CCTexturePVR::parseVersion2(const Support& support)
{
    const Header header = headerOf(m_file, support);
    m_descriptor = header.descriptor;
    const std::size_t end = kHeaderSize + header.data;
    if (!header.hasTag || !m_descriptor || end > m_file.size())
        return false;
    if (!support.npot && !(std::has_single_bit(header.width) && std::has_single_bit(header.height)))
        return false;

    for (std::size_t offset = kHeaderSize; offset < end;) {
        if (!addLevel(header.width, header.height, offset, end))
            return false;
    }
    return !m_levels.empty();
}

bool CCTexturePVR::parseVersion3(const Support& support)
{
    const Header header = headerOf(m_file, support);
    m_descriptor = header.descriptor;
    // The metadata comes before the levels.
    if (header.metadata > m_file.size() - kHeaderSize || !m_descriptor)
        return false;

    for (std::size_t offset = kHeaderSize + header.metadata; m_levels.size() < header.levelCount;) {
        if (!addLevel(header.width, header.height, offset, m_file.size()))
            return false;
    }
    return !m_levels.empty();
}

/// Takes the next level of a picture of this size from the offset on, and moves the offset past it.
bool CCTexturePVR::addLevel(unsigned width, unsigned height, std::size_t& offset, std::size_t end)
{
    if (m_levels.size() == kMaxLevels || !platform::Bitmap::isValidSize(width, height))
        return false;
    width = std::max(width >> m_levels.size(), 1u);
    height = std::max(height >> m_levels.size(), 1u);
    const std::size_t size = levelSize(*pixelLayout(getFormat()), width, height);
    if (size > end - offset)
        return false;
    m_levels.push_back({width, height, offset, size});
    offset += size;
    return true;
}

CCTexture2DPixelFormat CCTexturePVR::getFormat() const
{
    return m_descriptor ? m_descriptor->format : kCCTexture2DPixelFormat_Default;
}

GlTexture CCTexturePVR::createGLTexture() const
{
    if (m_levels.empty() || !fitsInTexture(m_levels[0].width, m_levels[0].height))
        return {};

    glGetError(); // An earlier error is not this file's.
    GlTexture texture = makeBoundTexture(m_levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    int index = 0;
    for (const auto& [width, height, offset, size] : m_levels) {
        const std::uint8_t* pixels = m_file.data() + offset;
        if (m_descriptor->compressedFormat)
            glCompressedTexImage2D(GL_TEXTURE_2D, index, m_descriptor->compressedFormat, width, height, 0, size,
                                   pixels);
        else
            uploadTextureLevel(index, *pixelLayout(getFormat()), width, height, pixels);
        if (glGetError() != GL_NO_ERROR)
            return {};
        ++index;
    }
    return texture;
}

} // namespace curtain
