/*
 * Finds and reads sample pictures in the source tree by name.
 */
#pragma once

// The small pictures of tests/support/data/images, which its README describes.

#include "base/bytes.h"
#include "support/geometry_checks.h"
#include "support/source_path.h"

#include <fstream>
#include <iterator>

namespace curtain::test {

inline std::string sampleImagePath(const std::string& name)
{
    return sourcePath("tests/support/data/images/" + name);
}

inline Bytes sampleImage(const std::string& name)
{
    std::ifstream file(sampleImagePath(name), std::ios::binary);
    EXPECT_TRUE(file) << "no sample named " << name;
    // Stream buffer iterators skip no white space. A file that did not open gives no bytes, after
    // the failure above is recorded.
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace curtain::test
