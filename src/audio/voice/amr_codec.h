#pragma once

// Voice files: a magic, then one AMR-NB frame for every 20 ms, in the storage format of RFC 4867 section 5.3.

#include "base/byte_reader.h"
#include "platform/pcm.h"

#include <memory>

namespace curtain {

constexpr std::string_view amrMagic = "#!AMR\n";
constexpr platform::PcmFormat voiceFormat{.sampleRate = 8000, .channels = 1, .bitsPerSample = 16};
constexpr std::size_t amrFrameSamples = 160;

/// Encodes at 5.15 kbit/s, 14 bytes to the frame.
class AmrEncoder {
public:
    AmrEncoder();

    /// Appends the frame.
    void encodeFrame(std::span<const std::int16_t, amrFrameSamples> samples, Bytes& out);

private:
    std::unique_ptr<void, void (*)(void*)> m_state;
};

/// Decodes frames of every type.
class AmrDecoder {
public:
    AmrDecoder();

    /// Appends the samples of the next frame. False at the end, where a frame that is cut short is dropped.
    bool decodeFrame(ByteReader& frames, platform::Samples& out);

private:
    std::unique_ptr<void, void (*)(void*)> m_state;
};

} // namespace curtain
