#pragma once

// The reader of the TGA files whose pixels are the cells of a tile map. TGA is no texture format.

#include "base/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace curtain {

struct TGAImageRecord {
    enum Status { kOk = 0, kPixelsTooShort = 2, kColorMapped = 3, kBadHeader = 4, kOtherType = 5 };

    int bytesPerPixel() const { return pixelDepth / 8; }

    Status status = kOk;
    std::uint8_t imageType = 0;
    std::uint8_t pixelDepth = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    /// The bottom row first; R, G, B and perhaps A for depths of 24 and 32. Empty unless the status is kOk.
    Bytes pixels;
};

/// Nothing only when the file cannot be read. Every other failure is told by the status; a picture larger than the
/// bound on pictures is refused as if there were no memory for it.
std::optional<TGAImageRecord> loadTGAImage(const std::string& fileName);

/// The name is what the log calls the file.
TGAImageRecord readTGAImage(ByteView file, std::string_view name = "A TGA picture in memory");

} // namespace curtain
