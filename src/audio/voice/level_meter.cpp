/*
 * Reads a queue's power on a repeating timer and posts it as a level for display.
 */
#include "audio/voice/level_meter.h"

#include "base/boxed.h"
#include "base/notification_center.h"

namespace curtain {

void AQLevelMeter::setAq(const MeteredQueue* queue)
{
    m_queue = queue;
    if (!queue) {
        // With the timer stopped, refresh() does not run while the queue is null.
        m_timer.stop();
        return;
    }
    if (!m_timer.isActive())
        startTimer();
    if (queue->channelCount() != m_channelNumbers.size())
        m_channelNumbers = queue->channelCount() > 1 ? std::vector<std::size_t>{0, 1} : std::vector<std::size_t>{0};
}

void AQLevelMeter::setRefreshHz(double interval)
{
    m_interval = platform::Seconds(interval);
    // Restarting makes the new interval count at once; a stopped timer takes it up in setAq().
    if (m_timer.isActive())
        startTimer();
}

void AQLevelMeter::startTimer()
{
    m_timer.startRepeating(m_interval, [this] { refresh(); });
}

void AQLevelMeter::refresh() const
{
    // The channel list is set unchecked, so an unsuitable one posts nothing.
    if (m_channelNumbers.empty() || m_channelNumbers.front() >= m_queue->channelCount())
        return;
    const auto level = makeRef<CCFloat>(m_meterTable.levelForDecibels(m_queue->averagePower(m_channelNumbers.front())));
    CCNotificationCenter::sharedNotificationCenter()->postNotification("DIZOrezev_RecordVolume", level);
}

} // namespace curtain
