// fuzzer --target=NAME [libFuzzer's arguments]. Without a target it lists them all.

#include "fuzz/targets.h"

#include <fmt/format.h>
#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>

namespace {

using namespace curtain::fuzz;

const Target* g_target = nullptr;
std::optional<Rig> g_rig;
long g_memoryLimit = 0;

/// libFuzzer passes over arguments that start with two dashes.
const Target* chosenTarget(std::span<char*> arguments)
{
    for (const Target& target : targets()) {
        if (std::ranges::count(arguments, "--target=" + target.name) > 0)
            return &target;
    }
    return nullptr;
}

/// Puts a number at the edge of some range in place of one that the text has. False when it has none.
bool swapInEdgeNumber(std::string& text, std::minstd_rand& random)
{
    static constexpr const char* kEdges[] = {
        "0",     "-1",      "1",          "2",          "3",           "0.5",  "1e-30", "255",   "4000", "32767",
        "65536", "1000000", "2147483647", "4294967295", "-2147483648", "3e38", "-3e38", "1e300", "nan",  "inf",
    };
    const std::size_t start = text.find_first_of("0123456789", random() % (text.size() + 1));
    if (start == text.npos)
        return false;
    text.replace(start, text.find_first_not_of("0123456789.", start) - start, kEdges[random() % std::size(kEdges)]);
    return true;
}

long residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

/// The fuzzer empties the sanitizer's quarantine of freed memory and gives back the pages that hold none in use once
/// the process holds more than half its limit, but only while it mutates, not while it first runs its corpus. The
/// quarantine holds as much as 256 MB of blocks of every size, and those that it lets go stay with their size, so that
/// the first run of a grown corpus of texts held 1,460 MB with 51 MB in use, and stopped at the limit. What is in use
/// is never purged, so that memory kept from input to input still reaches the limit.
void purgeWhenFull()
{
    if (residentMegabytes() > g_memoryLimit / 2)
        __sanitizer_purge_allocator();
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

/// Most changes to the bytes of XML or JSON only make it malformed, and never get past the parser.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed)
{
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    const bool isText = text.find('\0') == text.npos;
    if (isText && random() % 2 && swapInEdgeNumber(text, random))
        return text.copy(reinterpret_cast<char*>(data), room);
    return LLVMFuzzerMutate(data, size, room);
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    g_target = chosenTarget({*arguments, static_cast<std::size_t>(*count)});
    if (!g_target) {
        if (*count > 1)
            fmt::print(stderr, "There is no such target. These are the ones:\n");
        for (const Target& target : targets())
            fmt::print("{}\n", target.name);
        std::exit(*count > 1 ? 2 : 0);
    }

    static std::string seeds = fmt::format("-seed_inputs={}", fmt::join(g_target->seeds(), ","));
    static std::string maxLength = fmt::format("-max_len={}", g_target->maxLength);
    static std::string timeLimit = fmt::format("-timeout={}", g_target->timeLimit);
    const bool isText = g_target->laysOutText;
    g_memoryLimit = isText ? kTextMemoryLimit : kMemoryLimit;
    static std::string mallocLimit = fmt::format("-malloc_limit_mb={}", isText ? kTextMallocLimit : kMallocLimit);
    static std::string memoryLimit = fmt::format("-rss_limit_mb={}", g_memoryLimit);
    // Flags that come later win, so one given on the command line still overrides the target's own.
    static std::vector<char*> extended(*arguments, *arguments + *count);
    extended.insert(extended.begin() + 1, {maxLength.data(), timeLimit.data(), mallocLimit.data(), memoryLimit.data()});
    extended.push_back(seeds.data());
    *count = static_cast<int>(extended.size());
    *arguments = extended.data();

    g_rig.emplace();
    // Newer handlers run first, so the rig goes before the services that this first input brings to life.
    g_rig->feed(g_target->read, {});
    std::atexit([] { g_rig.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_rig->feed(g_target->read, {data, size});
    purgeWhenFull();
    return 0;
}
