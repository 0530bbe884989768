#include "audio/voice/amr_codec.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

namespace curtain {

namespace {

/// The bytes after the header byte, by frame type.
constexpr std::array<std::size_t, 16> frameDataSizes{12, 13, 15, 17, 19, 20, 26, 31, 5};
constexpr std::uint8_t noDataHeader = 0x7C;

/// Room for a frame of any type.
using Frame = std::array<std::uint8_t, 64>;

} // namespace

AmrEncoder::AmrEncoder()
    : m_state(Encoder_Interface_init(/*dtx*/ 0), Encoder_Interface_exit)
{
}

void AmrEncoder::encodeFrame(std::span<const std::int16_t, amrFrameSamples> samples, Bytes& out)
{
    // The library filters its input in place, whatever its signature says.
    std::array<std::int16_t, amrFrameSamples> input;
    std::copy(samples.begin(), samples.end(), input.begin());
    Frame frame{};
    const int size = Encoder_Interface_Encode(m_state.get(), MR515, input.data(), frame.data(), /*forceSpeech*/ 0);
    out.insert(out.end(), frame.begin(), frame.begin() + std::max(size, 0));
}

AmrDecoder::AmrDecoder()
    : m_state(Decoder_Interface_init(), Decoder_Interface_exit)
{
}

bool AmrDecoder::decodeFrame(ByteReader& frames, platform::Samples& out)
{
    const auto header = frames.read<std::uint8_t>();
    const ByteView data = frames.take(frameDataSizes[header >> 3 & 0xF]);
    if (!frames.ok())
        return false;
    // The reserved types have no data in a file, though the library would look for some.
    Frame frame{data.empty() ? noDataHeader : header};
    std::copy(data.begin(), data.end(), frame.begin() + 1);
    out.resize(out.size() + amrFrameSamples);
    Decoder_Interface_Decode(m_state.get(), frame.data(), &out[out.size() - amrFrameSamples], /*bfi*/ 0);
    return true;
}

} // namespace curtain
