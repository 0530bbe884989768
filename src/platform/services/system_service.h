#pragma once

#include <string>

namespace curtain::platform {

/// Posted through platform/notifications.h when the keyboard changes its input mode.
constexpr const char* inputModeDidChangeNotification = "UITextInputCurrentInputModeDidChangeNotification";

/// Odds and ends of the operating system.
class SystemService {
public:
    virtual ~SystemService() = default;

    /// Whether some app answers the URL's scheme.
    virtual bool canOpenUrl(const std::string& url) const = 0;

    /// Such as "dictation". Empty when the mode has no identifier.
    virtual std::string inputMode() const { return {}; }

    /// Keeps the screen from going to sleep.
    virtual void disableIdleTimer() = 0;

    /// The number on the app's icon.
    virtual void setBadgeNumber(int /*number*/) {}
};

} // namespace curtain::platform
