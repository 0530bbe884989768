#pragma once

#include "authoring/armatures/armature_data.h"

namespace curtain {

/// The contents of one armature file; see docs/armature-files.md. Its paths are ready for the search paths.
struct ArmatureFile {
    std::vector<std::string> spriteSheets;
    std::vector<Ref<CCArmatureData>> armatures;
};

/// Nothing, and one log line, for a file that is missing or wrong. Any thread may call this.
std::optional<ArmatureFile> readArmatureFile(const std::string& path);

} // namespace curtain
