/*
 * Keeps one flat map from dotted names to flags, numbers and texts, filled from the built-in JSON
 * and changed later by overlays and single sets. Both kinds of JSON pass through parse and
 * flatten, which report trouble as an optional message: the constructor turns it into an
 * exception, overlay hands it back. The set of names is fixed once the constructor ends, because
 * overlay refuses unknown names and set adds none. After construction, one mutex guards every
 * access to the map.
 */
#include "base/settings.h"

#include "base/saturate.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace curtain {

extern const std::string_view kDefaultSettings;

namespace {

using Values = std::map<std::string, Settings::Value>;
using Complaint = std::optional<std::string>;

// The outermost object is depth 0, so a name can have up to nine parts. An object nested deeper is
// refused, which bounds the recursion of flatten.
constexpr int kMaxDepth = 8;

/// Numbers with a floor: below it a setting would mean something else, such as a time-out that never comes.
constexpr std::pair<std::string_view, double> kLeastNumbers[] = {{"network.stallTimeout", 0}};

// The kind must have been checked before this call, as overlay does: std::get throws when a listed
// name holds something other than a number.
Complaint checkRange(const std::string& name, const Settings::Value& value)
{
    for (const auto& [named, least] : kLeastNumbers) {
        if (named == name && !(std::get<double>(value) >= least))
            return fmt::format("setting '{}' must be at least {}", name, least);
    }
    return std::nullopt;
}

Complaint flatten(const rapidjson::Value& group, const std::string& prefix, int depth, Values& values)
{
    // A null or an array is refused just like too deep an object. When a name occurs twice, the
    // later value wins.
    for (const auto& [key, value] : group.GetObject()) {
        const std::string name = prefix + key.GetString();
        if (value.IsBool())
            values[name] = value.GetBool();
        else if (value.IsNumber())
            values[name] = value.GetDouble();
        else if (value.IsString())
            values[name] = std::string(value.GetString(), value.GetStringLength());
        else if (!value.IsObject() || depth == kMaxDepth)
            return fmt::format("setting '{}' is not a flag, a number or a text", name);
        else if (Complaint complaint = flatten(value, name + '.', depth + 1, values))
            return complaint;
    }
    return std::nullopt;
}

Complaint parse(std::string_view json, Values& values)
{
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the stack
    // before flatten gets to apply its depth limit.
    if (document.Parse<rapidjson::kParseIterativeFlag>(std::string(json).c_str()).HasParseError())
        return fmt::format("bad JSON at byte {}: {}", document.GetErrorOffset(),
                           rapidjson::GetParseError_En(document.GetParseError()));
    if (!document.IsObject())
        return "the settings are not a JSON object";
    return flatten(document, "", 0, values);
}

} // namespace

Settings& Settings::shared()
{
    static auto* settings = new Settings;
    return *settings;
}

Settings::Settings()
{
    if (const Complaint complaint = parse(kDefaultSettings, m_values))
        throw std::logic_error("resources/settings.json: " + *complaint);
}

std::optional<std::string> Settings::overlay(std::string_view json)
{
    Values given;
    if (Complaint complaint = parse(json, given))
        return complaint;

    // In the order of the alternatives of Settings::Value, since index() selects the entry.
    constexpr const char* kKinds[] = {"true or false", "a number", "a text"};
    const std::lock_guard lock(m_lock);
    for (const auto& [name, value] : given) {
        const auto declared = m_values.find(name);
        if (declared == m_values.end())
            return fmt::format("unknown setting '{}'", name);
        if (declared->second.index() != value.index())
            return fmt::format("setting '{}' must be {}", name, kKinds[declared->second.index()]);
        if (Complaint complaint = checkRange(name, value))
            return complaint;
    }
    // merge takes over only the names that the overlay lacks, so new values win: with a=1 and b=2
    // stored and a=5 given, the result is a=5 and b=2.
    given.merge(m_values);
    m_values = std::move(given);
    return std::nullopt;
}

int Settings::integer(const std::string& name) const
{
    return saturate(number(name));
}

void Settings::set(const std::string& name, Value value)
{
    const std::lock_guard lock(m_lock);
    // at() throws for an undeclared name, where operator[] would quietly add it.
    m_values.at(name) = std::move(value);
}

Settings::Value Settings::value(const std::string& name) const
{
    const std::lock_guard lock(m_lock);
    // The copy is made under the lock; a reference could be left dangling when overlay replaces
    // the map.
    return m_values.at(name);
}

} // namespace curtain
