/*
 * Decodes a sound file into bytes and their format; a file that cannot be opened, or a WAV without
 * a plain PCM width, gives an empty result.
 */
#include "audio/effects/decoded_sound.h"

#include "platform/sound_file.h"

#include <strings.h>

namespace curtain {

namespace {

bool isNamedAsWav(const std::string& path)
{
    // Searching for either character keeps a dot in a folder's name from passing for an extension:
    // "a.b/hit" stops at the slash and counts as WAV.
    const std::size_t dot = path.find_last_of("./");
    return dot == std::string::npos || path[dot] == '/' || strcasecmp(path.c_str() + dot, ".wav") == 0;
}

Bytes toUnsigned8(const platform::Samples& samples)
{
    Bytes bytes;
    bytes.reserve(samples.size());
    // Eight-bit PCM is unsigned around 128: -32768 becomes 0, 0 becomes 128 and 32767 becomes 255.
    for (const std::int16_t sample : samples)
        bytes.push_back(static_cast<std::uint8_t>(sample / 256 + 128));
    return bytes;
}

} // namespace

DecodedSound decodeSoundFile(const std::string& path)
{
    const auto file = platform::SoundFile::open(path);
    if (!file)
        return {};
    const std::optional<int> bits = isNamedAsWav(path) ? file->plainPcmBits() : 16;
    if (!bits)
        return {};
    platform::PcmFormat format = file->format();
    format.bitsPerSample = *bits;
    const platform::Samples samples = file->readAll();
    return {format, *bits == 8 ? toUnsigned8(samples) : toBytes(platform::bytesOfSamples(samples))};
}

} // namespace curtain
