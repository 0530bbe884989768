#pragma once

#include "stage/application.h"

namespace curtain {

class CCLuaStack;

/// Within a bundle.
inline constexpr const char* kMainScript = "scripts/main.lua";

/// The game's side of the engine's application: starts the director and the scripts, and holds the game while it is in
/// the background.
class AppDelegate : public CCApplication {
public:
    /// Gives a new stack the script key and sign of the settings.
    static void setupLuaStack(CCLuaStack& stack);

    /// Replaces the script engine by a new one, which has run nothing yet. No script may be running.
    static void reloadLuaEngine();

    /// Starts the game afresh on the scripts that are installed now: drops the scenes, timers, dialogs and observers,
    /// reloads the engine and runs the main script. It happens after the frame, once no script is running.
    static void restartScripts();

    /// Puts the chunks of a script archive into `package.preload`. A missing archive is only logged.
    static void loadLuaZip(const std::string& path);

    /// Runs the main script. True also when that fails: the script engine reports it, and the frames start anyway.
    bool finishLaunching() override;
    void enterBackground() override;
    void enterForeground() override;
};

} // namespace curtain
