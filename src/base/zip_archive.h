#pragma once

#include "base/bytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace curtain {

/// Reads a zip archive, in a file or in memory, through a cursor that starts at the first entry.
/// One thread at a time, but any thread. CCZipFile (base/zip_file.h) is the engine object over it.
class ZipArchive {
public:
    enum class ReadResult {
        Complete,
        CannotOpen, ///< No current entry, a broken header, a password or an unknown method.
        Damaged, ///< The data, its length or its checksum is wrong. What the sink has been given is worthless.
        Stopped, ///< The sink answered false.
    };

    /// Null when there is no archive to be read.
    static std::unique_ptr<ZipArchive> openFile(const std::string& path);
    static std::unique_ptr<ZipArchive> openMemory(Bytes bytes);

    ~ZipArchive();

    /// As the archive declares it: a walk that ends sooner has met damage.
    std::uint64_t entryCount() const;

    /// False at the end, or when the directory is damaged.
    bool goToFirst();
    bool goToNext();

    /// Goes to the first entry of exactly that name; without one the cursor stays.
    bool goTo(const std::string& name);

    /// The current entry's name; that of a folder ends in a slash. It is the archive's own text, so it may well be
    /// absolute or hold "..". Empty when there is no current entry.
    std::string entryName() const;

    /// Hands the current entry to the sink piece by piece, never more of it than the directory declares.
    ReadResult streamEntry(const std::function<bool(ByteView piece)>& sink);

    /// minizip's negative code for the last entry that was Damaged, for messages.
    int errorCode() const { return m_errorCode; }

    /// The whole current entry. Nothing when it is damaged or larger than kMaxInflatedSize.
    std::optional<Bytes> readEntry();

private:
    struct Memory;

    ZipArchive();

    ReadResult pump(std::uint64_t length, const std::function<bool(ByteView)>& sink);
    ReadResult damaged(int errorCode);

    std::unique_ptr<Memory> m_memory;
    std::unique_ptr<void, int (*)(void*)> m_handle;
    int m_errorCode = 0;
};

} // namespace curtain
