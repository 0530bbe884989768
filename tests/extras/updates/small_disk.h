#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>

namespace curtain::test {

/// While it lives, a write that would take a file beyond the size fails.
class SmallDisk {
public:
    explicit SmallDisk(rlim_t size)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{size, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SmallDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before;
};

using Names = std::set<std::string>;

/// Every file below the folder, hidden drafts too.
inline Names filesIn(const std::string& folder)
{
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory())
            names.insert(entry.path().lexically_relative(folder));
    }
    return names;
}

} // namespace curtain::test
