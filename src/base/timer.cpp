#include "base/timer.h"

#include <utility>

namespace curtain {

std::optional<float> CCTimer::update(float delta)
{
    if (!std::exchange(m_started, true))
        return std::nullopt;
    m_elapsed += delta;

    const bool delayed = m_delay > 0 && m_timesExecuted == 0;
    if (m_elapsed >= (delayed ? m_delay : m_interval)) {
        ++m_timesExecuted;
        // Time beyond the delay counts toward the first interval; time beyond an interval is dropped.
        return std::exchange(m_elapsed, delayed ? m_elapsed - m_delay : 0);
    }
    return std::nullopt;
}

} // namespace curtain
