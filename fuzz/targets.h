#pragma once

// The fuzz targets: one for each kind of bytes that comes from outside. See docs/measurements.md.

#include "fuzz/rig.h"

namespace curtain::fuzz {

/// What most readers need to get anywhere, and what big packets, archives, pictures and texts need.
constexpr std::size_t kShortInput = 8 << 10;
constexpr std::size_t kLongInput = 1 << 20;

struct Target {
    std::string name;
    Rig::Reader read;
    /// Files of the repository that serve as seeds, besides those in fuzz/corpus/NAME.
    std::vector<std::string> samples = {};
    /// The most bytes that an input may have.
    std::size_t maxLength = kShortInput;

    /// The full paths of the good inputs that fuzzing starts from.
    std::vector<std::string> seeds() const;
    /// The full paths of the inputs that once did harm: those in fuzz/crashes/NAME.
    std::vector<std::string> crashes() const;
};

const std::vector<Target>& targets();

} // namespace curtain::fuzz
