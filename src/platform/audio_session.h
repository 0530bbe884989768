#pragma once

// The application's standing with the phone's sound system. Main thread only.

#include <memory>
#include <string>

namespace curtain::platform {

enum class AudioSessionCategory { ambient, soloAmbient, playback, playAndRecord };

/// Told when something else, such as a telephone call, takes the sound away and when it gives it back.
class AudioSessionDelegate {
public:
    virtual ~AudioSessionDelegate() = default;
    virtual void beginInterruption() {}
    virtual void endInterruption() {}
};

/// Linux has no such session: there, every request is granted, no other audio plays and nothing interrupts.
class AudioSession {
public:
    static AudioSession& shared();

    /// For tests, before the first sound. Null puts the platform's own back.
    static void replaceShared(std::unique_ptr<AudioSession> session);

    virtual ~AudioSession() = default;

    virtual bool setCategory(AudioSessionCategory category) = 0;
    virtual bool setActive(bool active) = 0;
    virtual bool isOtherAudioPlaying() const = 0;

    /// The name of the output in use; empty while the device is switched to silent.
    virtual std::string route() const = 0;
    virtual void routeToSpeaker() = 0;

    AudioSessionDelegate* delegate() const { return m_delegate; }
    void setDelegate(AudioSessionDelegate* delegate) { m_delegate = delegate; }

private:
    AudioSessionDelegate* m_delegate = nullptr;
};

} // namespace curtain::platform
