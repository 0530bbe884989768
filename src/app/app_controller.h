#pragma once

#include "platform/property_list.h"
#include "platform/run_loop.h"
#include "platform/services/channel_service.h"
#include "stage/application.h"
#include "stage/eagl_view.h"

#include <list>

namespace curtain {

/// The shell around the engine: owns the view, launches the application, and follows the window through its life.
class AppController : private platform::LifecycleListener {
public:
    /// Throws platform::WindowError.
    AppController(CCApplication& application, const platform::WindowOptions& window);

    EAGLView& view() { return m_view; }

    /// Runs the main script, and then starts the phone's services.
    void launch(const platform::PropertyDictionary& options = {});

    /// For a URL by which another app has opened this one.
    void handleOpenURL(const platform::OpenedUrl& opened);

    // Two debugging aids. Nothing in the program switches them on.
    static void installUncaughtExceptionHandler();
    /// Sends standard output and error to a new "dr.log".
    static void redirectNSlogToDocumentFolder();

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
    std::list<platform::Timer> m_urlHandOvers;
    bool m_quitting = false;
};

} // namespace curtain
