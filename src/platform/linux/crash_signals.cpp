/*
 * Reports fatal signals as a call stack on standard error, and can send both output streams to a
 * file. The handler writes straight to the descriptor, so its reports follow redirectOutput.
 */
#include "platform/crash_signals.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace curtain::platform {

namespace {

constexpr int kSignals[] = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGPIPE};
constexpr int kMaxReports = 10;
constexpr int kMaxFrames = 128;

std::atomic<int> reports = 0;

/// The heap and the streams may be broken or locked, so this uses neither.
void reportCrash(int signal)
{
    // The count is atomic because several threads may crash at once.
    if (++reports > kMaxReports)
        return;
    constexpr std::string_view kHeading = "Error: SignalHandler-----------\nerror: ";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kHeading.data(), kHeading.size());
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), STDERR_FILENO);
    // With the default action back in place, the raised signal ends the process with its true
    // cause as the exit status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void handleSignals(void (*handler)(int))
{
    for (const int signal : kSignals)
        std::signal(signal, handler);
}

} // namespace

void catchCrashSignals()
{
    // The first backtrace loads the unwinder, which a signal handler could not do safely.
    callStack();
    handleSignals(reportCrash);
}

void releaseCrashSignals()
{
    handleSignals(SIG_DFL);
}

std::vector<std::string> callStack()
{
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // The names and their pointer table share one allocation, so one free is enough; the vector
    // copies the strings first.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), std::free);
    return {names.get(), names.get() + (names ? count : 0)};
}

bool redirectOutput(const std::string& path)
{
    unlink(path.c_str());
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    // Buffered text must reach the old destination before the descriptors change.
    std::fflush(nullptr);
    const bool done = dup2(file, STDOUT_FILENO) >= 0 && dup2(file, STDERR_FILENO) >= 0;
    close(file);
    return done;
}

} // namespace curtain::platform
