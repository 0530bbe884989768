#pragma once

#include "platform/window.h"

#include <SDL_events.h>

namespace curtain::platform {

/// Reads SDL's events as what would happen to a phone.
class WindowEvents {
public:
    void translate(const SDL_Event& event, WindowListener& listener);

    /// A window manager may give the window another height than was asked for, while GL keeps drawing from the bottom.
    void setSpareHeight(int pixels) { m_spareHeight = pixels; }

private:
    void touch(TouchPhase phase, int x, int y, WindowListener& listener);
    void changeState(SDL_WindowEventID change, WindowListener& listener);
    void setFocused(bool focused, WindowListener& listener);
    void setMinimised(bool minimised, WindowListener& listener);

    CCPoint m_finger;
    int m_spareHeight = 0;
    bool m_fingerDown = false;
    bool m_focused = true;
    bool m_minimised = false;
};

} // namespace curtain::platform
