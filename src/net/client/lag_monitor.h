#pragma once

#include "platform/run_loop.h"

#include <deque>

namespace curtain::net {

/// Pings the server at a fixed interval, and averages the times that the last few answers took.
class LagMonitor {
public:
    /// `sendPing` is called from the run loop, and may destroy the monitor. A queue size below 1 counts as 1.
    LagMonitor(platform::Seconds interval, int queueSize, std::function<void()> sendPing);

    /// The first ping goes out on the next turn of the run loop. The times held survive a stop.
    void start();
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }

    /// Records an answer, which always counts for the latest ping, and gives the new average.
    int onPingPong(platform::Seconds now = platform::monotonicTime());
    /// In milliseconds; 0 before the first answer.
    int averagePingTime() const;
    /// When the latest ping was sent, on the monotonic clock.
    platform::Seconds lastPingTime() const { return m_lastReqTime; }

    platform::Seconds interval() const { return m_interval; }
    /// Counts from the next start.
    void setInterval(platform::Seconds interval) { m_interval = interval; }
    int queueSize() const { return m_queueSize; }
    void setQueueSize(int size) { m_queueSize = std::max(size, 1); }

private:
    void ping();

    platform::Seconds m_interval;
    int m_queueSize = 1;
    std::function<void()> m_sendPing;
    platform::Timer m_timer;
    platform::Seconds m_lastReqTime{0};
    std::deque<int> m_valueQueue;
};

} // namespace curtain::net
