/*
 * Decodes TGA data into rows of pixels. The header is checked first, then the pixels are taken raw
 * or expanded by readRuns, and at last channels and rows are put in order. Header fields go into
 * the record as they are read, but the pixels only at the very end, so a failed read keeps the
 * former and has none of the latter.
 */
#include "gfx/tga.h"

#include "base/byte_reader.h"
#include "files/file_utils.h"
#include "gfx/image.h"

namespace curtain {

namespace {

enum ImageType { kColorMapped = 1, kTrueColor = 2, kGray = 3, kRunLength = 10 };

constexpr std::uint8_t kTopRowFirst = 0x20;
constexpr std::uint8_t kRepeatedRun = 0x80;

/// Grows with what the file really holds, not with what its header claims.
Bytes readRuns(ByteReader& reader, std::size_t pixelSize, std::size_t totalSize)
{
    Bytes pixels;
    // Data that ends early stops the loop through ok(); the caller checks it again and refuses the
    // short result.
    while (pixels.size() < totalSize && reader.ok()) {
        const auto token = reader.read<std::uint8_t>();
        // The low seven bits hold the length less one, so 0x83 is a run of 4 pixels. The second
        // bound cuts a run that would pass the end: with 2 pixels left, those 4 become 2.
        const std::size_t count =
            std::min<std::size_t>(token % kRepeatedRun + 1, (totalSize - pixels.size()) / pixelSize);
        const bool repeated = token & kRepeatedRun;
        // A repeated run stores one pixel for the whole count, a literal run stores each of its
        // pixels.
        const ByteView run = reader.take(repeated ? pixelSize : count * pixelSize);
        for (std::size_t times = repeated ? count : 1; times > 0; --times)
            pixels.insert(pixels.end(), run.begin(), run.end());
    }
    return pixels;
}

void flipRows(Bytes& pixels, std::size_t rowSize, int height)
{
    // With an odd height the middle row stays where it is: for 5 rows, 0 swaps with 4 and 1 with
    // 3.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* row = pixels.data() + y * rowSize;
        std::swap_ranges(row, row + rowSize, pixels.data() + (height - 1 - y) * rowSize);
    }
}

TGAImageRecord::Status readInto(TGAImageRecord& image, ByteReader reader, std::string_view name)
{
    const auto identificationLength = reader.read<std::uint8_t>();
    reader.skip(1);
    image.imageType = reader.read<std::uint8_t>();
    reader.skip(9);
    image.width = reader.read<std::int16_t>();
    image.height = reader.read<std::int16_t>();
    image.pixelDepth = reader.read<std::uint8_t>();
    const auto descriptor = reader.read<std::uint8_t>();

    if (!reader.ok())
        return TGAImageRecord::kBadHeader;
    if (image.imageType == kColorMapped)
        return TGAImageRecord::kColorMapped;
    if (image.imageType != kTrueColor && image.imageType != kGray && image.imageType != kRunLength)
        return TGAImageRecord::kOtherType;
    // Sides are read as signed 16-bit numbers, so one above 32767 turns up negative and is
    // refused. A depth of 8 or more makes a pixel at least one byte, which readRuns relies on when
    // it divides by the pixel size.
    if (image.width < 0 || image.height < 0 || image.pixelDepth < 8 || image.pixelDepth > 32)
        return TGAImageRecord::kBadHeader;
    // A run of 128 pixels takes two bytes, so a small file could otherwise claim gigabytes.
    if (!isPictureAllowed(name, image.width, image.height, image.bytesPerPixel()))
        return TGAImageRecord::kBadHeader;

    reader.skip(identificationLength);
    const std::size_t pixelSize = image.bytesPerPixel();
    const std::size_t rowSize = pixelSize * image.width;
    const std::size_t size = rowSize * image.height;
    Bytes pixels = image.imageType == kRunLength ? readRuns(reader, pixelSize, size) : toBytes(reader.take(size));
    if (!reader.ok())
        return TGAImageRecord::kPixelsTooShort;

    // The file stores blue first, so bytes 0 and 2 of a pixel change places; pixels of one or two
    // bytes are left alone.
    for (std::size_t at = 0; pixelSize >= 3 && at < size; at += pixelSize)
        std::swap(pixels[at], pixels[at + 2]);
    if (descriptor & kTopRowFirst)
        flipRows(pixels, rowSize, image.height);
    image.pixels = std::move(pixels);
    return TGAImageRecord::kOk;
}

} // namespace

TGAImageRecord readTGAImage(ByteView file, std::string_view name)
{
    TGAImageRecord image;
    image.status = readInto(image, ByteReader(file), name);
    return image;
}

std::optional<TGAImageRecord> loadTGAImage(const std::string& fileName)
{
    const std::optional<Bytes> file = ZAVerizuRuza::getFileData(fileName);
    return file ? std::optional(readTGAImage(*file, fileName)) : std::nullopt;
}

} // namespace curtain
