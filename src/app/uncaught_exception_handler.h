#pragma once

#include <exception>
#include <string>
#include <variant>
#include <vector>

namespace curtain {

/// Tells the player of a fatal error before the process dies of it. A debugging aid: nothing switches it on.
class UncaughtExceptionHandler {
public:
    struct Exception {
        std::string reason;
        /// What `backtrace` answered where it happened.
        std::vector<std::string> addresses;
        /// A signal's number, or what was thrown.
        std::variant<int, std::exception_ptr> cause;
    };

    /// Up to five frames, without the innermost four, which are the handlers' own.
    static std::vector<std::string> backtrace();

    /// Shows an alert, and turns the run loop until the player chooses to quit. Then raises the signal, or throws the
    /// exception, again. Call it from outside the run loop.
    [[noreturn]] static void handleException(const Exception& exception);
};

} // namespace curtain
