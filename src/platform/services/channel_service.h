#pragma once

#include <string>

namespace curtain::platform {

/// A URL by which another app has opened this one.
struct OpenedUrl {
    std::string url;
    /// These two are empty when the system does not say.
    std::string sourceApplication;
    std::string annotation;
};

/// The plug-in framework of the store through which the game is distributed. It follows the application's life.
class ChannelService {
public:
    virtual ~ChannelService() = default;

    virtual std::string channelId() const = 0;

    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void handleOpenedUrl(const OpenedUrl&) {}

    /// Goes past the framework to the store's own kit, if there is one.
    virtual void passUrlToChannelKit(const std::string& /*url*/) {}
};

} // namespace curtain::platform
