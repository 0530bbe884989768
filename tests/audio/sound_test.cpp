#include "audio/sound_test.h"

#include "base/byte_reader.h"
#include "base/shutdown.h"
#include "support/source_path.h"

#include <complex>
#include <numbers>

namespace curtain::test {

namespace {

constexpr double turn = 2 * std::numbers::pi;

template <class Number>
void append(Bytes& out, std::initializer_list<std::size_t> numbers)
{
    for (const std::size_t number : numbers)
        appendNumber(out, static_cast<Number>(number), std::endian::little);
}

Bytes chunk(std::string_view name, const Bytes& content)
{
    Bytes bytes = toBytes(asBytes(name));
    append<std::uint32_t>(bytes, {content.size()});
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

Bytes samplesOf(std::initializer_list<Note> notes, WavFormat format)
{
    Bytes data;
    for (const Note& note : notes) {
        for (long index = 0; index < std::lround(note.seconds * format.sampleRate) * format.channels; ++index) {
            const double value = 0.5 * std::sin(turn * note.hertz * (index / format.channels) / format.sampleRate);
            if (format.bits == 8)
                data.push_back(static_cast<std::uint8_t>(std::lround(128 + 128 * value)));
            else
                appendNumber(data, static_cast<std::int16_t>(32768 * value), std::endian::little);
        }
    }
    return data;
}

} // namespace

Bytes wavOf(std::initializer_list<Note> notes, WavFormat format)
{
    const std::size_t rate = format.sampleRate, channels = format.channels, bits = format.bits;
    Bytes header;
    append<std::uint16_t>(header, {1, channels});
    append<std::uint32_t>(header, {rate, rate * channels * bits / 8});
    append<std::uint16_t>(header, {channels * bits / 8, bits});

    Bytes content = toBytes(asBytes("WAVE"));
    for (const Bytes& part : {chunk("fmt ", header), chunk("data", samplesOf(notes, format))})
        content.insert(content.end(), part.begin(), part.end());
    return chunk("RIFF", content);
}

std::string fixturePath(const std::string& name)
{
    return sourcePath("tests/audio/data/" + name);
}

Bytes fixture(const std::string& name)
{
    return platform::readFile(fixturePath(name)).value();
}

double Heard::level(double hertz, Side side) const
{
    const std::size_t frames = mix.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame)
        sum += std::polar(1.0, turn * hertz * frame / platform::loopbackSampleRate) * double{mix[2 * frame + side]};
    return 2 * std::abs(sum) / frames;
}

bool Heard::isSilent() const
{
    return std::all_of(mix.begin(), mix.end(), [](float sample) { return std::abs(sample) < 0.002f; });
}

SoundTest::SoundTest(platform::AudioDevices devices)
{
    platform::selectAudioDevices(devices);
}

SoundTest::~SoundTest()
{
    runShutdownHooks();
}

Heard SoundTest::listen(double seconds)
{
    constexpr long settling = platform::loopbackSampleRate / 100;
    platform::renderLoopback(settling);
    return {platform::renderLoopback(std::lround(seconds * platform::loopbackSampleRate) - settling)};
}

} // namespace curtain::test
