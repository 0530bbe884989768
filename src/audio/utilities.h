#pragma once

#include <string>

namespace curtain {

/// What effects and music share.
struct CDUtilities {
    /// A relative path is one in the bundle, and never one in the working directory. A full path comes back unchanged.
    static std::string fullPathFromRelativePath(const std::string& path);
};

} // namespace curtain
