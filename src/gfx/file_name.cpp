/*
 * Searches the part of a path after its last slash, first lowering ASCII capitals when case is not
 * to count.
 */
#include "gfx/file_name.h"

namespace curtain {

bool fileNameHolds(std::string_view path, std::string_view text)
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is searched.
    return path.find(text, path.rfind('/') + 1) != std::string_view::npos;
}

bool fileNameHoldsInAnyCase(std::string path, std::string_view text)
{
    for (char& letter : path) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return fileNameHolds(path, text);
}

} // namespace curtain
