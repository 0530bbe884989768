/*
 * Holds the script listener that several bridges answer through, and reduces values to the kinds
 * the scripts are given. Whatever is sent passes through dictToLuaDict on its way, so callers may
 * put nil, booleans or doubles into an event. The conversion is a recursion of three functions for
 * elements, arrays and dictionaries, steered by whether arrays are kept. The remaining functions
 * answer questions about the device and the distribution channel, and the end of the code
 * registers them all for the scripts.
 */
#include "app/bridge/utils.h"

#include "base/saturate.h"
#include "base/settings.h"
#include "base/system_log.h"
#include "platform/window.h"
#include "script/host/bridge.h"
#include "stage/device.h"

#include <fmt/core.h>

#include <charconv>

namespace curtain {

namespace {

enum class Arrays { Kept, LeftOut };

// One for the whole process: a new listener also gets the answers to requests made under the old
// one.
int listener = 0;

CCLuaValueDict convertDictionary(const CCLuaValueDict& dictionary, Arrays arrays);

/// Nothing for an array.
std::optional<CCLuaValue> convertElement(const CCLuaValue& value, Arrays arrays)
{
    const CCLuaValue::Variant& held = value.variant();
    // These two kinds pass unchanged.
    if (std::holds_alternative<int>(held) || std::holds_alternative<std::string>(held))
        return value;
    // Saturating keeps a number that is too large at the limit: 1e12 becomes 2147483647.
    if (const auto* real = std::get_if<double>(&held))
        return saturate(*real);
    if (const auto* flag = std::get_if<bool>(&held))
        return int{*flag};
    if (const auto* dictionary = std::get_if<CCLuaValueDict>(&held))
        return convertDictionary(*dictionary, arrays);
    // Reached by nil and by arrays. The callers take it as a sign to leave the value out.
    return std::nullopt;
}

CCLuaValueArray convertArray(const CCLuaValueArray& array)
{
    CCLuaValueArray result;
    // A skipped element lets the later ones move up: [1, nil, 2] becomes [1, 2]. Only reached when
    // arrays are kept, so dictionaries in the array keep theirs too.
    for (const CCLuaValue& element : array) {
        if (auto converted = convertElement(element, Arrays::Kept))
            result.push_back(std::move(*converted));
    }
    return result;
}

CCLuaValueDict convertDictionary(const CCLuaValueDict& dictionary, Arrays arrays)
{
    CCLuaValueDict result;
    for (const auto& [key, value] : dictionary) {
        // Arrays need their own branch, since convertElement refuses them. {a = true, b = [1,
        // [2]], c = nil} becomes {a = 1, b = [1]} with arrays kept, and {a = 1} with them left
        // out.
        if (const auto* array = std::get_if<CCLuaValueArray>(&value.variant()); array && arrays == Arrays::Kept)
            result[key] = convertArray(*array);
        else if (auto converted = convertElement(value, arrays))
            result[key] = std::move(*converted);
    }
    return result;
}

} // namespace

void Utils::setLuaHandler(int functionID)
{
    listener = functionID;
}

void Utils::sendToLua(const CCLuaValueDict& event)
{
    CCLuaObjcBridge::callHandlerFunction(listener, dictToLuaDict(event));
}

void Utils::sendToLua(const std::string& cmd, const CCLuaValue& obj, const CCLuaValue& obj2)
{
    // A nil payload can be put in without a check, as the conversion drops its key.
    sendToLua({{"cmd", cmd}, {"obj", obj}, {"obj2", obj2}});
}

CCLuaValueDict Utils::dictToLuaDict(const CCLuaValueDict& dictionary)
{
    return convertDictionary(dictionary, Arrays::Kept);
}

CCLuaValueDict Utils::convertToLuaDict(const CCLuaValueDict& dictionary)
{
    return convertDictionary(dictionary, Arrays::LeftOut);
}

std::string Utils::getAnyPatNameById(const std::string& id)
{
    constexpr std::pair<const char*, const char*> kChannels[] = {
        {"999999", "test"}, {"500002", "tongbutui"}, {"500003", "pp"},     {"500014", "dangle"},
        {"500020", "i4"},   {"500015", "kuaiyong"},  {"111221", "iaaple"}, {"500030", "xy"},
    };
    // Compares the ids as text, so only an exact match counts: "500020" gives "i4", while
    // "0500020" comes back as it is.
    for (const auto& [channelID, name] : kChannels) {
        if (id == channelID)
            return name;
    }
    return id;
}

float Utils::getIOSVersion()
{
    const std::string text = Settings::shared().text("device.systemVersion");
    float version = 0;
    // Parsing stops at the second dot, so "10.3.3" gives 10.3. Text that doesn't start with a
    // number leaves the version at 0. The result of the parsing doesn't depend on the locale.
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

std::string Utils::getDeviceInfo()
{
    systemLog("finally");
    const Settings& settings = Settings::shared();
    // The order of the fields is part of the format, as they carry no names.
    return fmt::format("{},{},{},{}", CCDevice::isTablet() ? "iPad" : "iPhone", settings.text("device.systemVersion"),
                       settings.text("device.language"), settings.text("device.locale"));
}

void registerUtilsBridge()
{
    using Given = const BridgeDictionary&;
    // In these names each colon stands for one argument. The lambdas around sendToLua pick one of
    // its overloads, and the others unwrap the given table into the dictionary that the method
    // takes. "launchInit" does nothing, but calling it stays possible.
    CCLuaObjcBridge::registerClass(
        "Utils",
        {
            {"setLuaHandler:", &Utils::setLuaHandler},
            {"sendToLua:", [](Given event) { Utils::sendToLua(event.entries()); }},
            {"sendToLua:obj1:obj2:",
             [](const std::string& cmd, const CCLuaValue& obj, const CCLuaValue& obj2) {
                 Utils::sendToLua(cmd, obj, obj2);
             }},
            {"dictToLuaDict:", [](Given given) { return Utils::dictToLuaDict(given.entries()); }},
            {"convertToLuaDict:", [](Given given) { return Utils::convertToLuaDict(given.entries()); }},
            {"getAnyPatNameById:", &Utils::getAnyPatNameById},
            {"copyToPasteboard:", &platform::setClipboardText},
            {"getIOSVersion", &Utils::getIOSVersion},
            {"getDeviceInfo", &Utils::getDeviceInfo},
            {"launchInit", [] {}},
        });
}

} // namespace curtain
