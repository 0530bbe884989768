/*
 * Stores a setting's old value before each change and writes the values back on destruction.
 */
#include "support/changed_settings.h"

#include <ranges>

namespace curtain::test {

ChangedSettings::~ChangedSettings()
{
    // Newest first, so that a setting changed twice ends at its oldest value.
    for (auto& [name, value] : std::views::reverse(m_before))
        Settings::shared().set(name, std::move(value));
}

void ChangedSettings::set(const std::string& name, Settings::Value value)
{
    m_before.emplace_back(name, Settings::shared().value(name));
    Settings::shared().set(name, std::move(value));
}

} // namespace curtain::test
