#pragma once

#include "platform/property_list.h"

#include <functional>

namespace curtain::platform {

/// Among the options of a launch, the payload of the notification that the player has tapped.
constexpr const char* launchOptionsRemoteNotificationKey = "UIApplicationLaunchOptionsRemoteNotificationKey";

enum NotificationTypes { kNotificationBadge = 1, kNotificationSound = 2, kNotificationAlert = 4 };

/// A kind of notification that offers a button.
struct NotificationCategory {
    std::string identifier;
    std::string actionIdentifier;
    std::string actionTitle;
    bool bringsToForeground = false;
    bool isDestructive = false;
    bool requiresAuthentication = false;
};

/// Hears the system's side of push notifications.
class PushListener {
public:
    virtual void didRegisterForRemoteNotifications(const Bytes& deviceToken) = 0;
    virtual void didReceiveRemoteNotification(const PropertyDictionary& payload) = 0;
    virtual void didReceiveLocalNotification(const PropertyDictionary& notification) = 0;
    virtual void handleAction(const std::string& identifier, const std::function<void()>& completion) = 0;

protected:
    ~PushListener() = default;
};

/// Push notifications: the system's part and the vendor's.
class PushService {
public:
    /// The error is empty on success.
    using Outcome = std::function<void(const std::string& error)>;

    virtual ~PushService() = default;

    /// The listener lives as long as the process.
    virtual void start(std::uint32_t /*accessId*/, const std::string& /*accessKey*/, PushListener&) {}
    virtual void setDebugEnabled(bool /*enabled*/) {}
    virtual void handleLaunching(const PropertyDictionary& options, Outcome outcome) = 0;

    virtual void setAccount(const std::string&) {}
    virtual void setChannel(const std::string&) {}
    virtual void setGameServer(const std::string&) {}
    virtual void addTag(const std::string&) {}
    virtual void removeTag(const std::string&) {}

    virtual void prepareToRegisterAgain(std::function<void()> ready) = 0;
    /// Whether the device has been signed off, and wants no notifications.
    virtual bool isUnregistered() const = 0;
    virtual void registerDevice(const Bytes& deviceToken, Outcome outcome) = 0;

    /// Asks the system for a device token. Only systems from version 8 on know categories.
    virtual void registerForRemoteNotifications(int /*types*/, const std::vector<NotificationCategory>&) {}

    virtual void handleRemoteNotification(const PropertyDictionary& /*payload*/) {}
    virtual void showLocalNotification(const PropertyDictionary&, const std::string& /*key*/,
                                       const std::string& /*value*/)
    {
    }
    virtual void deleteLocalNotification(const PropertyDictionary&) {}
};

} // namespace curtain::platform
