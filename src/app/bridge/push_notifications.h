#pragma once

#include "platform/services/push_service.h"

namespace curtain {

/// Registers the device for push notifications, and hands those that arrive to a script listener of their own, as
/// {cmd = "xgpush", obj = payload}.
class PushNotifications final : private platform::PushListener {
public:
    static PushNotifications& shared();

    /// Starts the service, and passes on the notification that launched the game, if one did.
    void start(const platform::PropertyDictionary& launchOptions);

    void setListener(int functionID) { m_listener = functionID; }

    /// Ties the device to the player's account, and registers it anew.
    static void registerAccount(const std::string& account);
    static void registerPush();
    static void registerPushForIOS8();

private:
    void sendNotificationToLua(const platform::PropertyDictionary& payload) const;

    void didRegisterForRemoteNotifications(const Bytes& deviceToken) override;
    void didReceiveRemoteNotification(const platform::PropertyDictionary& payload) override;
    void didReceiveLocalNotification(const platform::PropertyDictionary& notification) override;
    void handleAction(const std::string& identifier, const std::function<void()>& completion) override;

    int m_listener = 0;
};

} // namespace curtain
