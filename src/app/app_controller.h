#pragma once

#include "stage/application.h"
#include "stage/eagl_view.h"

namespace curtain {

/// The shell around the engine: owns the view, launches the application, and follows the window through its life.
class AppController : private platform::LifecycleListener {
public:
    /// Throws platform::WindowError.
    AppController(CCApplication& application, const platform::WindowOptions& window);

    EAGLView& view() { return m_view; }

    void launch();

    /// Draws no further frame.
    void quit();

    /// False once the user has asked to quit or the display link has stopped.
    bool isRunning() const;

    /// Takes the window's events and serves the run loop once, sleeping while there is nothing to do.
    void turn();

private:
    void onFocusChanged(bool focused) override;
    void onMinimisedChanged(bool minimised) override;
    void onQuit() override { quit(); }

    CCApplication& m_application;
    EAGLView m_view;
    bool m_quitting = false;
};

} // namespace curtain
