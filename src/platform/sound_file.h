#pragma once

#include "platform/pcm.h"

#include <memory>
#include <optional>
#include <string>

namespace curtain::platform {

/// Decodes a sound file (WAV, MP3, AIFF, CAF, Ogg) to interleaved 16-bit samples. Any one thread may use it.
class SoundFile {
public:
    /// Null for a file that is missing, is not sound, or has more than two channels.
    static std::unique_ptr<SoundFile> open(const std::string& path);

    struct Decoder;
    explicit SoundFile(std::unique_ptr<Decoder> decoder);
    ~SoundFile();

    /// The format of the decoded samples.
    PcmFormat format() const;

    /// The length that the file claims, at least 1. A damaged file may end sooner.
    std::int64_t frames() const;

    /// The size of the stored samples, when the file holds plain PCM of 8 or 16 bits in native byte order.
    std::optional<int> plainPcmBits() const;

    /// Appends up to `frames` frames and answers how many there were.
    std::size_t read(Samples& out, std::size_t frames);

    /// All that is left; nothing when that is too much to keep in memory.
    Samples readAll();

    bool seek(std::int64_t frame);

private:
    std::unique_ptr<Decoder> m_decoder;
};

} // namespace curtain::platform
