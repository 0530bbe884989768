/*
 * Compares the client's time to its first frame, and its peak memory, with those of a bare
 * program. Each turn runs both as child processes, one after the other, and sums their costs,
 * which become means and ratios after the last turn.
 */
#include "platform/run_loop.h"
#include "support/scratch_folder.h"
#include "support/source_path.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace curtain {
namespace {

struct Cost {
    double seconds = 0;
    double kilobytes = 0;
};

/// Runs the program to its end, and adds its time and its peak of resident memory.
bool measure(std::vector<std::string> command, Cost& cost)
{
    // Built before vfork, as the child borrows this process's memory until execv. The pointers
    // lead into the strings of command, which must stay unchanged until then.
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    const platform::Seconds start = platform::monotonicTime();
    const pid_t child = vfork();
    if (child == 0) {
        // The inner dup2 returns STDOUT_FILENO, which the outer one copies onto standard error, so
        // both streams end in /dev/null.
        dup2(dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO), STDERR_FILENO);
        execv(words[0], words.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone, so a larger child before it does not raise the
    // peak.
    wait4(child, &status, 0, &usage);
    cost.seconds += (platform::monotonicTime() - start).count();
    cost.kilobytes += static_cast<double>(usage.ru_maxrss);
    return status == 0;
}

/// A child's peak starts at its parent's, so this has to run before the benchmarks that grow this process.
void startToFirstFrame(benchmark::State& state)
{
    const test::ScratchFolder bundle;
    bundle.write("scripts/main.lua", "CCDirector:sharedDirector():runWithScene(CCScene:create())");
    Cost bare, client;
    for (auto _ : state) {
        if (!measure({test::programPath("bare_start")}, bare)
            || !measure({test::programPath("curtaincall"), "--headless", "--fixed-step", "--frames", "1", "--size",
                         "480x320", "--documents", bundle.path("documents"), bundle.path()},
                        client))
            state.SkipWithError("a program failed");
    }
    const auto runs = static_cast<double>(state.iterations());
    // A total of 6 seconds over 30 runs gives 1000 * 6 / 30 = 200 ms.
    state.counters["ms"] = 1000 * client.seconds / runs;
    state.counters["MiB"] = client.kilobytes / 1024 / runs;
    state.counters["time_vs_bare"] = client.seconds / bare.seconds;
    state.counters["memory_vs_bare"] = client.kilobytes / bare.kilobytes;
}
BENCHMARK(startToFirstFrame)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curtain
