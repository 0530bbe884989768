/*
 * Measures how long the server takes to answer: ping stamps the time of sending, and onPingPong
 * queues the time passed since that stamp.
 */
#include "net/client/lag_monitor.h"

#include "base/saturate.h"
#include "net/wire/logger.h"

#include <numeric>

namespace curtain::net {

LagMonitor::LagMonitor(platform::Seconds interval, int queueSize, std::function<void()> sendPing)
    : m_interval(interval)
    , m_sendPing(std::move(sendPing))
{
    setQueueSize(queueSize);
}

void LagMonitor::start()
{
    if (isRunning())
        return;
    // The one-shot timer restarts itself as the repeating one before it pings, because the ping
    // may destroy the monitor.
    m_timer.start(platform::Seconds::zero(), [this] {
        m_timer.startRepeating(m_interval, [this] { ping(); });
        ping();
    });
}

void LagMonitor::ping()
{
    m_lastReqTime = platform::monotonicTime();
    // `guarded` works on a copy of the function, which outlives this monitor if need be.
    guarded("The ping could not be sent", m_sendPing);
}

int LagMonitor::onPingPong(platform::Seconds now)
{
    // A loop, since setQueueSize may have lowered the limit: with 10 times held and a limit of 3,
    // 8 go before the new one enters.
    while (std::ssize(m_valueQueue) >= m_queueSize)
        m_valueQueue.pop_front();
    m_valueQueue.push_back(saturate((now - m_lastReqTime).count() * 1000));
    return averagePingTime();
}

int LagMonitor::averagePingTime() const
{
    if (m_valueQueue.empty())
        return 0;
    const auto sum = std::accumulate(m_valueQueue.begin(), m_valueQueue.end(), std::int64_t{0});
    return static_cast<int>(sum / std::ssize(m_valueQueue));
}

} // namespace curtain::net
