/*
 * Joins relative names to the source and build roots, which are string literal macros.
 */
#include "support/source_path.h"

namespace curtain::test {

std::string sourcePath(const std::string& relative)
{
    return SOURCE_ROOT "/" + relative;
}

std::string programPath(const std::string& name)
{
    return BUILD_ROOT "/" + name;
}

} // namespace curtain::test
