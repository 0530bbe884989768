#pragma once

#include "platform/services/channel_service.h"
#include "platform/services/phone_services.h"
#include "platform/services/picture_service.h"
#include "platform/services/push_service.h"
#include "platform/services/social_service.h"
#include "platform/services/web_page_service.h"

#include <map>
#include <utility>

namespace curtain::test {

/// Stands in for all the phone's services while it lives. It writes down what is asked of them, and keeps the callbacks
/// of the last requests, for the test to answer as the player or the vendor would.
class FakePhone {
public:
    using Calls = std::vector<std::string>;

    FakePhone();
    ~FakePhone();

    /// One line for each call since the last time, such as "push.addTag vip".
    Calls takeCalls() { return std::exchange(calls, {}); }
    Calls calls;

    std::string channelId = "500003";
    std::string inputMode;
    bool hasCamera = true;
    bool isUnregistered = false;

    std::function<void(int)> clickAlert;
    platform::PushListener* pushListener = nullptr;
    std::function<void()> readyToRegister;
    platform::SocialService::Answered answerSocial;
    std::function<void(platform::PictureService::Source)> chooseSource;
    platform::PictureService::Picked pickPicture;
    platform::PictureService::Picked cropPicture;
    std::function<void()> addPictures;
    std::function<void(int, bool)> pickPictures;
    /// Those that are open.
    std::map<int, platform::WebPage> pages;

private:
    platform::PhoneServices m_before;
};

} // namespace curtain::test
