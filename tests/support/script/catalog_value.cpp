/*
 * Turns a binder catalog into nested Lua values: lists of functions, classes and constants.
 * catalogValue walks the catalog's maps, overloadValue describes each way to call a function, and
 * placed adds the scope and name that all three kinds of entry carry.
 */
#include "support/script/catalog_value.h"

namespace curtain::test {

namespace {

using namespace binder;

// Indexed by the number of a Form, so the order here must follow that enum. Two forms share
// "number" and two share "object", which a script therefore cannot tell apart.
constexpr const char* kForms[] = {"number",   "number", "boolean",  "string", "object", "object",
                                  "function", "table",  "userdata", "any",    "..."};
constexpr const char* kReceivers[] = {"none", "class", "self"};
constexpr const char* kRoles[] = {"function", "getter", "setter"};

/// False where there is no type.
CCLuaValue nameOf(const ScriptType* type)
{
    return type ? CCLuaValue(type->name) : CCLuaValue(false);
}

// The fields come by value, so the two additions go into this function's own copy.
CCLuaValueDict placed(const Catalog::Place& place, CCLuaValueDict fields)
{
    fields["scope"] = std::string(place.first);
    fields["name"] = std::string(place.second);
    return fields;
}

CCLuaValue overloadValue(const Overload& overload)
{
    CCLuaValueArray parameters;
    for (const Parameter& parameter : overload.parameters) {
        // A State parameter is left out of the list: an overload of a State and a number shows one
        // parameter.
        if (parameter.form != Form::State)
            parameters.push_back(CCLuaValueDict{{"form", kForms[static_cast<int>(parameter.form)]},
                                                {"type", nameOf(parameter.type)},
                                                {"optional", parameter.optional},
                                                {"nullable", parameter.nullable}});
    }
    return CCLuaValueDict{{"receiver", kReceivers[static_cast<int>(overload.receiver)]},
                          {"result", nameOf(overload.result)},
                          {"parameters", std::move(parameters)}};
}

} // namespace

CCLuaValue catalogValue(const Catalog& catalog)
{
    CCLuaValueArray functions, classes, constants;
    for (const auto& [key, function] : catalog.functions) {
        CCLuaValueArray overloads;
        for (const Overload& overload : function.overloads)
            overloads.push_back(overloadValue(overload));
        functions.push_back(
            placed(key.first, {{"role", kRoles[static_cast<int>(function.role)]}, {"overloads", overloads}}));
    }
    for (const auto& [place, type] : catalog.classes)
        classes.push_back(placed(place, {{"type", type->name}, {"base", nameOf(type->base)}}));
    // The visitor is generic, so whichever type the constant holds is converted by the matching
    // CCLuaValue constructor.
    for (const auto& [place, constant] : catalog.constants)
        constants.push_back(
            placed(place, {{"value", std::visit([](auto value) { return CCLuaValue(value); }, constant)}}));
    return CCLuaValueDict{{"functions", functions}, {"classes", classes}, {"constants", constants}};
}

} // namespace curtain::test
