#pragma once

#include "audio/voice/level_meter.h"
#include "audio/voice/player.h"
#include "audio/voice/recorder.h"

namespace curtain {

/// Voice messages, as scripts see them. Starting a recording or a playback stops whichever is under way.
/// Scripts hear back through the notifications "DIZOrezev_RecordVolume" and "DIZOrezev_PlayStop".
class DIZOrezev {
public:
    /// The shared instance, made on the first call.
    static DIZOrezev& initClient();

    /// What scripts call through the bridge; `path` is the "path" of their table, a full path.
    static void s_recordStart(const std::string& path);
    static void s_recordStop();
    static void s_recordCancel();
    static void s_playStart(const std::string& path);

    void recordStart(const std::string& path);
    void recordStop();

    /// Stops the recording and deletes its file. A recording that has already been stopped is kept.
    void recordCancel();

    void playStart(const std::string& path);
    void playStop() { m_player.StopQueue(); }

private:
    DIZOrezev() = default;

    void stopAll();

    AQPlayer m_player;
    AQRecorder m_recorder;
    AQLevelMeter m_meter;
};

} // namespace curtain
