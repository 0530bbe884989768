#pragma once

#include "audio/pcm_stream.h"
#include "platform/sound_file.h"

namespace curtain {

/// Streams one sound file, with its repeats joined without a gap.
class MusicPlayer {
public:
    /// Null when the file cannot be played. When the last repeat has been heard the player goes back to the beginning
    /// and calls `finished`, which may destroy it.
    static std::unique_ptr<MusicPlayer> open(const std::string& path, std::function<void()> finished);

    void play() { m_stream->play(); }
    void pause() { m_stream->pause(); }
    bool isPlaying() const { return m_stream->isPlaying(); }

    /// A player that is playing goes on from the beginning.
    void rewind() { moveTo(0); }

    /// Seconds from the beginning of the file.
    double currentTime() const;

    void setVolume(float volume) { m_stream->setVolume(volume); }

    /// How often the file is played again after the first time; a negative number is for ever.
    void setNumberOfLoops(std::int64_t loops);

private:
    MusicPlayer() = default;

    platform::Samples read();

    /// A position counts frames on through the repeats.
    std::int64_t position() const;
    void moveTo(std::int64_t position);

    std::unique_ptr<platform::SoundFile> m_file;
    std::unique_ptr<PcmStream> m_stream;
    std::int64_t m_numberOfLoops = 0;
    std::int64_t m_loopsRead = 0;
    std::int64_t m_streamStart = 0;
};

} // namespace curtain
