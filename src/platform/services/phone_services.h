#pragma once

#include <memory>

namespace curtain::platform {

class AlertService;
class AnalyticsService;
class ChannelService;
class PictureService;
class PushService;
class SocialService;
class SystemService;
class WebPageService;

/// What the phone and its vendors offer the game, one small interface each. Main thread only.
/// A service calls back from the run loop, never from within the call that asked. What Linux lacks answers through the
/// service's ordinary failure, and never pretends to succeed.
struct PhoneServices {
    std::shared_ptr<AlertService> alerts;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<ChannelService> channel;
    std::shared_ptr<PictureService> pictures;
    std::shared_ptr<PushService> push;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<SystemService> system;
    std::shared_ptr<WebPageService> webPages;
};

/// The platform's own, until another is assigned in the place of one.
PhoneServices& phoneServices();

} // namespace curtain::platform
