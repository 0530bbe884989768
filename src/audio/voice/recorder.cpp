/*
 * Turns microphone samples into encoded frames in a file, and keeps the latest power for the
 * meter. A repeating timer fetches the input, which is measured first and then written. The open
 * file is what marks a recording as running, whether or not the microphone is on.
 */
#include "audio/voice/recorder.h"

#include "audio/voice/voice_error.h"

#include <cerrno>
#include <cmath>

namespace curtain {

namespace {

constexpr std::chrono::milliseconds inputInterval(40);
// Twice 16382 is 32764, which still fits 16 bits. A louder sample passes unchanged, so 16383 stays
// 16383.
constexpr int loudestDoubledSample = 16382;

std::int16_t amplified(std::int16_t sample)
{
    return static_cast<std::int16_t>(std::abs(sample) <= loudestDoubledSample ? sample * 2 : sample);
}

float powerInDecibels(const platform::Samples& samples)
{
    double energy = 0;
    for (const std::int16_t sample : samples)
        energy += sample * sample;
    // The mean square against full scale: samples all at 16384 give 0.25, about -6 dB. There must
    // be at least one sample, which takeInput() sees to.
    const double power = energy / static_cast<double>(samples.size()) / (32768.0 * 32768.0);
    return power > 0 ? static_cast<float>(10 * std::log10(power)) : MeteredQueue::silencePower;
}

} // namespace

VoiceFileWriter::VoiceFileWriter(const std::string& path)
    : m_file(path.starts_with('/') ? std::fopen(path.c_str(), "wb+e") : nullptr, std::fclose)
{
    if (!m_file)
        throw CAXException("Amr file create failed", 1);
    append(asBytes(amrMagic));
}

void VoiceFileWriter::write(const platform::Samples& samples)
{
    Bytes frames;
    for (const std::int16_t sample : samples) {
        m_frame.push_back(amplified(sample));
        if (m_frame.size() < amrFrameSamples)
            continue;
        m_encoder.encodeFrame(std::span(m_frame).first<amrFrameSamples>(), frames);
        m_frame.clear();
    }
    if (!frames.empty())
        append(frames);
}

void VoiceFileWriter::finish()
{
    // The zeros complete exactly one frame: with 100 samples pending, 60 are added. With none
    // pending, no frame is written.
    if (!m_frame.empty())
        write(platform::Samples(amrFrameSamples - m_frame.size()));
}

void VoiceFileWriter::append(ByteView bytes)
{
    if (std::fwrite(bytes.data(), bytes.size(), 1, m_file.get()) != 1 || std::fflush(m_file.get()) != 0)
        throw CAXException("Amr file write failed", errno);
}

void AQRecorder::startRecording(const std::string& path)
{
    stopRecording();
    try {
        m_file.emplace(path);
        m_fileName = path;
        startMicrophone();
    } catch (const CAXException& failure) {
        failure.print();
    }
}

void AQRecorder::stopRecording()
{
    // The last input is fetched before the microphone closes, and before finish() pads the frame.
    if (m_microphone)
        takeInput();
    stopMicrophone();
    try {
        if (m_file)
            m_file->finish();
    } catch (const CAXException& failure) {
        failure.print();
    }
    m_file.reset();
    m_fileName.clear();
}

void AQRecorder::startMicrophone()
{
    auto microphone = platform::Microphone::open(voiceFormat.sampleRate);
    if (!microphone)
        throw CAXException("AudioQueueNewInput failed", ENODEV);
    if (const platform::AudioStatus status = microphone->start())
        throw CAXException("AudioQueueStart failed", status);
    // Kept only once it has started, so queue() stays null after a failure.
    m_microphone = std::move(microphone);
    m_timer.startRepeating(inputInterval, [this] { takeInput(); });
}

void AQRecorder::takeInput()
{
    const platform::Samples samples = m_microphone->read();
    if (samples.empty())
        return;
    m_averagePower = powerInDecibels(samples);
    try {
        m_file->write(samples);
    } catch (const CAXException& failure) {
        failure.print();
        // The input ends here, but the file stays open and the recording counts as running until
        // stopRecording().
        stopMicrophone();
    }
}

void AQRecorder::stopMicrophone()
{
    m_timer.stop();
    m_microphone.reset();
    m_averagePower = silencePower;
}

} // namespace curtain
