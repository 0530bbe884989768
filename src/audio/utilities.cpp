/*
 * Resolves a relative path against the bundle folder; when that folder is unknown, the answer is
 * empty.
 */
#include "audio/utilities.h"

#include "platform/folders.h"

namespace curtain {

std::string CDUtilities::fullPathFromRelativePath(const std::string& path)
{
    if (path.starts_with('/'))
        return path;
    const std::string bundle = platform::folders().bundle;
    return bundle.empty() ? std::string() : bundle + path;
}

} // namespace curtain
