#pragma once

#include "authoring/keyframes/keyframes.h"
#include "base/object.h"

namespace curtain {

/// For the timing arguments of `play`: the data's own value. The easing also takes kOwnEasing.
inline constexpr int kOwnValue = -1;
inline constexpr int kOwnEasing = 10000;

/// The clock of a movement, which the animation and each of its tweens keep: a blend, and then the frames from 0 to
/// the duration, once or round and round.
class CCProcessBase : public CCObject {
public:
    /// Blends in over `durationTo` frames, and then takes `durationTween` frames for the whole duration; 0 or less is
    /// the duration itself. A loop above 0 repeats. The easing is a keyframes::Ease for all keys.
    void play(int durationTo, int durationTween, int loop, int tweenEasing);

    // A frame outside the movement counts as its nearer end. Both do nothing before the first `play`.
    virtual void gotoAndPlay(int frameIndex);
    virtual void gotoAndPause(int frameIndex);

    void pause();
    /// Goes on only after a pause.
    void resume();
    /// The bones stay as they are.
    virtual void stop();

    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped || m_state == State::Unused; }

protected:
    /// What one step of the clock has passed.
    struct Progress {
        /// The blend is over, and the movement itself has begun.
        bool began = false;
        /// The end was reached. Several laps in one step count as one.
        bool looped = false;
        bool completed = false;
        /// The frames after this one are new.
        double after = 0;
    };

    /// Nothing unless the clock is running.
    std::optional<Progress> advance(double frames);

    /// From 0 to 1, which it is once the blend is over.
    float blendProgress() const { return m_blendLeft > 0 ? static_cast<float>(1 - m_blendLeft / m_blend) : 1; }

    int m_duration = 0;
    double m_frame = 0;
    std::optional<keyframes::Ease> m_ease;

private:
    enum class State { Unused, Playing, Paused, Stopped };

    void moveTo(double frame);

    State m_state = State::Unused;
    double m_blend = 0;
    double m_blendLeft = 0;
    double m_rate = 1;
    double m_passed = 0;
    bool m_loop = false;
    bool m_begun = false;
};

} // namespace curtain
