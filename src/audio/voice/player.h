#pragma once

#include "audio/pcm_stream.h"

#include <string>

namespace curtain {

/// Plays the voice file at a full path, and posts "DIZOrezev_PlayStop" from the run loop when its last sound has been
/// heard. A file that is missing or lacks the magic, and a playback that is stopped, post nothing.
class AQPlayer {
public:
    /// Switches the audio session to play-and-record through the loudspeaker, for good.
    AQPlayer();
    ~AQPlayer();

    /// Without sound output the playback ends at once, so that scripts do not wait for it for ever.
    void startPlay(const std::string& path);

    /// Goes on after PauseQueue.
    void StartQueue();
    void PauseQueue();
    void StopQueue();
    bool isRunning() const { return m_running; }

private:
    struct Playback;

    void finish();

    std::unique_ptr<Playback> m_playback;
    bool m_running = false;
};

} // namespace curtain
