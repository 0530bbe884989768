// Sharing and signing in. The answers go to the listener of Utils, which each request replaces by its "luaFun".

#include "app/bridge/social_bridge.h"

#include "app/bridge/utils.h"
#include "base/settings.h"
#include "base/system_log.h"
#include "platform/services/phone_services.h"
#include "platform/services/social_service.h"
#include "script/host/bridge.h"

namespace curtain {

using platform::SocialService;
using enum SocialService::State;

namespace {

SocialService& service()
{
    return *platform::phoneServices().social;
}

// A nil is dropped when Utils converts the event, so a missing text means a missing key for the
// scripts.
CCLuaValue textOrNil(const std::optional<std::string>& text)
{
    return text ? *text : CCLuaValue::nil();
}

// On success the scripts get back the "type" they sent with the request, which lets them tell
// shares apart. A failure answers "fail" and a cancellation "cancel", while the reason for a
// failure goes only to the log. The state Other sends nothing.
void reportShare(const CCLuaValue& type, const SocialService::Answer& answer)
{
    if (answer.state == Failure)
        systemLog(answer.error.value_or(""));
    if (answer.state != Other)
        Utils::sendToLua("c_sharesdk_result",
                         answer.state == Success       ? type
                             : answer.state == Failure ? "fail"
                                                       : "cancel");
}

void shareMessage(const BridgeDictionary& given)
{
    // Set before the request starts, so that even an immediate answer reaches the right function.
    // The listener is shared: if another request replaces it before this one is answered, the
    // answer goes to the newer listener.
    Utils::setLuaHandler(given.integer("luaFun"));
    // Kept as a whole value instead of a text, so it returns in the type it came in. Without it, a
    // success carries no "obj".
    const CCLuaValue type = given.has("type") ? given.entries().at("type") : CCLuaValue::nil();
    service().share(given.integer("plat"),
                    {given.text("title"), given.text("content"), given.text("imageUrl"), given.text("siteUrl")},
                    std::bind_front(reportShare, type));
}

void reportLogin(int platform, const SocialService::Answer& answer)
{
    CCLuaValueDict event{{"cmd", "c_sharesdksdk_login"}};
    if (answer.state == Cancelled) {
        event["cancel"] = "cancel";
    } else if (answer.state == Failure) {
        // An error without a text leaves an event with "cmd" alone.
        event["error"] = textOrNil(answer.error);
    } else if (answer.state == Success) {
        event["uid"] = textOrNil(answer.uid);
        event["token"] = textOrNil(answer.token);
        event["unionid"] = textOrNil(answer.unionId);
        // The platform comes in as an integer but goes back as a text: a request with 1 is
        // answered with "1".
        event["plat"] = std::to_string(platform);
    }
    Utils::sendToLua(event);
}

void login(const BridgeDictionary& given)
{
    Utils::setLuaHandler(given.integer("luaFun"));
    const int platform = given.integer("plat");
    // Holds one scope at most, and stays empty when the scripts name none.
    std::vector<std::string> scopes;
    if (given.has("scope"))
        scopes.push_back(given.text("scope"));
    // The platform is bound into the callback, which has no other way to know which one was asked
    // for.
    service().authorize(platform, scopes, std::bind_front(reportLogin, platform));
}

} // namespace

void startSocialService()
{
    // Puts the prefix in front of each name, so "weibo.key" is read from "social.weibo.key".
    const auto setting = [](const std::string& name) { return Settings::shared().text("social." + name); };
    service().start(setting("appKey"),
                    {
                        {SocialService::kSinaWeibo, setting("weibo.key"), setting("weibo.secret"),
                         setting("weibo.redirectUrl"), true},
                        {SocialService::kQQ, setting("qq.id"), setting("qq.key"), "", true},
                        {SocialService::kWeChat, setting("wechat.id"), setting("wechat.secret")},
                    });
}

void registerSocialBridge()
{
    // The scripts call these methods by name, so a name must change on both sides at once. A
    // trailing colon marks a method that takes a table. Cancelling an authorization leaves the
    // listener alone and sends no event.
    CCLuaObjcBridge::registerClass(
        "ShareSDKUtils",
        {
            {"init", &startSocialService},
            {"shareMessage:", &shareMessage},
            {"login:", &login},
            {"cancelAuth:",
             [](const BridgeDictionary& given) { service().cancelAuthorization(given.integer("plat")); }},
        });
}

} // namespace curtain
