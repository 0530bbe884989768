// replayer --target=NAME [PATH...]: feeds the target its seeds, its old crashes and the files at the paths (those in a
// folder, for a folder), one at a time. It is built without sanitizers, where memory that a system library spoils is
// that of the ordinary heap and a crash shows. A crash names the input and ends by its signal; an input that takes
// longer than its time limit (three seconds for a text), or a text that raises the peak of memory by more than its
// limit, is named and ends the run with status 1. Without a target it lists those that lay out text.

#include "fuzz/targets.h"
#include "platform/crash_signals.h"
#include "platform/folders.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>

namespace {

using namespace curtain::fuzz;

constexpr int kCrashSignals[] = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS};

/// What a signal handler says of the input, made beforehand, since the heap may be broken when it runs.
class Verdict {
public:
    void set(std::string_view text) { m_length = text.copy(m_text, sizeof m_text); }

    void say() const { [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, m_text, m_length); }

private:
    char m_text[4096];
    std::size_t m_length = 0;
};

Verdict g_crashed;
Verdict g_timedOut;
void (*g_reportCrash)(int) = SIG_DFL;

void onCrash(int signal)
{
    g_crashed.say();
    std::signal(signal, g_reportCrash);
    std::raise(signal);
}

void onTimeUp(int)
{
    g_timedOut.say();
    _exit(1);
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::vector<std::string> inputsOf(const Target& target, std::span<char*> paths)
{
    std::vector<std::string> inputs = target.seeds();
    std::ranges::copy(target.crashes(), std::back_inserter(inputs));
    for (const std::filesystem::path path : paths) {
        // A target that has not been fuzzed yet has no corpus.
        if (!std::filesystem::exists(path))
            continue;
        if (!std::filesystem::is_directory(path)) {
            inputs.push_back(path);
            continue;
        }
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            files.push_back(entry.path());
        std::ranges::sort(files);
        std::ranges::copy(files, std::back_inserter(inputs));
    }
    return inputs;
}

int replay(const Target& target, std::span<char*> paths)
{
    const std::vector<std::string> inputs = inputsOf(target, paths);
    Rig rig;
    rig.feed(target.read, {});
    curtain::platform::catchCrashSignals();
    for (const int signal : kCrashSignals)
        g_reportCrash = std::signal(signal, onCrash);
    std::signal(SIGALRM, onTimeUp);

    // Here a text is held to the time that the user waits for it, and to the memory that a phone spares for it.
    const int limit = target.laysOutText ? kTextReplayTimeLimit : target.timeLimit;
    const long peakBefore = peakMegabytes();
    std::chrono::duration<double> slowest{};
    std::string slowestInput;
    for (const std::string& input : inputs) {
        const curtain::Bytes bytes = curtain::platform::readFile(input).value_or(curtain::Bytes());
        g_crashed.set(fmt::format("{}: {} crashed it\n", target.name, input));
        g_timedOut.set(fmt::format("{}: {} took more than {} s\n", target.name, input, limit));
        const auto start = std::chrono::steady_clock::now();
        alarm(limit);
        rig.feed(target.read, bytes);
        alarm(0);
        if (const auto took = std::chrono::steady_clock::now() - start; took > slowest) {
            slowest = took;
            slowestInput = input;
        }
        if (const long growth = peakMegabytes() - peakBefore; target.laysOutText && growth > kTextPeakGrowthLimit) {
            fmt::print(stderr, "{}: {} raised the peak of memory by {} MB, more than {}\n", target.name, input, growth,
                       kTextPeakGrowthLimit);
            return 1;
        }
    }
    fmt::print("{}: {} inputs replayed; the slowest took {:.3f} s ({})\n", target.name, inputs.size(), slowest.count(),
               slowestInput);
    return 0;
}

} // namespace

int main(int count, char** arguments)
{
    constexpr std::string_view kFlag = "--target=";
    if (count < 2) {
        for (const Target& target : targets()) {
            if (target.laysOutText)
                fmt::print("{}\n", target.name);
        }
        return 0;
    }
    const std::string_view flag = arguments[1];
    const Target* target = flag.starts_with(kFlag) ? targetNamed(flag.substr(kFlag.size())) : nullptr;
    if (!target) {
        fmt::print(stderr, "usage: replayer [--target=NAME [PATH...]]\n");
        return 2;
    }
    return replay(*target, {arguments + 2, static_cast<std::size_t>(count - 2)});
}
