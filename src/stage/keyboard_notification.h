#pragma once

#include "base/geometry.h"

namespace curtain {

/// Named, as on the phone, after the side that the home button is on.
enum class InterfaceOrientation { Portrait = 1, PortraitUpsideDown, LandscapeRight, LandscapeLeft };

/// What the phone says about its on-screen keyboard. A desktop has none, so these come only from tests.
struct KeyboardNotification {
    enum class Name { WillShow, DidShow, WillHide, DidHide };

    Name name;
    /// In pixels from the view's top left corner.
    CCRect begin;
    CCRect end;
    float duration = 0;
};

} // namespace curtain
