#pragma once

#include "script/host/lua_value.h"

namespace curtain {

/// The one listener through which sharing, the head picture and dictation answer the scripts, and a few device facts.
class Utils {
public:
    /// Replaces the listener, whoever set it.
    static void setLuaHandler(int functionID);

    /// Calls the listener with the event, converted by `dictToLuaDict`.
    static void sendToLua(const CCLuaValueDict& event);
    /// The event {cmd, obj, obj2}. A payload that is nil is left out.
    static void sendToLua(const std::string& cmd, const CCLuaValue& obj, const CCLuaValue& obj2 = CCLuaValue::nil());

    /// Numbers become 32-bit integers, and booleans 1 and 0. Nil, and an array in an array, are left out.
    static CCLuaValueDict dictToLuaDict(const CCLuaValueDict& dictionary);
    /// The same, but leaves out every array.
    static CCLuaValueDict convertToLuaDict(const CCLuaValueDict& dictionary);

    /// The name of a distribution channel, or the id itself when that is not known.
    static std::string getAnyPatNameById(const std::string& id);

    static float getIOSVersion();
    /// The model, the system version, the language and the locale, with commas between them.
    static std::string getDeviceInfo();
};

} // namespace curtain
