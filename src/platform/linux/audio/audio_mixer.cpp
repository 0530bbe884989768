/*
 * Plays sound through OpenAL, with one context for each mixer. Calls on buffers and sources go
 * through the mixer's run or runAlways, which selects that context and answers the AL error.
 * Buffers and sources share ownership of the mixer, so the context is still there when their
 * destructors delete their names. A source mirrors its AL queue in `m_buffers`, changed only after
 * the matching AL call succeeds; that keeps buffers alive while in use and supplies the frame
 * counts.
 */
#include "platform/audio_mixer.h"

#include "platform/linux/audio/openal_device.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <limits>

namespace curtain::platform {

namespace {

// For any other layout the answer is AL_NONE, which alBufferData rejects, so fill reports an
// error.
ALenum toOpenAL(const PcmFormat& format)
{
    const bool stereo = format.channels == 2;
    if (format.channels != 1 && !stereo)
        return AL_NONE;
    if (format.bitsPerSample == 8)
        return stereo ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
    if (format.bitsPerSample == 16)
        return stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    return AL_NONE;
}

} // namespace

struct AudioMixer::Context : OpenALContext {};

// Ignores `m_current`, so that names can be created and deleted while the mixer is switched off.
template <class Calls>
AudioStatus AudioMixer::runAlways(Calls calls) const
{
    // AL calls act on whichever context is current, and another mixer may have been used last.
    if (alcGetCurrentContext() != m_context->context.get())
        alcMakeContextCurrent(m_context->context.get());
    calls();
    // Reading the error also clears it, so it does not leak into the next call's status. When
    // several calls fail, the first error is the one reported.
    return alGetError();
}

// When the mixer is not current, `calls` never runs, so variables it would fill keep their initial
// values. The property getters rely on that.
template <class Calls>
AudioStatus AudioMixer::run(Calls calls) const
{
    return m_current ? runAlways(calls) : AL_INVALID_OPERATION;
}

std::shared_ptr<AudioMixer> AudioMixer::open(int sampleRate)
{
    auto context = std::make_unique<Context>(Context{createOpenALContext(sampleRate)});
    return context->context ? std::make_shared<AudioMixer>(std::move(context)) : nullptr;
}

AudioMixer::AudioMixer(std::unique_ptr<Context> context)
    : m_context(std::move(context))
{
}

// Defined here because destroying the unique_ptr needs the complete Context.
AudioMixer::~AudioMixer() = default;

AudioStatus AudioMixer::setGain(float gain)
{
    // The listener belongs to the context, so this scales all sources of this mixer and no
    // other's.
    return run([&] { alListenerf(AL_GAIN, gain); });
}

AudioBuffer::AudioBuffer(std::shared_ptr<AudioMixer> mixer)
    : m_mixer(std::move(mixer))
{
    m_mixer->runAlways([&] { alGenBuffers(1, &m_name); });
}

AudioBuffer::~AudioBuffer()
{
    m_mixer->runAlways([&] { alDeleteBuffers(1, &m_name); });
}

AudioStatus AudioBuffer::fill(const PcmFormat& format, ByteView data)
{
    // ALsizei is a signed 32-bit type; a larger size would not survive the cast.
    if (data.size() > std::numeric_limits<ALsizei>::max())
        return AL_OUT_OF_MEMORY;
    const auto size = static_cast<ALsizei>(data.size());
    const AudioStatus status =
        m_mixer->run([&] { alBufferData(m_name, toOpenAL(format), data.data(), size, format.sampleRate); });
    // After a failed fill, the format and size still describe the old content.
    if (status == AL_NO_ERROR) {
        m_format = format;
        m_size = data.size();
    }
    return status;
}

std::shared_ptr<AudioSource> AudioSource::create(const std::shared_ptr<AudioMixer>& mixer)
{
    ALuint name = 0;
    if (mixer->run([&] { alGenSources(1, &name); }) != AL_NO_ERROR)
        return nullptr;
    return std::make_shared<AudioSource>(mixer, name);
}

// Takes over the name, which the destructor deletes.
AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer, unsigned name)
    : m_mixer(std::move(mixer))
    , m_name(name)
{
    // Stereo goes to the speakers as it is, and not through two virtual ones that blend its channels.
    m_mixer->run([&] { alSourcei(m_name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); });
}

AudioSource::~AudioSource()
{
    // The AL source goes before `m_buffers` is released, since AL refuses to delete a buffer that
    // a source still uses.
    m_mixer->runAlways([&] { alDeleteSources(1, &m_name); });
}

AudioStatus AudioSource::setBuffer(std::shared_ptr<AudioBuffer> buffer)
{
    const AudioStatus status = m_mixer->run([&] {
        // AL does not let the buffer of a playing or paused source be changed, so it is rewound
        // first. Setting buffer 0 empties the queue.
        alSourceRewind(m_name);
        alSourcei(m_name, AL_BUFFER, buffer ? static_cast<ALint>(buffer->m_name) : 0);
    });
    if (status != AL_NO_ERROR)
        return status;
    // The old buffers may be released only now that AL has let go of them.
    m_buffers.clear();
    if (buffer)
        m_buffers.push_back(std::move(buffer));
    return status;
}

bool AudioSource::uses(const AudioBuffer& buffer) const
{
    return std::any_of(m_buffers.begin(), m_buffers.end(), [&](const auto& used) { return used.get() == &buffer; });
}

// The buffer must not be null. AL refuses one whose format differs from those already queued.
AudioStatus AudioSource::enqueue(std::shared_ptr<AudioBuffer> buffer)
{
    const AudioStatus status = m_mixer->run([&] { alSourceQueueBuffers(m_name, 1, &buffer->m_name); });
    if (status == AL_NO_ERROR)
        m_buffers.push_back(std::move(buffer));
    return status;
}

std::size_t AudioSource::dropPlayedBuffers()
{
    std::size_t frames = 0;
    // AL hands buffers back in queue order, so the front of `m_buffers` is the one just unqueued.
    // With three buffers of 1024 frames and two of them heard, this answers 2048 and leaves one.
    for (int played = integerProperty(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        if (m_mixer->run([&] { alSourceUnqueueBuffers(m_name, 1, &name); }) != AL_NO_ERROR)
            break;
        frames += m_buffers.front()->frames();
        m_buffers.pop_front();
    }
    return frames;
}

// Includes buffers already heard but not yet dropped.
std::size_t AudioSource::queuedFrames() const
{
    std::size_t frames = 0;
    for (const auto& buffer : m_buffers)
        frames += buffer->frames();
    return frames;
}

std::size_t AudioSource::offset() const
{
    // Dropping heard buffers moves the start of the queue: at offset 2500, dropping 2048 frames
    // leaves 452. A running position therefore needs the dropped frames added.
    return static_cast<std::size_t>(integerProperty(AL_SAMPLE_OFFSET));
}

float AudioSource::gain() const
{
    return floatProperty(AL_GAIN);
}

AudioStatus AudioSource::setGain(float gain)
{
    return m_mixer->run([&] { alSourcef(m_name, AL_GAIN, gain); });
}

float AudioSource::pitch() const
{
    return floatProperty(AL_PITCH);
}

AudioStatus AudioSource::setPitch(float pitch)
{
    return m_mixer->run([&] { alSourcef(m_name, AL_PITCH, pitch); });
}

float AudioSource::pan() const
{
    ALfloat position[3] = {};
    m_mixer->run([&] { alGetSourcefv(m_name, AL_POSITION, position); });
    return position[0];
}

AudioStatus AudioSource::setPan(float pan)
{
    // Pan is the x coordinate of the source. With OpenAL's default listener and distance model,
    // positions from -1 to 1 lie within the reference distance, so panning does not lower the
    // volume.
    return m_mixer->run([&] { alSource3f(m_name, AL_POSITION, pan, 0, 0); });
}

bool AudioSource::looping() const
{
    return integerProperty(AL_LOOPING) != 0;
}

AudioStatus AudioSource::setLooping(bool looping)
{
    return m_mixer->run([&] { alSourcei(m_name, AL_LOOPING, looping); });
}

AudioSource::State AudioSource::state() const
{
    switch (integerProperty(AL_SOURCE_STATE)) {
    case AL_PLAYING:
        return State::playing;
    case AL_PAUSED:
        return State::paused;
    // Covers a source that has never played or was rewound, and a failed query, which reads as 0.
    default:
        return State::stopped;
    }
}

AudioStatus AudioSource::play()
{
    return m_mixer->run([&] { alSourcePlay(m_name); });
}

AudioStatus AudioSource::pause()
{
    return m_mixer->run([&] { alSourcePause(m_name); });
}

AudioStatus AudioSource::stop()
{
    // Afterwards AL counts all queued buffers as processed, so dropPlayedBuffers can empty the
    // queue. After a rewind they count as unplayed.
    return m_mixer->run([&] { alSourceStop(m_name); });
}

AudioStatus AudioSource::rewind()
{
    return m_mixer->run([&] { alSourceRewind(m_name); });
}

// Answers 0 when the query fails or the mixer is not current; floatProperty does likewise.
int AudioSource::integerProperty(int property) const
{
    ALint value = 0;
    m_mixer->run([&] { alGetSourcei(m_name, property, &value); });
    return value;
}

float AudioSource::floatProperty(int property) const
{
    ALfloat value = 0;
    m_mixer->run([&] { alGetSourcef(m_name, property, &value); });
    return value;
}

} // namespace curtain::platform
