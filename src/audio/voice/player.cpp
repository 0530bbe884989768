/*
 * Plays a voice file by decoding it piece by piece as the output stream asks for samples. Starting
 * reads the whole file, checks its magic and sets up the playback, which holds all that the
 * stream's callbacks use. Stopping destroys it.
 */
#include "audio/voice/player.h"

#include "audio/voice/amr_codec.h"
#include "base/log.h"
#include "base/notification_center.h"
#include "platform/audio_session.h"
#include "platform/folders.h"

namespace curtain {

namespace {

constexpr int framesPerRead = 10;

} // namespace

struct AQPlayer::Playback {
    explicit Playback(Bytes content)
        : file(std::move(content))
    {
    }

    platform::Samples read()
    {
        // A full read is 10 frames of 160 samples, which is 200 ms at 8000 Hz. Near the end it is
        // shorter, and then empty.
        platform::Samples samples;
        int frames = 0;
        while (frames < framesPerRead && decoder.decodeFrame(reader, samples))
            ++frames;
        CCEngineLog("readCount:{}", reader.position());
        CCEngineLog("readAMRFrame:{}", frames);
        return samples;
    }

    Bytes file;
    // Built from the file's bytes, so it has to be declared after them.
    ByteReader reader{file};
    AmrDecoder decoder;
    std::unique_ptr<PcmStream> stream;
    platform::Timer mutedEnd;
};

AQPlayer::AQPlayer()
{
    platform::AudioSession& session = platform::AudioSession::shared();
    session.setCategory(platform::AudioSessionCategory::playAndRecord);
    session.setActive(true);
    session.routeToSpeaker();
}

AQPlayer::~AQPlayer() = default;

void AQPlayer::startPlay(const std::string& path)
{
    StopQueue();
    if (!path.starts_with('/'))
        return;
    // An unreadable file counts as empty and fails the magic test.
    auto playback = std::make_unique<Playback>(platform::readFile(path).value_or(Bytes()));
    if (asText(playback->reader.take(amrMagic.size())) != amrMagic)
        return;
    // Set before the stream is opened, because its callbacks go through this member.
    m_playback = std::move(playback);
    m_playback->stream = PcmStream::open(
        voiceFormat, [this] { return m_playback->read(); }, [this] { finish(); });
    StartQueue();
}

void AQPlayer::StartQueue()
{
    if (!m_playback)
        return;
    m_running = true;
    if (m_playback->stream)
        m_playback->stream->play();
    else
        m_playback->mutedEnd.start(platform::Seconds::zero(), [this] { finish(); });
}

void AQPlayer::PauseQueue()
{
    m_running = false;
    if (m_playback && m_playback->stream)
        m_playback->stream->pause();
}

void AQPlayer::StopQueue()
{
    m_running = false;
    m_playback.reset();
}

void AQPlayer::finish()
{
    CCEngineLog("play over");
    // Cleared before the post, so that a playback started by an observer is not stopped here.
    StopQueue();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("DIZOrezev_PlayStop");
}

} // namespace curtain
