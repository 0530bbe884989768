/*
 * Puts together the services that stand in for a phone's on the desktop. Those defined here need
 * no outside service: they read a setting, call SDL or report that something is unavailable.
 * Answers to callbacks go through postToMainThread(), so they arrive as separate tasks and not
 * from within the request.
 */
#include "base/main_thread.h"
#include "base/settings.h"
#include "base/system_log.h"
#include "platform/linux/services/linux_services.h"
#include "platform/open_url.h"
#include "platform/services/alert_service.h"
#include "platform/services/channel_service.h"
#include "platform/services/push_service.h"
#include "platform/services/social_service.h"
#include "platform/services/system_service.h"

#include <SDL_video.h>

namespace curtain::platform {

namespace {

/// Until the application brings a way to draw them, nobody can click: each alert is logged and cancelled.
class LoggedAlerts : public AlertService {
    void show(const Alert& alert, std::function<void(int)> clicked) override
    {
        systemLog("Alert: " + alert.title + ": " + alert.message);
        // The callback is optional, and the task keeps its own copy because the parameter is gone
        // by the time it runs.
        if (clicked)
            postToMainThread([clicked] { clicked(0); });
    }
};

// The setting is looked up at each call; nothing is cached here.
class SettingsChannel : public ChannelService {
    std::string channelId() const override { return Settings::shared().text("channel.id"); }
};

// Launching and registering answer "unavailable". Preparing to register again reports ready
// without further work, which agrees with isUnregistered() being true throughout.
class UnavailablePush : public PushService {
    static void fail(Outcome outcome)
    {
        postToMainThread([outcome] { outcome("unavailable"); });
    }

    void handleLaunching(const PropertyDictionary&, Outcome outcome) override { fail(outcome); }
    void registerDevice(const Bytes&, Outcome outcome) override { fail(outcome); }
    void prepareToRegisterAgain(std::function<void()> ready) override { postToMainThread(ready); }
    bool isUnregistered() const override { return true; }
};

// Both requests are answered with a failure, so a caller that waits for the outcome can go on.
class UnavailableSocial : public SocialService {
    static void fail(Answered answered)
    {
        postToMainThread([answered] { answered({.state = State::Failure, .error = "unavailable"}); });
    }

    void share(int, const Message&, Answered answered) override { fail(answered); }
    void authorize(int, const std::vector<std::string>&, Answered answered) override { fail(answered); }
};

class Desktop : public SystemService {
    /// The browser is the only other app that can be counted on.
    bool canOpenUrl(const std::string& url) const override { return isWebUrl(url) && canOpenUrls(); }
    void disableIdleTimer() override { SDL_DisableScreenSaver(); }
};

} // namespace

PhoneServices& phoneServices()
{
    // Built on the first call and not deleted, so the reference stays valid even while static
    // objects are destroyed at exit. It is not const: a caller can put another service in place of
    // one of these.
    static auto* services = new PhoneServices{
        .alerts = std::make_shared<LoggedAlerts>(),
        .analytics = makeAnalyticsLog(),
        .channel = std::make_shared<SettingsChannel>(),
        .pictures = makeSettingsAlbum(),
        .push = std::make_shared<UnavailablePush>(),
        .social = std::make_shared<UnavailableSocial>(),
        .system = std::make_shared<Desktop>(),
        .webPages = makeBrowserPages(),
    };
    return *services;
}

} // namespace curtain::platform
