/*
 * Decodes sound files through libsndfile into 16-bit samples. SoundFile::open accepts a file only
 * after its header passes the checks, so the other methods can count on an open decoder with one
 * or two channels. Reading and seeking share the decoder's position: readAll starts wherever the
 * last read or seek left off.
 */
#include "platform/sound_file.h"

#include "base/saturate.h"

#include <sndfile.h>
#include <sys/stat.h>

namespace curtain::platform {

namespace {

constexpr int highestSampleRate = 768000;

/// About 25 minutes of stereo. A small compressed file can hold far more.
constexpr std::size_t mostSamplesInMemory = 128 << 20;

/// Opening a pipe or a terminal would wait for ever, and the library takes "-" for the standard input.
bool isRegularFile(const std::string& path)
{
    struct stat facts;
    return path != "-" && stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode);
}

} // namespace

struct SoundFile::Decoder {
    // Zeroed because libsndfile wants the format field to be 0 when it opens a file for reading;
    // sf_open fills in the rest.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
};

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path)
{
    if (!isRegularFile(path))
        return nullptr;
    auto decoder = std::make_unique<Decoder>();
    decoder->file.reset(sf_open(path.c_str(), SFM_READ, &decoder->info));
    const SF_INFO& info = decoder->info;
    if (!decoder->file || info.channels > 2 || info.frames < 1 || info.samplerate > highestSampleRate)
        return nullptr;
    return std::make_unique<SoundFile>(std::move(decoder));
}

SoundFile::SoundFile(std::unique_ptr<Decoder> decoder)
    : m_decoder(std::move(decoder))
{
}

SoundFile::~SoundFile() = default;

PcmFormat SoundFile::format() const
{
    return {.sampleRate = m_decoder->info.samplerate, .channels = m_decoder->info.channels};
}

std::int64_t SoundFile::frames() const
{
    return m_decoder->info.frames;
}

std::optional<int> SoundFile::plainPcmBits() const
{
    // A 16-bit file in the other byte order gets no answer, since its raw bytes are not usable
    // samples on this machine.
    if (sf_command(m_decoder->file.get(), SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0))
        return {};
    switch (m_decoder->info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
        return 8;
    case SF_FORMAT_PCM_16:
        return 16;
    default:
        return {};
    }
}

std::size_t SoundFile::read(Samples& out, std::size_t frames)
{
    // The library's own conversion to integers wraps loud compressed sound round, and does not scale float files.
    const auto channels = static_cast<std::size_t>(m_decoder->info.channels);
    // Counts are in frames, buffers in samples: 100 stereo frames need 200 floats, and the method
    // returns 100 again.
    std::vector<float> decoded(frames * channels);
    const sf_count_t count = sf_readf_float(m_decoder->file.get(), decoded.data(), static_cast<sf_count_t>(frames));
    decoded.resize(count > 0 ? static_cast<std::size_t>(count) * channels : 0);
    // Full scale, 1.0, becomes 32768, one more than 16 bits can hold, so a plain cast would not
    // do.
    for (const float sample : decoded)
        out.push_back(saturate<std::int16_t>(sample * 32768));
    return decoded.size() / channels;
}

Samples SoundFile::readAll()
{
    Samples samples;
    while (read(samples, 1 << 14) > 0) {
        // A file that reaches the limit yields nothing at all, not a shortened sound.
        if (samples.size() >= mostSamplesInMemory)
            return {};
    }
    return samples;
}

bool SoundFile::seek(std::int64_t frame)
{
    // sf_seek answers with the new position, or -1 on failure, so one comparison covers both.
    return sf_seek(m_decoder->file.get(), frame, SEEK_SET) == frame;
}

} // namespace curtain::platform
