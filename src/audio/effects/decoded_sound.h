#pragma once

#include "platform/pcm.h"

#include <string>

namespace curtain {

/// A whole effect in memory.
struct DecodedSound {
    platform::PcmFormat format;
    Bytes data;
};

/// Without data when the file cannot be decoded. A file whose extension is "wav", or that has none, must hold
/// little-endian PCM of 8 or 16 bits. Any thread may call this.
DecodedSound decodeSoundFile(const std::string& path);

} // namespace curtain
