/*
 * Connects the phone's push service with the scripts. Registration takes two steps: the app asks
 * for remote notifications, and the device token that comes back is then used to register the
 * device with the service. Payloads, whether from the launch or received while running, are turned
 * into script tables and sent to the listener in m_listener. The service calls back into the one
 * shared instance, so start has to run before any of the callbacks can arrive.
 */
#include "app/bridge/push_notifications.h"

#include "app/bridge/utils.h"
#include "base/saturate.h"
#include "base/settings.h"
#include "base/system_log.h"
#include "platform/services/phone_services.h"
#include "platform/services/system_service.h"
#include "script/host/bridge.h"

namespace curtain {

using platform::PropertyDictionary;

namespace {

constexpr int kAllTypes = platform::kNotificationBadge | platform::kNotificationSound | platform::kNotificationAlert;
constexpr const char* kAcceptAction = "ACCEPT_IDENTIFIER";

platform::PushService& service()
{
    return *platform::phoneServices().push;
}

// The step is captured by value, as the answer may come after the caller has returned.
platform::PushService::Outcome logOutcome(std::string step)
{
    return [step](const std::string& error) {
        systemLog("Push service: " + step + ": " + (error.empty() ? "done" : error));
    };
}

/// Without its arrays, which never reach the scripts.
CCLuaValueDict toTable(const PropertyDictionary& dictionary)
{
    CCLuaValueDict table;
    for (const auto& [key, value] : dictionary) {
        // Nested dictionaries are converted by recursion. A payload {id = 7, list = [1, 2]}
        // becomes {id = 7}, because an array matches none of the branches and its key is never
        // written.
        std::visit(
            [&, &key = key]<class Value>(const Value& held) {
                if constexpr (std::is_same_v<Value, PropertyDictionary>)
                    table[key] = toTable(held);
                else if constexpr (std::is_same_v<Value, std::int64_t>)
                    table[key] = static_cast<int>(held);
                else if constexpr (!std::is_same_v<Value, platform::PropertyArray>)
                    table[key] = held;
            },
            static_cast<const platform::Property::variant&>(value));
    }
    return table;
}

} // namespace

PushNotifications& PushNotifications::shared()
{
    // Lives until the process ends, since start hands the service a reference to it.
    static PushNotifications instance;
    return instance;
}

void PushNotifications::start(const PropertyDictionary& launchOptions)
{
    const Settings& settings = Settings::shared();
    service().start(saturate<std::uint32_t>(settings.number("push.accessId")), settings.text("push.accessKey"), *this);
    service().setDebugEnabled(false);
    platform::phoneServices().system->setBadgeNumber(0);
    service().handleLaunching(launchOptions, logOutcome("launch handling"));
    // Only a dictionary under the remote notification key is passed on; other launch options are
    // ignored here.
    for (const auto& [key, value] : launchOptions) {
        const auto* payload = std::get_if<PropertyDictionary>(&value);
        if (payload && key == platform::launchOptionsRemoteNotificationKey)
            sendNotificationToLua(*payload);
    }
}

void PushNotifications::registerAccount(const std::string& account)
{
    // The account is set before the new registration is prepared, so that it is in place when the
    // device registers.
    service().setAccount(account);
    service().prepareToRegisterAgain([] {
        systemLog("Push service: ready to register again");
        // A device that the service reports as unregistered stays so; the account is set, but no
        // registration follows.
        if (service().isUnregistered())
            return;
        // The version is a number, so "7.1.2" reads as 7.1 and takes the old call. A version that
        // can't be read is 0 and takes it too.
        if (Utils::getIOSVersion() < 8)
            registerPush();
        else
            registerPushForIOS8();
    });
}

void PushNotifications::registerPush()
{
    service().registerForRemoteNotifications(kAllTypes, {});
}

void PushNotifications::registerPushForIOS8()
{
    // The action carries the identifier that handleAction compares with, so both use the same
    // constant.
    const platform::NotificationCategory invitation{.identifier = "INVITE_CATEGORY",
                                                    .actionIdentifier = kAcceptAction,
                                                    .actionTitle = "Accept",
                                                    .bringsToForeground = true};
    service().registerForRemoteNotifications(kAllTypes, {invitation});
}

void PushNotifications::sendNotificationToLua(const PropertyDictionary& payload) const
{
    // Passes through two conversions: toTable turns platform values into script values, and
    // convertToLuaDict then reduces numbers and booleans to integers.
    const CCLuaValueDict event{{"cmd", "xgpush"}, {"obj", Utils::convertToLuaDict(toTable(payload))}};
    CCLuaObjcBridge::callHandlerFunction(m_listener, event);
}

void PushNotifications::didRegisterForRemoteNotifications(const Bytes& deviceToken)
{
    // The channel and the game server are set ahead of registerDevice, so that they are already in
    // place when it runs.
    service().setChannel("appstore");
    service().setGameServer("1");
    // The token is never logged: whoever has it can address this device.
    service().registerDevice(deviceToken, logOutcome("device registration"));
}

void PushNotifications::didReceiveRemoteNotification(const PropertyDictionary& payload)
{
    systemLog("didReceiveRemoteNotification------");
    // The service handles the payload first, then the scripts get it.
    service().handleRemoteNotification(payload);
    sendNotificationToLua(payload);
}

void PushNotifications::didReceiveLocalNotification(const PropertyDictionary& notification)
{
    systemLog("didReceiveLocalNotification------");
    // The notification is shown before it is deleted, as both calls need the same one.
    service().showLocalNotification(notification, "clockID", "myid");
    service().deleteLocalNotification(notification);
}

void PushNotifications::handleAction(const std::string& identifier, const std::function<void()>& completion)
{
    if (identifier == kAcceptAction)
        systemLog(identifier + " is clicked");
    // Called for every action, known or not, so that whoever delivered it learns that it has been
    // dealt with.
    completion();
}

} // namespace curtain
