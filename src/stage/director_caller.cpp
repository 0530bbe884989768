#include "stage/director_caller.h"

#include "base/main_thread.h"
#include "base/saturate.h"

#include <algorithm>

namespace curtain {

namespace {

constexpr double kRefreshRate = 60;

} // namespace

CCDirectorCaller& CCDirectorCaller::sharedDirectorCaller()
{
    static auto* instance = new CCDirectorCaller;
    return *instance;
}

void CCDirectorCaller::destroy()
{
    CCDirectorCaller& caller = sharedDirectorCaller();
    caller.m_displayLink.stop();
    caller.m_running = false;
    caller.m_interval = 1;
}

void CCDirectorCaller::startMainLoop()
{
    m_running = true;
    scheduleTick();
}

void CCDirectorCaller::setAnimationInterval(double seconds)
{
    m_interval = std::max(saturate(seconds * kRefreshRate), 1);
    startMainLoop();
}

void CCDirectorCaller::scheduleTick()
{
    if (!m_fixedStep) {
        // Counted from when the last tick was due, so that neither a frame's own time nor a change of interval delays
        // the next. Ticks that were missed are not made up for.
        const platform::Seconds now = platform::monotonicTime();
        const platform::Seconds due = std::max(m_lastDue + platform::Seconds(m_interval / kRefreshRate), now);
        m_displayLink.start(due - now, [this, due] {
            m_lastDue = due;
            doCaller();
        });
    } else if (!std::exchange(m_tickPosted, true)) {
        postToMainThread([this] {
            m_tickPosted = false;
            if (m_running)
                doCaller();
        });
    }
}

void CCDirectorCaller::doCaller()
{
    CCDirector* director = CCDirector::sharedDirector();
    director->frameTick(m_fixedStep ? std::optional<float>(director->getAnimationInterval()) : std::nullopt);
    if (m_tickListener)
        m_tickListener();
    if (m_running)
        scheduleTick();
}

} // namespace curtain
