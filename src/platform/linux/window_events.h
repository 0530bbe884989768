#pragma once

#include "platform/window.h"

#include <SDL_events.h>

namespace curtain::platform {

/// Reads SDL's events as what would happen to a phone.
class WindowEvents {
public:
    void translate(const SDL_Event& event, WindowListener& input, LifecycleListener& lifecycle);

    /// A window manager may give the window another height than was asked for, while GL keeps drawing from the bottom.
    void setSpareHeight(int pixels) { m_spareHeight = pixels; }

private:
    void touch(TouchPhase phase, int x, int y, WindowListener& input);
    void cancelTouch(WindowListener& input);
    void changeState(SDL_WindowEventID change, WindowListener& input, LifecycleListener& lifecycle);
    void setFocused(bool focused, LifecycleListener& lifecycle);
    void setMinimised(bool minimised, LifecycleListener& lifecycle);

    CCPoint m_finger;
    int m_spareHeight = 0;
    bool m_fingerDown = false;
    bool m_focused = true;
    bool m_minimised = false;
};

} // namespace curtain::platform
