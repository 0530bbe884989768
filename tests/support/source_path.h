#pragma once

#include <string>

namespace curtain::test {

/// The full path of a file of the repository, such as "tests/gfx/data/red.png".
std::string sourcePath(const std::string& relative);

/// The full path of a program of this build, such as "curtaincall".
std::string programPath(const std::string& name);

} // namespace curtain::test
