#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace curtain::test {

/// Changes to the environment and the working folder that last as long as this object: they are the process's, and
/// the next test expects them as they were.
class ChangedEnvironment {
public:
    ChangedEnvironment() = default;
    ~ChangedEnvironment();
    ChangedEnvironment(const ChangedEnvironment&) = delete;
    ChangedEnvironment& operator=(const ChangedEnvironment&) = delete;

    void set(const std::string& name, const std::string& value);
    void unset(const std::string& name);
    /// False when there is no such folder.
    [[nodiscard]] bool enter(const std::filesystem::path& folder);

private:
    void remember(const std::string& name);

    std::vector<std::pair<std::string, std::optional<std::string>>> m_before;
    std::optional<std::filesystem::path> m_folderBefore;
};

} // namespace curtain::test
