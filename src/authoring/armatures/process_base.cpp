/*
 * Turns elapsed frames into a position within a movement. play sets up the blend and the speed,
 * and each call of advance uses up the blend first and then moves the frame, reporting a start, a
 * lap or the end. Pausing and stopping only change the state, which advance checks before anything
 * else.
 */
#include "authoring/armatures/process_base.h"

#include <cmath>
#include <utility>

namespace curtain {

void CCProcessBase::play(int durationTo, int durationTween, int loop, int tweenEasing)
{
    m_blendLeft = m_blend = std::max(durationTo, 0);
    // A movement of 20 frames played over 40 gets a rate of 0.5.
    m_rate = durationTween > 0 ? static_cast<double>(m_duration) / durationTween : 1;
    // A duration of 0 never loops, which also keeps fmod in advance from dividing by zero.
    m_loop = loop > 0 && m_duration > 0;
    m_ease.reset();
    if (tweenEasing != kOwnValue && tweenEasing != kOwnEasing)
        m_ease = static_cast<keyframes::Ease>(tweenEasing);
    m_begun = false;
    moveTo(0);
}

void CCProcessBase::moveTo(double frame)
{
    m_state = State::Playing;
    m_frame = frame;
    // Keys are at whole frames, and the one at this frame is still to come.
    m_passed = frame - 0.5;
}

void CCProcessBase::gotoAndPlay(int frameIndex)
{
    if (m_state == State::Unused)
        return;
    m_blendLeft = 0;
    moveTo(std::clamp(frameIndex, 0, m_duration));
}

void CCProcessBase::gotoAndPause(int frameIndex)
{
    gotoAndPlay(frameIndex);
    pause();
}

void CCProcessBase::pause()
{
    if (m_state == State::Playing)
        m_state = State::Paused;
}

void CCProcessBase::resume()
{
    if (m_state == State::Paused)
        m_state = State::Playing;
}

void CCProcessBase::stop()
{
    if (m_state != State::Unused)
        m_state = State::Stopped;
}

std::optional<CCProcessBase::Progress> CCProcessBase::advance(double frames)
{
    if (m_state != State::Playing)
        return std::nullopt;

    Progress progress{.after = m_passed};
    // With 2 blend frames left, a step of 5 spends 2 here and gives 3 to the movement.
    const double blended = std::min(frames, m_blendLeft);
    m_blendLeft -= blended;
    if (m_blendLeft > 0)
        return progress;

    progress.began = !std::exchange(m_begun, true);
    m_frame += (frames - blended) * m_rate;
    // A rate such as a third must not leave the clock a hair short of a key.
    if (const double next = std::ceil(m_frame); next - m_frame < 1e-9)
        m_frame = next;

    if (m_frame >= m_duration && m_loop) {
        progress.looped = true;
        // The overshoot carries into the next lap: frame 23 of 10 becomes 3.
        m_frame = std::fmod(m_frame, m_duration);
    } else if (m_frame >= m_duration) {
        progress.completed = true;
        m_frame = m_duration;
        m_state = State::Stopped;
    }
    m_passed = m_frame;
    return progress;
}

} // namespace curtain
