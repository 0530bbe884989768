#pragma once

// The values that sound input, output and decoding share.

#include "base/bytes.h"

namespace curtain::platform {

/// 0 for success, else the audio system's error code.
using AudioStatus = int;

/// Interleaved linear PCM. Samples of 8 bits are unsigned; those of 16 are signed, in native byte order.
struct PcmFormat {
    int sampleRate = 0;
    int channels = 1;
    int bitsPerSample = 16;

    std::size_t bytesPerFrame() const { return static_cast<std::size_t>(channels * bitsPerSample / 8); }
};

using Samples = std::vector<std::int16_t>;

inline ByteView bytesOfSamples(const Samples& samples)
{
    return {reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size() * sizeof(std::int16_t)};
}

} // namespace curtain::platform
