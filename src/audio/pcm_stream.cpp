/*
 * Keeps a source supplied with decoded buffers from a repeating timer, whose activity also decides
 * whether the stream counts as playing. Each tick tops up the queue; when nothing is left in it,
 * the timer stops and `finished` is called.
 */
#include "audio/pcm_stream.h"

namespace curtain {

namespace {

constexpr std::size_t secondsAhead = 4;
constexpr std::chrono::milliseconds feedInterval(25);

} // namespace

std::unique_ptr<PcmStream> PcmStream::open(const platform::PcmFormat& format, Reader reader,
                                           std::function<void()> finished)
{
    auto mixer = platform::AudioMixer::open();
    auto source = mixer ? platform::AudioSource::create(mixer) : nullptr;
    if (!source)
        return nullptr;
    std::unique_ptr<PcmStream> stream(new PcmStream);
    stream->m_format = format;
    stream->m_reader = std::move(reader);
    stream->m_finished = std::move(finished);
    stream->m_mixer = std::move(mixer);
    stream->m_source = std::move(source);
    return stream;
}

void PcmStream::play()
{
    if (!isPlaying())
        m_timer.startRepeating(feedInterval, [this] { tick(); });
    feed();
}

void PcmStream::pause()
{
    m_timer.stop();
    m_source->pause();
}

void PcmStream::flush()
{
    m_source->setBuffer(nullptr);
    m_framesDropped = 0;
    m_readToEnd = false;
    if (isPlaying())
        feed();
}

void PcmStream::feed()
{
    // Asked first: a source that runs dry later must not be restarted on buffers that it has already played.
    const bool needsStart = !m_source->isPlaying();
    m_framesDropped += m_source->dropPlayedBuffers();
    // At 44100 Hz this reads on until at least 176400 frames are queued.
    while (!m_readToEnd && m_source->queuedFrames() < secondsAhead * m_format.sampleRate)
        m_readToEnd = !enqueueNext();
    if (needsStart && m_source->queuedFrames() > 0)
        m_source->play();
}

// A buffer that cannot be filled or queued counts as the end too, so the stream finishes once the
// rest has been heard.
bool PcmStream::enqueueNext()
{
    const platform::Samples samples = m_reader();
    if (samples.empty())
        return false;
    const auto buffer = std::make_shared<platform::AudioBuffer>(m_mixer);
    return buffer->fill(m_format, platform::bytesOfSamples(samples)) == 0 && m_source->enqueue(buffer) == 0;
}

void PcmStream::tick()
{
    feed();
    if (m_source->queuedFrames() > 0)
        return;
    // Stopped before the call, so that `finished` can start the stream again.
    m_timer.stop();
    // Copied because `finished` may destroy the stream, and m_finished with it, while it runs.
    const auto finished = m_finished;
    finished();
}

} // namespace curtain
