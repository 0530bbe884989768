#pragma once

#include <optional>

namespace curtain {

/// The repeat count of a timer that never ends.
constexpr unsigned kCCRepeatForever = 0xFFFFFFFE;

/// The clock of one interval timer. It fires `repeat` + 1 times: first after the delay, or after the interval if it
/// has no delay, and at most once a tick.
class CCTimer {
public:
    explicit CCTimer(float interval, unsigned repeat = kCCRepeatForever, float delay = 0)
        : m_interval(interval)
        , m_delay(delay)
        , m_repeat(repeat)
    {
    }

    void setInterval(float interval) { m_interval = interval; }

    /// The time gathered, when the timer fires in this tick. The first tick only starts the clock.
    std::optional<float> update(float delta);

    bool isFinished() const { return m_repeat != kCCRepeatForever && m_timesExecuted > m_repeat; }

private:
    float m_interval;
    float m_delay;
    float m_elapsed = 0;
    unsigned m_repeat;
    unsigned m_timesExecuted = 0;
    bool m_started = false;
};

} // namespace curtain
