/*
 * Writes a file either by appending in place or through a draft in the same folder that is renamed
 * over the target at the end. The constructor opens the descriptor, write() feeds it, and commit()
 * or discard() finishes. The destructor closes what is still open and removes a draft that was not
 * renamed.
 */
#include "platform/output_file.h"

#include "platform/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace curtain::platform {

namespace {

std::string draftBeside(std::filesystem::path path)
{
    static std::atomic<unsigned> serial;
    // For "/a/b.txt" in process 4711 the first draft is "/a/.draft-4711-1"; staying in one folder
    // lets rename() work without crossing file systems.
    return path.replace_filename(fmt::format(".draft-{}-{}", getpid(), ++serial));
}

} // namespace

OutputFile::OutputFile(std::string path, Mode mode)
    : m_path(std::move(path))
{
    if (m_path.empty() || isFolder(m_path))
        return;
    // Opening a pipe would otherwise wait for a reader.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    if (mode == Mode::Replace) {
        m_draft = draftBeside(m_path);
        m_descriptor = open(m_draft.c_str(), kFlags | O_TRUNC, 0666);
        return;
    }
    m_descriptor = open(m_path.c_str(), kFlags | O_APPEND, 0666);
    // A failed open lands here too: fstat() refuses descriptor -1.
    if (struct stat facts = {}; fstat(m_descriptor, &facts) == 0 && S_ISREG(facts.st_mode))
        m_initialSize = facts.st_size;
    else
        close();
}

OutputFile::~OutputFile()
{
    close();
    if (!m_draft.empty())
        unlink(m_draft.c_str());
}

bool OutputFile::write(ByteView bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(m_descriptor, bytes.data(), bytes.size());
        if (count <= 0)
            return false;
        // The system may take only part of the bytes, so the rest goes round again.
        bytes = bytes.subspan(count);
    }
    return isOpen();
}

void OutputFile::discard()
{
    [[maybe_unused]] const int result = ftruncate(m_descriptor, m_initialSize);
    close();
}

bool OutputFile::commit()
{
    // Contents reach the disk before the new name points to them.
    if (fsync(m_descriptor) != 0 || !close())
        return false;
    if (!m_draft.empty() && std::rename(m_draft.c_str(), m_path.c_str()) != 0)
        return false;
    m_draft.clear();
    return true;
}

bool OutputFile::close()
{
    return isOpen() && ::close(std::exchange(m_descriptor, -1)) == 0;
}

} // namespace curtain::platform
