/*
 * Wraps a minizip handle as a cursor over an archive, which is either a file or bytes that Memory
 * presents through file callbacks. Moving the cursor changes minizip's own current entry, and the
 * reading methods work on whichever entry that is. streamEntry opens the entry, lets pump feed the
 * sink and closes it again; readEntry gathers the same pieces into one buffer.
 */
#include "base/zip_archive.h"

#include "base/compression.h"

#include <minizip/unzip.h>

#include <algorithm>

namespace curtain {

namespace {

constexpr std::size_t kPieceSize = 32 * 1024;
constexpr uLong kHasPassword = 1;

std::optional<unz_file_info64> currentInfo(unzFile handle)
{
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    return info;
}

} // namespace

/// Bytes that minizip reads as if they were a file.
struct ZipArchive::Memory {
    Bytes bytes;
    std::uint64_t position = 0;

    static uLong read(void* self, void*, void* out, uLong wanted)
    {
        auto& memory = *static_cast<Memory*>(self);
        // seek never lets the position pass the size, so the subtraction cannot wrap, and a read
        // at the end copies nothing.
        const uLong count = std::min(wanted, memory.bytes.size() - memory.position);
        std::copy_n(memory.bytes.data() + memory.position, count, static_cast<std::uint8_t*>(out));
        memory.position += count;
        return count;
    }

    static long seek(void* self, void*, ZPOS64_T offset, int origin)
    {
        auto& memory = *static_cast<Memory*>(self);
        if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            offset += memory.position;
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            offset += memory.bytes.size();
        // The offset is unsigned, so a move to before the start wraps to a huge value and is
        // refused here as well.
        if (offset > memory.bytes.size())
            return -1;
        memory.position = offset;
        return 0;
    }

    zlib_filefunc64_def functions()
    {
        // The callbacks get this object's address as `self`, so it must neither move nor die while
        // the handle is open. That is why the archive holds it by pointer and declares it before
        // the handle, which is thus destroyed first.
        return {
            .zopen64_file = [](void* self, const void*, int) { return self; },
            .zread_file = read,
            .ztell64_file = [](void* self, void*) -> ZPOS64_T { return static_cast<Memory*>(self)->position; },
            .zseek64_file = seek,
            .zclose_file = [](void*, void*) { return 0; },
            .zerror_file = [](void*, void*) { return 0; },
            .opaque = this,
        };
    }
};

ZipArchive::ZipArchive()
    : m_handle(nullptr, unzClose)
{
}

// Defined here because destroying m_memory needs the complete Memory type.
ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::openFile(const std::string& path)
{
    std::unique_ptr<ZipArchive> archive(new ZipArchive);
    archive->m_handle.reset(unzOpen64(path.c_str()));
    return archive->m_handle ? std::move(archive) : nullptr;
}

std::unique_ptr<ZipArchive> ZipArchive::openMemory(Bytes bytes)
{
    std::unique_ptr<ZipArchive> archive(new ZipArchive);
    archive->m_memory = std::make_unique<Memory>(Memory{std::move(bytes)});
    zlib_filefunc64_def functions = archive->m_memory->functions();
    archive->m_handle.reset(unzOpen2_64("", &functions));
    return archive->m_handle ? std::move(archive) : nullptr;
}

std::uint64_t ZipArchive::entryCount() const
{
    unz_global_info64 info{};
    unzGetGlobalInfo64(m_handle.get(), &info);
    return info.number_entry;
}

bool ZipArchive::goToFirst()
{
    return unzGoToFirstFile(m_handle.get()) == UNZ_OK;
}

bool ZipArchive::goToNext()
{
    return unzGoToNextFile(m_handle.get()) == UNZ_OK;
}

bool ZipArchive::goTo(const std::string& name)
{
    // Not unzLocateFile, which cannot find a name of 256 bytes or more.
    unz64_file_pos before{};
    // The search walks the archive from its first entry, so the old place is kept for a name that
    // is not found. If there was no current entry, there is nothing to go back to.
    const bool hadEntry = unzGetFilePos64(m_handle.get(), &before) == UNZ_OK;
    for (bool found = goToFirst(); found; found = goToNext()) {
        if (entryName() == name)
            return true;
    }
    if (hadEntry)
        unzGoToFilePos64(m_handle.get(), &before);
    return false;
}

std::string ZipArchive::entryName() const
{
    // The first call yields the length, so the buffer fits a name of any size. The result ends at
    // the first zero byte, if the name holds one.
    const auto info = currentInfo(m_handle.get());
    std::string name(info ? info->size_filename : 0, '\0');
    if (unzGetCurrentFileInfo64(m_handle.get(), nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return {};
    return name.substr(0, name.find('\0'));
}

ZipArchive::ReadResult ZipArchive::streamEntry(const std::function<bool(ByteView)>& sink)
{
    const auto info = currentInfo(m_handle.get());
    if (!info || info->flag & kHasPassword || unzOpenCurrentFile(m_handle.get()) != UNZ_OK)
        return ReadResult::CannotOpen;
    const ReadResult result = pump(info->uncompressed_size, sink);
    // minizip compares the checksum on closing, and only if the entry was read to its end. The
    // verdict therefore counts only after Complete; otherwise the earlier result stands.
    const int checksumVerdict = unzCloseCurrentFile(m_handle.get());
    return result == ReadResult::Complete && checksumVerdict != UNZ_OK ? damaged(checksumVerdict) : result;
}

ZipArchive::ReadResult ZipArchive::pump(std::uint64_t length, const std::function<bool(ByteView)>& sink)
{
    // An entry of 70000 bytes comes in pieces of at most 32768, 32768 and 4464 bytes, or in more
    // if minizip returns less. An empty entry is Complete without a call to the sink.
    Bytes piece(std::min<std::uint64_t>(length, kPieceSize));
    while (length > 0) {
        const int count =
            unzReadCurrentFile(m_handle.get(), piece.data(), std::min<std::uint64_t>(length, piece.size()));
        // A count of 0 means that the data ended before the declared length. That is no error code
        // in minizip, so a negative one takes its place.
        if (count <= 0)
            return damaged(count < 0 ? count : UNZ_BADZIPFILE);
        if (!sink(ByteView(piece).first(count)))
            return ReadResult::Stopped;
        length -= count;
    }
    return ReadResult::Complete;
}

ZipArchive::ReadResult ZipArchive::damaged(int errorCode)
{
    m_errorCode = errorCode;
    return ReadResult::Damaged;
}

std::optional<Bytes> ZipArchive::readEntry()
{
    const auto info = currentInfo(m_handle.get());
    // The declared size is enough to bound the buffer, because pump never asks for more than that.
    if (!info || info->uncompressed_size > kMaxInflatedSize)
        return std::nullopt;
    Bytes content;
    const ReadResult result = streamEntry([&](ByteView piece) {
        content.insert(content.end(), piece.begin(), piece.end());
        return true;
    });
    if (result != ReadResult::Complete)
        return std::nullopt;
    return content;
}

} // namespace curtain
