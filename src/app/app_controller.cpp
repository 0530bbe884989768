#include "app/app_controller.h"

#include "files/user_default.h"
#include "platform/notifications.h"
#include "platform/process.h"
#include "stage/director_caller.h"

namespace curtain {

AppController::AppController(CCApplication& application, const platform::WindowOptions& window)
    : m_application(application)
    , m_view(window)
{
}

void AppController::launch()
{
    m_application.run();
}

void AppController::quit()
{
    m_quitting = true;
    CCDirectorCaller::destroy();
    platform::postNotification(platform::applicationWillTerminateNotification);
}

bool AppController::isRunning() const
{
    return !m_quitting && !platform::hasQuitSignal() && CCDirectorCaller::sharedDirectorCaller().isRunning();
}

void AppController::turn()
{
    // The window's events do not wake the run loop, so input may have to wait this long.
    constexpr platform::Seconds kLongestSleep(1.0 / 60);
    m_view.dispatchEvents(*this);
    platform::turnRunLoop(kLongestSleep);
}

void AppController::onFocusChanged(bool focused)
{
    if (focused) {
        CCDirector::sharedDirector()->resume();
        platform::postNotification(platform::applicationDidBecomeActiveNotification);
    } else {
        CCDirector::sharedDirector()->pause();
        platform::postNotification(platform::applicationWillResignActiveNotification);
    }
}

void AppController::onMinimisedChanged(bool minimised)
{
    if (minimised) {
        m_application.enterBackground();
        CCUserDefault::sharedUserDefault()->flush();
    } else {
        m_application.enterForeground();
    }
}

} // namespace curtain
