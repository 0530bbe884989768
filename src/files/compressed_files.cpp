#include "files/compressed_files.h"

#include "files/file_utils.h"

#include <zlib.h>

#include <memory>

namespace curtain::ZipUtils {

namespace {

using GZipFile = std::unique_ptr<gzFile_s, int (*)(gzFile)>;

GZipFile openGZipFile(const std::string& path)
{
    if (!CCFileUtils::sharedFileUtils()->isAbsolutePath(path))
        return GZipFile(nullptr, gzclose);
    return GZipFile(gzopen(path.c_str(), "rbe"), gzclose);
}

/// Reads on until the content holds `size` bytes or the file ends. False when the file is damaged.
bool readOn(gzFile file, Bytes& content, std::size_t size)
{
    Bytes piece(64 * 1024);
    for (int count; content.size() < size
         && (count = gzread(file, piece.data(), std::min(piece.size(), size - content.size()))) > 0;)
        content.insert(content.end(), piece.begin(), piece.begin() + count);

    // A file that was cut short ends the reading quietly, and shows only here.
    int status = Z_OK;
    gzerror(file, &status);
    return status == Z_OK;
}

} // namespace

std::optional<Bytes> inflateGZipFile(const std::string& path)
{
    const GZipFile file = openGZipFile(path);
    Bytes content;
    if (!file || !readOn(file.get(), content, kMaxInflatedSize + 1) || content.size() > kMaxInflatedSize)
        return std::nullopt;
    return content;
}

std::optional<Bytes> inflateGZipFile(const std::string& path, std::size_t headSize, const ContentBound& bound)
{
    const GZipFile file = openGZipFile(path);
    Bytes content;
    if (!file || !readOn(file.get(), content, headSize))
        return std::nullopt;
    const std::optional<std::size_t> most = bound(content);
    if (!most)
        return std::nullopt;
    // One byte more tells a content that ends there, and so has its check read, from one that goes on.
    const std::size_t wanted = std::min(*most, kMaxInflatedSize);
    if (!readOn(file.get(), content, wanted + 1) || (content.size() > wanted && wanted < *most))
        return std::nullopt;
    content.resize(std::min(content.size(), wanted));
    return content;
}

std::optional<Bytes> inflateCCZFile(const std::string& name)
{
    const std::optional<Bytes> container = ZAVerizuRuza::getFileData(name);
    return container ? inflateCCZ(*container) : std::nullopt;
}

std::optional<Bytes> inflateCCZFile(const std::string& name, std::size_t headSize, const ContentBound& bound)
{
    const std::optional<Bytes> container = ZAVerizuRuza::getFileData(name);
    return container ? inflateCCZ(*container, headSize, bound) : std::nullopt;
}

} // namespace curtain::ZipUtils
