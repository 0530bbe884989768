// The program: reads the command line, sets the platform up as it says, and runs the application to its end.

#include "app/app_controller.h"
#include "app/app_delegate.h"
#include "app/drawn_alerts.h"
#include "app/options.h"
#include "base/settings.h"
#include "base/shutdown.h"
#include "platform/audio_devices.h"
#include "platform/folders.h"
#include "platform/image_codec.h"
#include "platform/process.h"
#include "platform/services/phone_services.h"
#include "script/host/lua_log.h"
#include "stage/director_caller.h"

#include <fmt/core.h>

namespace curtain {

namespace {

// Callers of the program see these numbers, so they should stay as they are.
enum ExitStatus { kSuccess = 0, kScriptError = 1, kUsageError = 2 };

[[noreturn]] void refuse(std::string_view complaint)
{
    fmt::print(stderr, "curtaincall: {}\n", complaint);
    exitProcess(kUsageError);
}

void loadSettings(const std::string& path)
{
    // Both complaints leave as a UsageError, which main turns into a message and the status 2.
    const std::optional<Bytes> json = platform::readFile(path);
    if (!json)
        throw UsageError(fmt::format("--settings: cannot read '{}'", path));
    if (const auto complaint = Settings::shared().overlay(asText(*json)))
        throw UsageError(fmt::format("{}: {}", path, *complaint));
}

void prepareFolders(const Options& options)
{
    platform::Folders folders = platform::standardFolders(options.bundle);
    if (!options.documents.empty())
        folders.documents = options.documents;
    if (!platform::setFolders(folders)) {
        // setFolders doesn't say which folder failed, so it is worked out here: if the documents
        // folder exists, the caches folder must be the one.
        const std::string& missing = platform::isFolder(folders.documents) ? folders.caches : folders.documents;
        throw UsageError(fmt::format("cannot make the folder '{}'", missing));
    }
}

/// Any frame may turn out to be the last, as a script can end the process at any time, so each one is kept.
void saveLastFrameAtShutdown(EAGLView& view, const std::string& path)
{
    // Shared by the frame listener, which overwrites it, and the shutdown handler, which reads it.
    // It stays empty until the first frame.
    const auto frame = std::make_shared<std::optional<platform::Bitmap>>();
    view.setFrameListener([frame, &view] { *frame = view.window().readFrame(); });
    atShutdown([frame, path] {
        if (!*frame)
            return fmt::print(stderr, "curtaincall: --screenshot: no frame was drawn\n");
        // The first star reaches through the shared pointer, the second through the optional,
        // which was checked above.
        const std::optional<Bytes> png = platform::encodePng(**frame, false);
        if (!png || !platform::writeFileAtomically(path, *png))
            refuse(fmt::format("--screenshot: cannot write '{}'", path));
    });
}

void quitAfterFrames(AppController& controller, int frames)
{
    // The lambda counts down its own copy, hence mutable. With 3 frames the third tick reaches 0
    // and quits. The count has to start at 1 or more, since from 0 it would go to -1 and miss the
    // end.
    CCDirectorCaller::sharedDirectorCaller().setTickListener([&controller, frames]() mutable {
        if (--frames == 0)
            controller.quit();
    });
}

// Never returns normally, so the delegate and the controller outlive the loop, and the references
// that the frame and tick listeners hold to them stay valid. Settings and folders come first, and
// their errors end the program before a window is made.
[[noreturn]] void run(const Options& options)
{
    if (!options.settings.empty())
        loadSettings(options.settings);
    prepareFolders(options);
    platform::selectAudioDevices(options.headless ? platform::AudioDevices::silent : platform::AudioDevices::system);
    platform::phoneServices().alerts = std::make_shared<DrawnAlerts>();
    platform::catchQuitSignals();
    CCDirectorCaller::sharedDirectorCaller().setFixedStep(options.fixedStep);

    AppDelegate delegate;
    AppController controller(delegate, {options.size, options.headless, !options.fixedStep});
    // Both hooks are set before the launch, so that the first frame is counted and captured.
    if (options.frames)
        quitAfterFrames(controller, *options.frames);
    if (!options.screenshot.empty())
        saveLastFrameAtShutdown(controller.view(), options.screenshot);

    controller.launch();
    while (controller.isRunning())
        controller.turn();
    // Script errors change the status only in a run with a limited number of frames. Any other run
    // that gets here ends with 0.
    exitProcess(options.frames && scriptErrorCount() > 0 ? kScriptError : kSuccess);
}

} // namespace

} // namespace curtain

int main(int argc, char** argv)
{
    using namespace curtain;
    try {
        // Without options there is nothing to run, and the program ends with success.
        if (const std::optional<Options> options = parseOptions(argc, argv))
            run(*options);
    } catch (const UsageError& error) {
        refuse(error.what());
    } catch (const platform::NoDisplayError& error) {
        // Handled apart from other window errors, because here there is a way out to suggest.
        refuse(fmt::format("{}: add --headless to run without one", error.what()));
    } catch (const platform::WindowError& error) {
        refuse(error.what());
    }
    return kSuccess;
}
