#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace curtain {

/// What differs between installations: keys, device facts, ports. resources/settings.json declares every setting with
/// its default and is compiled in. A name is the dotted path in that file, such as "script.sign". Any thread may read.
class Settings {
public:
    using Value = std::variant<bool, double, std::string>;

    static Settings& shared();

    Settings();

    /// Lays a JSON text over the current values. An unknown name or a value of the wrong kind changes nothing at all,
    /// and the answer says what is wrong.
    [[nodiscard]] std::optional<std::string> overlay(std::string_view json);

    /// Asking for an undeclared name, or for the wrong kind, is a programming error and throws.
    bool flag(const std::string& name) const { return std::get<bool>(value(name)); }
    double number(const std::string& name) const { return std::get<double>(value(name)); }
    int integer(const std::string& name) const;
    std::string text(const std::string& name) const { return std::get<std::string>(value(name)); }

    void set(const std::string& name, Value value);

private:
    Value value(const std::string& name) const;

    mutable std::mutex m_lock;
    std::map<std::string, Value> m_values;
};

} // namespace curtain
