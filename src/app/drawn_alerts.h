#pragma once

#include "extras/dialogs/alert_view.h"
#include "platform/services/alert_service.h"

namespace curtain {

/// Has the engine draw the shell's alerts, since the desktop's own would hold the frames up.
class DrawnAlerts : public platform::AlertService {
    void show(const platform::Alert& alert, std::function<void(int)> clicked) override
    {
        makeRef<AlertView>(AlertTexts{alert.title, alert.message, alert.buttons}, std::move(clicked))->show();
    }
};

} // namespace curtain
