#pragma once

#include "extras/dialogs/dialog.h"

namespace curtain {

/// A wheel of white spokes that turns in real time, also while the director is paused.
class ActivityIndicator : public Dialog {
public:
    ActivityIndicator();

    void visit() override;
};

} // namespace curtain
