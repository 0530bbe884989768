/*
 * Puts a value into the shared settings and restores the earlier one on destruction. The kind of
 * the new value picks the getter for the old one: 0.0 reads a number, true a flag.
 */
#pragma once

#include "base/settings.h"

namespace curtain::test {

/// Gives a setting another value for as long as it lives.
class ScopedSetting {
public:
    ScopedSetting(std::string name, Settings::Value value)
        : m_name(std::move(name))
        , m_old(std::visit([&](const auto& now) { return valueOfKind(now); }, value))
    {
        // The initializers have already read the old value, which this overwrites.
        Settings::shared().set(m_name, std::move(value));
    }
    ScopedSetting(const ScopedSetting&) = delete;
    ~ScopedSetting() { Settings::shared().set(m_name, m_old); }

private:
    template <class Kind>
    Settings::Value valueOfKind(const Kind&) const
    {
        const Settings& settings = Settings::shared();
        if constexpr (std::is_same_v<Kind, bool>)
            return settings.flag(m_name);
        else if constexpr (std::is_same_v<Kind, double>)
            return settings.number(m_name);
        else
            return settings.text(m_name);
    }

    // Declared before m_old, whose initializer looks the setting up by this name.
    std::string m_name;
    Settings::Value m_old;
};

} // namespace curtain::test
