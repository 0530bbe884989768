/*
 * Makes a uniquely named folder under the system's temporary directory, and reads and writes files
 * in it by relative name.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace curtain::test {

ScratchFolder::ScratchFolder()
    : m_root(fs::temp_directory_path() / "curtaincall-XXXXXX")
{
    // mkdtemp replaces the X's in place, so m_root then holds the real name.
    if (!mkdtemp(m_root.data()))
        throw std::runtime_error("cannot make a scratch folder");
    m_root += '/';
}

ScratchFolder::~ScratchFolder()
{
    // With an error_code, file system errors are not thrown, which would end the program from a
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

std::string ScratchFolder::write(const std::string& name, std::string_view content) const
{
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
}

std::string ScratchFolder::read(const std::string& name) const
{
    std::ostringstream content;
    content << std::ifstream(path(name), std::ios::binary).rdbuf();
    return content.str();
}

bool ScratchFolder::has(const std::string& name) const
{
    return fs::exists(path(name));
}

} // namespace curtain::test
