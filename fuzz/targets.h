#pragma once

// The fuzz targets: one for each kind of bytes that comes from outside. See docs/measurements.md.

#include "fuzz/rig.h"

namespace curtain::fuzz {

/// What most readers need to get anywhere, what a text to lay out may have, and what big packets, archives and
/// pictures need.
constexpr std::size_t kShortInput = 8 << 10;
constexpr std::size_t kTextInput = 100 << 10;
constexpr std::size_t kLongInput = 1 << 20;

/// The seconds that an input may take before it counts as a fault, and those of a text. Any text lays out in well under
/// a second on the optimised build, and a label of the largest bitmap draws in about one with software GL; the replay
/// there holds a text to three. The fuzzer's coverage tracing and sanitizers slow drawing down up to twenty times, as
/// in the blur of a shadow on such a bitmap.
constexpr int kTimeLimit = 20;
constexpr int kTextTimeLimit = 10;
constexpr int kTextReplayTimeLimit = 3;

/// Megabytes of memory: the most that one allocation may take, and the whole process under the sanitizers, whose
/// own bookkeeping takes about 600 and whose quarantine of freed memory up to 256 more, once the fuzzer empties it at
/// half the limit. A text may add no more than 256 to the peak, about what a phone spares for one label, and the replay
/// on the optimised build holds each to that.
constexpr int kMallocLimit = 512;
constexpr int kMemoryLimit = 2048;
constexpr int kTextMallocLimit = 256;
constexpr int kTextMemoryLimit = 1280;
constexpr int kTextPeakGrowthLimit = 256;

struct Target {
    std::string name;
    Rig::Reader read;
    /// Files of the repository that serve as seeds, besides those in fuzz/corpus/NAME.
    std::vector<std::string> samples = {};
    /// The most bytes that an input may have.
    std::size_t maxLength = kShortInput;
    /// Whether the input reaches the system's text layout, which the sanitizers do not see into. Such targets are also
    /// replayed on the optimised build.
    bool laysOutText = false;
    int timeLimit = laysOutText ? kTextTimeLimit : kTimeLimit;

    /// The full paths of the good inputs that fuzzing starts from.
    std::vector<std::string> seeds() const;
    /// The full paths of the inputs that once did harm: those in fuzz/crashes/NAME.
    std::vector<std::string> crashes() const;
};

const std::vector<Target>& targets();

/// Null when there is no target of that name.
const Target* targetNamed(std::string_view name);

} // namespace curtain::fuzz
