#pragma once

#include "platform/folders.h"
#include "support/source_path.h"

namespace curtain::test {

/// The content of one of the files that data/generate.py writes.
inline std::string sampleData(const std::string& name)
{
    return std::string(asText(platform::readFile(sourcePath("tests/files/data/" + name)).value()));
}

} // namespace curtain::test
