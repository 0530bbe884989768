#pragma once

#include <functional>
#include <string>
#include <vector>

namespace curtain::platform {

struct Alert {
    std::string title;
    std::string message;
    /// The first one cancels.
    std::vector<std::string> buttons;
};

/// Shows the shell's own alerts, without holding the game up.
class AlertService {
public:
    virtual ~AlertService() = default;

    /// `clicked`, which may be empty, is given the button's index.
    virtual void show(const Alert& alert, std::function<void(int)> clicked) = 0;
};

} // namespace curtain::platform
