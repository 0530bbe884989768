#pragma once

#include "platform/run_loop.h"
#include "stage/director.h"

namespace curtain {

/// The display link: ticks the director from the run loop, once in so many refreshes of a 60 Hz screen.
class CCDirectorCaller : public FrameDriver {
public:
    static CCDirectorCaller& sharedDirectorCaller();

    /// Stops the ticks, and goes back to an interval of one refresh. May be called during a tick.
    static void destroy();

    void startMainLoop();

    /// Also starts the ticks. The time is cut down to whole refreshes, and is at least one.
    void setAnimationInterval(double seconds) override;
    void directorEnded() override { destroy(); }

    /// Refreshes from one tick to the next.
    int interval() const { return m_interval; }
    bool isRunning() const { return m_running; }

    /// With a fixed step, every turn of the run loop brings a tick without waiting, and its delta time is the
    /// director's animation interval. Choose before the ticks start.
    void setFixedStep(bool fixed) { m_fixedStep = fixed; }
    bool isFixedStep() const { return m_fixedStep; }

    /// Called after every tick, whether or not the director drew.
    void setTickListener(std::function<void()> listener) { m_tickListener = std::move(listener); }

private:
    void scheduleTick();
    void doCaller();

    platform::Timer m_displayLink;
    platform::Seconds m_lastDue{};
    std::function<void()> m_tickListener;
    int m_interval = 1;
    bool m_running = false;
    bool m_fixedStep = false;
    bool m_tickPosted = false;
};

} // namespace curtain
