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

    /// Runs the main script. True also when that fails: the script engine reports it, and the frames start anyway.
    bool finishLaunching() override;
    void enterBackground() override;
    void enterForeground() override;
};

} // namespace curtain
