#pragma once

// The command line.

#include "platform/window.h"

#include <optional>
#include <string>

namespace curtain {

struct Options {
    std::string bundle;
    std::string documents; ///< Empty for the user's standard folder.
    std::string settings; ///< Empty for none.
    std::string screenshot; ///< Empty for none.
    platform::PixelSize size = platform::WindowOptions().size;
    std::optional<int> frames;
    bool headless = false;
    bool fixedStep = false;
};

/// Why the program cannot do as it was told, in one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Nothing when only the help was asked for, and has been printed. Throws UsageError.
std::optional<Options> parseOptions(int argc, const char* const* argv);

} // namespace curtain
