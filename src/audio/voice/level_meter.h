#pragma once

#include "audio/voice/meter_table.h"
#include "platform/run_loop.h"

namespace curtain {

/// Sound whose level can be read.
class MeteredQueue {
public:
    static constexpr float silencePower = -160;

    virtual ~MeteredQueue() = default;
    virtual std::size_t channelCount() const = 0;

    /// The present level of one of the channels, in decibels below full scale.
    virtual float averagePower(std::size_t channel) const = 0;
};

/// While it has a queue, posts "DIZOrezev_RecordVolume" at every refresh, with a CCFloat between 0 and 1.
class AQLevelMeter {
public:
    /// The queue is not owned: set null before it goes.
    const MeteredQueue* aq() const { return m_queue; }
    void setAq(const MeteredQueue* queue);

    /// Despite its name, the seconds between two refreshes.
    double refreshHz() const { return m_interval.count(); }
    void setRefreshHz(double interval);

    /// The first of these is the channel reported. A queue with another number of channels resets them.
    const std::vector<std::size_t>& channelNumbers() const { return m_channelNumbers; }
    void setChannelNumbers(std::vector<std::size_t> channels) { m_channelNumbers = std::move(channels); }

private:
    void startTimer();
    void refresh() const;

    const MeteredQueue* m_queue = nullptr;
    platform::Seconds m_interval{0.05};
    std::vector<std::size_t> m_channelNumbers{0};
    MeterTable m_meterTable{-80, 400, 2};
    platform::Timer m_timer;
};

} // namespace curtain
