/*
 * Ties the engine's application to the window and the run loop. After launch, the owner calls turn
 * for as long as isRunning holds; each turn first delivers the window's events, which come back
 * here as the focus, minimise and quit callbacks, and then serves the run loop. Those callbacks
 * pause or resume the director and pass the change on to observers, the application and the
 * channel service.
 */
#include "app/app_controller.h"

#include "app/bridge/push_notifications.h"
#include "app/bridge/social_bridge.h"
#include "app/bridge/utils.h"
#include "base/settings.h"
#include "base/system_log.h"
#include "files/user_default.h"
#include "platform/crash_signals.h"
#include "platform/folders.h"
#include "platform/notifications.h"
#include "platform/process.h"
#include "platform/services/analytics_service.h"
#include "platform/services/phone_services.h"
#include "platform/services/system_service.h"
#include "stage/director_caller.h"

namespace curtain {

using platform::phoneServices;

namespace {

void startAnalytics()
{
    constexpr int kReportPolicy = 1;
    const std::string channel = Utils::getAnyPatNameById(phoneServices().channel->channelId());
    systemLog("----channelID:" + channel);
    phoneServices().analytics->start(Settings::shared().text("analytics.appKey"), kReportPolicy, channel);
    phoneServices().analytics->setLogEnabled(false);
}

} // namespace

// The application is held by reference and must outlive the controller.
AppController::AppController(CCApplication& application, const platform::WindowOptions& window)
    : m_application(application)
    , m_view(window)
{
}

void AppController::launch(const platform::PropertyDictionary& options)
{
    m_application.run();
    phoneServices().system->disableIdleTimer();
    startSocialService();
    startAnalytics();
    PushNotifications::shared().start(options);
}

void AppController::handleOpenURL(const platform::OpenedUrl& opened)
{
    phoneServices().channel->handleOpenedUrl(opened);
    // A list keeps this iterator valid while other timers come and go, so several URLs can wait at
    // once, each with its own timer.
    const auto timer = m_urlHandOvers.emplace(m_urlHandOvers.end());
    // The URL is copied into the callback, since the caller's object may be gone when the timer
    // fires.
    timer->start(platform::Seconds(0.01), [this, timer, url = opened.url] {
        m_urlHandOvers.erase(timer);
        phoneServices().channel->passUrlToChannelKit(url);
    });
    phoneServices().channel->handleOpenedUrl(opened);
}

void AppController::installUncaughtExceptionHandler()
{
    platform::catchCrashSignals();
}

void AppController::redirectNSlogToDocumentFolder()
{
    // The name is appended as it stands, so the documents folder must end in a separator.
    if (const std::string path = platform::folders().documents + "dr.log"; !platform::redirectOutput(path))
        systemLog("cannot write " + path);
}

void AppController::quit()
{
    // Set first, so that whoever hears the notification below already finds isRunning false.
    m_quitting = true;
    CCDirectorCaller::destroy();
    platform::postNotification(platform::applicationWillTerminateNotification);
}

bool AppController::isRunning() const
{
    // The order matters: once quit has destroyed the director caller, the first test ends the
    // check before the shared caller is asked for again.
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
        // The director changes state before the notification in both branches, so observers find
        // it already resumed or paused.
        CCDirector::sharedDirector()->resume();
        platform::postNotification(platform::applicationDidBecomeActiveNotification);
    } else {
        CCDirector::sharedDirector()->pause();
        platform::postNotification(platform::applicationWillResignActiveNotification);
    }
}

void AppController::onMinimisedChanged(bool minimised)
{
    // The channel's plug-ins expect to hear of it both before and after the game.
    platform::ChannelService& channel = *phoneServices().channel;
    if (minimised) {
        channel.applicationDidEnterBackground();
        m_application.enterBackground();
        channel.applicationDidEnterBackground();
        // Comes last, so that values which the game stores on its way into the background are
        // written too.
        CCUserDefault::sharedUserDefault()->flush();
    } else {
        channel.applicationWillEnterForeground();
        m_application.enterForeground();
        channel.applicationWillEnterForeground();
    }
}

} // namespace curtain
