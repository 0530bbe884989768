#include "files/compressed_files.h"

#include "files/file_utils.h"

#include <zlib.h>

#include <memory>

namespace curtain::ZipUtils {

std::optional<Bytes> inflateGZipFile(const std::string& path)
{
    if (!CCFileUtils::sharedFileUtils()->isAbsolutePath(path))
        return std::nullopt;
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(path.c_str(), "rbe"), gzclose);
    if (!file)
        return std::nullopt;

    Bytes content;
    Bytes piece(64 * 1024);
    for (int count; (count = gzread(file.get(), piece.data(), piece.size())) > 0;) {
        if (content.size() + count > kMaxInflatedSize)
            return std::nullopt;
        content.insert(content.end(), piece.begin(), piece.begin() + count);
    }

    // A file that was cut short ends the reading quietly, and shows only here.
    int status = Z_OK;
    gzerror(file.get(), &status);
    if (status != Z_OK)
        return std::nullopt;
    return content;
}

std::optional<Bytes> inflateCCZFile(const std::string& name)
{
    const std::optional<Bytes> container = ZAVerizuRuza::getFileData(name);
    return container ? inflateCCZ(*container) : std::nullopt;
}

} // namespace curtain::ZipUtils
