#pragma once

#include "base/color.h"
#include "support/changed_environment.h"
#include "support/program/child_process.h"

namespace curtain::test {

/// An X server of the test's own, with a screen of 1024 x 1024 pixels and no window manager. Windows that this process
/// opens from now on appear on it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// "DISPLAY=:N", for a ClientProcess.
    std::string variable() const { return "DISPLAY=" + m_name; }

    /// Runs xdotool commands, in which %1 is the client's window: `perform("mousemove --window %1 10 20 click 1")`.
    /// Answers what they print.
    std::string perform(const std::string& commands);

    /// What the screen shows at a place in the client's window, counted from its top left corner.
    ccColor3B pixelAt(int x, int y);

private:
    ChangedEnvironment m_environment;
    ScratchFolder m_screen;
    ChildProcess m_server;
    std::string m_name;
};

} // namespace curtain::test
