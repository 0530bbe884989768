/*
 * Feeds a PcmStream from a sound file and hides the repeats from it: `read` joins the file's end
 * to its beginning, while positions count on and are reduced by the file's length where a place in
 * the file is needed.
 */
#include "audio/music/music_player.h"

#include <utility>

namespace curtain {

namespace {

constexpr std::size_t framesPerRead = 8192;

} // namespace

std::unique_ptr<MusicPlayer> MusicPlayer::open(const std::string& path, std::function<void()> finished)
{
    std::unique_ptr<MusicPlayer> player(new MusicPlayer);
    player->m_file = platform::SoundFile::open(path);
    if (!player->m_file)
        return nullptr;
    MusicPlayer* self = player.get();
    // The rewind comes first because `finished` may destroy the player.
    const auto rewindAndReport = [self, finished = std::move(finished)] {
        self->rewind();
        finished();
    };
    player->m_stream = PcmStream::open(
        self->m_file->format(), [self] { return self->read(); }, rewindAndReport);
    return player->m_stream ? std::move(player) : nullptr;
}

double MusicPlayer::currentTime() const
{
    return static_cast<double>(position() % m_file->frames()) / m_file->format().sampleRate;
}

void MusicPlayer::setNumberOfLoops(std::int64_t loops)
{
    // What has been read ahead followed the old count.
    if (std::exchange(m_numberOfLoops, loops) != loops)
        moveTo(position());
}

platform::Samples MusicPlayer::read()
{
    platform::Samples samples;
    std::size_t frames = m_file->read(samples, framesPerRead);
    // A file of 10000 frames with one repeat gives blocks of 8192, 8192 (1808 + 6384) and 3616
    // frames, then an empty one, which ends the stream.
    while (frames < framesPerRead && (m_numberOfLoops < 0 || m_loopsRead < m_numberOfLoops) && m_file->seek(0)) {
        ++m_loopsRead;
        const std::size_t more = m_file->read(samples, framesPerRead - frames);
        // With endless repeats, a file that yields no frames would otherwise loop here for ever.
        if (more == 0)
            break;
        frames += more;
    }
    return samples;
}

std::int64_t MusicPlayer::position() const
{
    return m_streamStart + static_cast<std::int64_t>(m_stream->framesPlayed());
}

void MusicPlayer::moveTo(std::int64_t position)
{
    m_streamStart = position;
    m_loopsRead = position / m_file->frames();
    m_file->seek(position % m_file->frames());
    // Comes last, because a playing stream reads again at once and needs the new place in the
    // file.
    m_stream->flush();
}

} // namespace curtain
