/*
 * Provides the shared audio session, by default one that grants each request and has no effects.
 */
#include "platform/audio_session.h"

namespace curtain::platform {

namespace {

class UncontestedSession : public AudioSession {
public:
    bool setCategory(AudioSessionCategory) override { return true; }
    bool setActive(bool) override { return true; }
    bool isOtherAudioPlaying() const override { return false; }
    std::string route() const override { return "Speaker"; }
    void routeToSpeaker() override {}
};

std::unique_ptr<AudioSession>& sharedSession()
{
    // Never destroyed, so the session can still be used during shutdown.
    static auto* instance = new std::unique_ptr<AudioSession>(std::make_unique<UncontestedSession>());
    return *instance;
}

} // namespace

AudioSession& AudioSession::shared()
{
    return *sharedSession();
}

void AudioSession::replaceShared(std::unique_ptr<AudioSession> session)
{
    // Destroys the previous session, so references from an earlier shared() become invalid, and
    // its delegate is not carried over.
    sharedSession() = session ? std::move(session) : std::make_unique<UncontestedSession>();
}

} // namespace curtain::platform
