#pragma once

// The fuzz targets: one for each kind of bytes that comes from outside. See docs/measurements.md.

#include "fuzz/rig.h"

namespace curtain::fuzz {

struct Target {
    std::string name;
    Rig::Reader read;
    /// Files of the repository that serve as seeds, besides those in fuzz/corpus/NAME.
    std::vector<std::string> samples = {};

    /// The full paths of the good inputs that fuzzing starts from.
    std::vector<std::string> seeds() const;
    /// The full paths of the inputs that once did harm: those in fuzz/crashes/NAME.
    std::vector<std::string> crashes() const;
};

const std::vector<Target>& targets();

} // namespace curtain::fuzz
