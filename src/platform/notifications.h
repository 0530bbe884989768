#pragma once

// The platform's notification centre, for native code. Scripts hear only base/notification_center.h. Main thread only.

#include <functional>
#include <memory>
#include <string>

namespace curtain::platform {

/// The application posts these as its state changes.
constexpr const char* applicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
constexpr const char* applicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
constexpr const char* applicationWillTerminateNotification = "UIApplicationWillTerminateNotification";

/// An observer is called for as long as this is kept.
using Observation = std::shared_ptr<void>;

[[nodiscard]] Observation observeNotification(std::string name, std::function<void()> observer);

/// Calls the name's observers, oldest first. They may observe, stop observing and post.
void postNotification(const std::string& name);

} // namespace curtain::platform
