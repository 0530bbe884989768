/*
 * Keeps the program's three folder paths and wraps common file operations so that failures come
 * back as values. setFolders stores full paths under a lock and folders hands out a copy, so any
 * thread may ask. The file functions share no state with these two and take whatever path they are
 * given.
 */
#include "platform/folders.h"

#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace curtain::platform {

namespace {

/// Nothing that the client reads whole comes near this.
constexpr off_t kMaxFileSize = 1 << 30;

struct State {
    std::mutex lock;
    Folders folders;
};

State& state()
{
    // Never deleted, so it can still be used while static objects are being destroyed.
    static auto* instance = new State;
    return *instance;
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : m_descriptor(open(path.c_str(), flags | O_CLOEXEC))
    {
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    /// Negative when the file did not open; every call on it then fails.
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

std::string fullFolderPath(const std::string& path)
{
    if (path.empty())
        return {};
    std::error_code ignored;
    // Joining "" adds the closing slash: with /home/u as working folder, "a/../b" becomes
    // "/home/u/b/".
    return (fs::absolute(path, ignored) / "").lexically_normal();
}

/// The XDG rule: the variable when it holds a full path, else a place in the home folder.
fs::path userFolder(const char* variable, const char* belowHome)
{
    // XDG_CACHE_HOME=/tmp/c gives /tmp/c/curtaincall; unset or relative, with HOME=/home/u, it
    // gives /home/u/.cache/curtaincall.
    const char* given = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (given && given[0] == '/' ? fs::path(given) : fs::path(home ? home : ".") / belowHome) / "curtaincall";
}

} // namespace

Folders standardFolders(std::string bundle)
{
    return {std::move(bundle), userFolder("XDG_DATA_HOME", ".local/share") / "Documents",
            userFolder("XDG_CACHE_HOME", ".cache")};
}

bool setFolders(const Folders& folders)
{
    const Folders full{fullFolderPath(folders.bundle), fullFolderPath(folders.documents),
                       fullFolderPath(folders.caches)};
    const std::lock_guard lock(state().lock);
    // The paths are stored even if creating a folder then fails. The bundle is not created, and an
    // empty path for either of the others makes the answer false.
    state().folders = full;
    return createFolder(full.documents) && createFolder(full.caches);
}

Folders folders()
{
    const std::lock_guard lock(state().lock);
    return state().folders;
}

bool pathExists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool isFolder(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool createFolder(const std::string& path)
{
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // create_directories returns false for a folder that already exists, so its result cannot tell
    // success from failure.
    return isFolder(path);
}

bool removePath(const std::string& path)
{
    std::error_code error;
    // On an error remove_all returns the largest integer, which passes the first test; a missing
    // path gives 0, hence false.
    return fs::remove_all(path, error) > 0 && !error;
}

std::optional<Bytes> readFile(const std::string& path)
{
    // Opening a pipe would otherwise wait for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat facts = {};
    if (fstat(file.descriptor(), &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_size > kMaxFileSize)
        return std::nullopt;

    Bytes content(facts.st_size);
    // One read may deliver less than asked. A file that shrinks meanwhile ends in a count of 0 and
    // fails; an empty file skips the loop and succeeds.
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = read(file.descriptor(), content.data() + filled, content.size() - filled);
        if (count <= 0)
            return std::nullopt;
        filled += count;
    }
    return content;
}

bool writeFileAtomically(const std::string& path, ByteView content)
{
    OutputFile file(path, OutputFile::Mode::Replace);
    return file.write(content) && file.commit();
}

} // namespace curtain::platform
