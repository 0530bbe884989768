/*
 * Notes the old state before a variable or the working folder is changed, and puts it back on
 * destruction.
 */
#include "support/changed_environment.h"

#include <cstdlib>
#include <ranges>
#include <system_error>

namespace curtain::test {

ChangedEnvironment::~ChangedEnvironment()
{
    // Newest first, because a name changed twice is recorded twice. Going from A to B to C records
    // A, then B, and A must be written last.
    for (const auto& [name, value] : std::views::reverse(m_before)) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    if (m_folderBefore) {
        // The folder may be gone by now, and an exception leaving a destructor would end the
        // process.
        std::error_code ignored;
        std::filesystem::current_path(*m_folderBefore, ignored);
    }
}

void ChangedEnvironment::set(const std::string& name, const std::string& value)
{
    remember(name);
    setenv(name.c_str(), value.c_str(), 1);
}

void ChangedEnvironment::unset(const std::string& name)
{
    remember(name);
    unsetenv(name.c_str());
}

bool ChangedEnvironment::enter(const std::filesystem::path& folder)
{
    // Later calls would record a folder that this object itself had entered.
    if (!m_folderBefore)
        m_folderBefore = std::filesystem::current_path();
    std::error_code error;
    std::filesystem::current_path(folder, error);
    return !error;
}

void ChangedEnvironment::remember(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    // An unset variable is kept apart from an empty one, so that it is unset again.
    m_before.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
}

} // namespace curtain::test
