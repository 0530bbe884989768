#pragma once

#include <any>
#include <map>
#include <string>

namespace curtain::net {

/// Texts are always `std::string`.
using EventParams = std::map<std::string, std::any, std::less<>>;

/// What every event of the client is: a type name and named parameters. Copying an event clones it.
struct BaseEvent {
    explicit BaseEvent(std::string type, EventParams params = {})
        : type(std::move(type))
        , params(std::move(params))
    {
    }

    /// Null when the parameter is absent or not of exactly this type.
    template <class Value>
    const Value* find(std::string_view name) const
    {
        const auto found = params.find(name);
        return found == params.end() ? nullptr : std::any_cast<Value>(&found->second);
    }

    /// A copy of the parameter, or the type's empty value.
    template <class Value>
    Value get(std::string_view name) const
    {
        const Value* value = find<Value>(name);
        return value ? *value : Value{};
    }

    const std::string& description() const { return type; }

    std::string type;
    EventParams params;
};

} // namespace curtain::net
