/*
 * Finds the program's own path and turns SIGINT and SIGTERM into a flag to be polled.
 */
#include "platform/process.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

namespace curtain::platform {

namespace {

std::atomic<bool> quitSignalled = false;

void noteQuitSignal(int)
{
    constexpr unsigned kGraceSeconds = 5;
    quitSignalled = true;
    // Unless handled, SIGALRM ends a process that is still running by then.
    alarm(kGraceSeconds);
}

} // namespace

std::string executablePath()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

void catchQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = noteQuitSignal;
    // After the first signal the default action returns, so repeating it kills at once.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

bool hasQuitSignal()
{
    return quitSignalled;
}

} // namespace curtain::platform
