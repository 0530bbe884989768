#pragma once

// What has to happen before the process ends, however it ends. Main thread only.

#include <functional>
#include <optional>

namespace curtain {

/// For a service that has a thread to stop or data to save. Hooks run newest first.
void atShutdown(std::function<void()> hook);

/// The same for as long as this object lives, for work that comes and goes.
class ShutdownHook {
public:
    explicit ShutdownHook(std::function<void()> hook);
    ~ShutdownHook();
    ShutdownHook(const ShutdownHook&) = delete;
    ShutdownHook& operator=(const ShutdownHook&) = delete;

private:
    unsigned long m_serial;
};

/// For a service made once that may be used again after the hooks have run, as the tests of one process use it:
/// `arm` on each use adds the hook unless it is waiting already, and running it leaves it to be armed anew.
class ReusableShutdownHook {
public:
    explicit ReusableShutdownHook(std::function<void()> hook);

    void arm();

private:
    std::function<void()> m_hook;
    std::optional<ShutdownHook> m_armed;
};

/// Runs and forgets the hooks.
void runShutdownHooks();

/// Runs the hooks, flushes the streams and ends the process, from any depth of calls. Static objects are not
/// destroyed, so a thread that is still running finds them intact.
[[noreturn]] void exitProcess(int status);

} // namespace curtain
