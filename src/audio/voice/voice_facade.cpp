/*
 * Joins the recorder, the meter and the player in one shared client, behind static entry points.
 * Each start first stops both sides, so recording and playback do not overlap.
 */
#include "audio/voice/voice_facade.h"

#include "base/log.h"
#include "base/shutdown.h"
#include "files/file_utils.h"

namespace curtain {

namespace {

DIZOrezev* sharedClient = nullptr;

} // namespace

DIZOrezev& DIZOrezev::initClient()
{
    static ReusableShutdownHook hook([] { sharedClient->stopAll(); });
    if (!sharedClient)
        sharedClient = new DIZOrezev;
    // Armed after the client exists, because the hook's function uses the pointer unchecked.
    hook.arm();
    return *sharedClient;
}

void DIZOrezev::s_recordStart(const std::string& path)
{
    initClient().recordStart(path);
}

void DIZOrezev::s_recordStop()
{
    // Does not make a client just to stop it, since that would build a player and switch the audio
    // session.
    if (sharedClient)
        sharedClient->recordStop();
}

void DIZOrezev::s_recordCancel()
{
    if (sharedClient)
        sharedClient->recordCancel();
}

void DIZOrezev::s_playStart(const std::string& path)
{
    initClient().playStart(path);
}

void DIZOrezev::recordStart(const std::string& path)
{
    stopAll();
    m_recorder.startRecording(path);
    m_meter.setAq(m_recorder.queue());
    CCEngineLog("record start");
}

void DIZOrezev::recordStop()
{
    if (!m_recorder.isRunning())
        return;
    CCEngineLog("record stop");
    // The meter lets go of the queue before the recorder closes the microphone.
    m_meter.setAq(nullptr);
    m_recorder.stopRecording();
}

void DIZOrezev::recordCancel()
{
    CCEngineLog("record cannel");
    if (!m_recorder.isRunning())
        return;
    // A copy, because recordStop() clears the recorder's name.
    const std::string path = m_recorder.fileName();
    recordStop();
    CCFileUtils::sharedFileUtils()->deleteDir(path);
}

void DIZOrezev::playStart(const std::string& path)
{
    stopAll();
    m_player.startPlay(path);
}

void DIZOrezev::stopAll()
{
    playStop();
    recordStop();
}

} // namespace curtain
