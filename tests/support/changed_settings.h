#pragma once

#include "base/settings.h"

#include <string>
#include <utility>
#include <vector>

namespace curtain::test {

/// Changes to the shared settings that last as long as this object: they are the process's, and the next test
/// expects them as they were.
class ChangedSettings {
public:
    ChangedSettings() = default;
    ~ChangedSettings();
    ChangedSettings(const ChangedSettings&) = delete;
    ChangedSettings& operator=(const ChangedSettings&) = delete;

    void set(const std::string& name, Settings::Value value);

private:
    std::vector<std::pair<std::string, Settings::Value>> m_before;
};

} // namespace curtain::test
