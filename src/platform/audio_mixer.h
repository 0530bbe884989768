#pragma once

// Sound output: a mixer adds up its sources, and a source plays buffers. Main thread only.

#include "platform/pcm.h"

#include <deque>
#include <memory>

namespace curtain::platform {

/// A share of the output device with a gain of its own. The device is open for as long as any mixer lives.
class AudioMixer {
public:
    /// Null when there is no sound output. The first mixer's rate is the wish that the device is opened with.
    static std::shared_ptr<AudioMixer> open(int sampleRate = 44100);

    struct Context;
    explicit AudioMixer(std::unique_ptr<Context> context);
    ~AudioMixer();

    AudioStatus setGain(float gain);

    /// While a mixer is not current, every operation on it, its sources and its buffers fails.
    bool isCurrent() const { return m_current; }
    void setCurrent(bool current) { m_current = current; }

private:
    friend class AudioBuffer;
    friend class AudioSource;

    /// Makes the calls on this mixer and answers their status; `run` does so only while the mixer is current.
    template <class Calls>
    AudioStatus run(Calls calls) const;
    template <class Calls>
    AudioStatus runAlways(Calls calls) const;

    std::unique_ptr<Context> m_context;
    bool m_current = true;
};

/// Sound that has been handed to the device. The sources that use a buffer keep it alive.
class AudioBuffer {
public:
    explicit AudioBuffer(std::shared_ptr<AudioMixer> mixer);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    /// Takes one or two channels of 8 or 16 bits, while no source uses the buffer.
    AudioStatus fill(const PcmFormat& format, ByteView data);

    const PcmFormat& format() const { return m_format; }
    std::size_t sizeInBytes() const { return m_size; }
    std::size_t frames() const { return m_size / m_format.bytesPerFrame(); }

private:
    friend class AudioSource;

    std::shared_ptr<AudioMixer> m_mixer;
    unsigned m_name = 0;
    PcmFormat m_format;
    std::size_t m_size = 0;
};

/// One voice of a mixer. It plays either one buffer or a queue of them.
class AudioSource {
public:
    enum class State { stopped, playing, paused };

    /// Null when the mixer has no more to give.
    static std::shared_ptr<AudioSource> create(const std::shared_ptr<AudioMixer>& mixer);

    AudioSource(std::shared_ptr<AudioMixer> mixer, unsigned name);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Unique among the mixer's sources, and never 0.
    unsigned name() const { return m_name; }

    /// Stops the source and replaces all that it had to play; null leaves it nothing.
    AudioStatus setBuffer(std::shared_ptr<AudioBuffer> buffer);
    bool uses(const AudioBuffer& buffer) const;

    AudioStatus enqueue(std::shared_ptr<AudioBuffer> buffer);

    /// Takes the buffers that have been heard off the queue, and answers how many frames they held.
    std::size_t dropPlayedBuffers();
    std::size_t queuedFrames() const;

    /// How far the source has come, in frames from the start of its queue.
    std::size_t offset() const;

    float gain() const;
    AudioStatus setGain(float gain);
    float pitch() const;
    AudioStatus setPitch(float pitch);
    /// From -1, left, to 1, right. Only sound of one channel is panned.
    float pan() const;
    AudioStatus setPan(float pan);
    bool looping() const;
    AudioStatus setLooping(bool looping);

    State state() const;
    bool isPlaying() const { return state() == State::playing; }

    /// Goes on after a pause, and otherwise starts from the beginning.
    AudioStatus play();
    AudioStatus pause();
    AudioStatus stop();
    AudioStatus rewind();

private:
    int integerProperty(int property) const;
    float floatProperty(int property) const;

    std::shared_ptr<AudioMixer> m_mixer;
    unsigned m_name;
    std::deque<std::shared_ptr<AudioBuffer>> m_buffers;
};

} // namespace curtain::platform
