#include "script/host/lua_log.h"

#include "base/log.h"
#include "platform/run_loop.h"

namespace curtain {

namespace {

constexpr std::size_t kMaxLogLength = 16384;

platform::Seconds printClock;
int errorCount = 0;

std::string_view describe(lua_State* L, int index)
{
    std::size_t length = 0;
    if (const char* text = lua_tolstring(L, index, &length))
        return {text, length};
    if (lua_isboolean(L, index))
        return lua_toboolean(L, index) ? "true" : "false";
    return lua_islightuserdata(L, index) ? "lightuserdata" : luaL_typename(L, index);
}

int print(lua_State* L)
{
    std::string text = fmt::format("[{:.4f}] ", (platform::monotonicTime() - printClock).count());
    for (int index = 1; index <= lua_gettop(L); ++index)
        text.append(index > 1 ? "  " : "").append(describe(L, index));
    CCLuaLogPrint(text);
    return 0;
}

} // namespace

void CCLuaLogPrint(std::string_view text)
{
    if (text.size() > kMaxLogLength)
        CCEngineLog("[WARNING] log too long, max size is {:.2f}KB, actual size is {:.2f}KB", kMaxLogLength / 1024.0,
                    static_cast<double>(text.size()) / 1024);
    printLine(fmt::format("Curtain: {}", text.substr(0, kMaxLogLength)));
}

void openPrint(lua_State* L)
{
    printClock = platform::monotonicTime();
    lua_register(L, "print", print);
}

void logScriptError(lua_State* L)
{
    // Having Lua turn a number into a text could run a finalizer, and nothing would catch its error here.
    if (lua_type(L, -1) == LUA_TNUMBER)
        CCEngineLog("[LUA ERROR] {:.14g}", lua_tonumber(L, -1));
    else
        CCEngineLog("[LUA ERROR] {}", describe(L, -1));
    countScriptError();
}

void countScriptError()
{
    ++errorCount;
}

int scriptErrorCount()
{
    return errorCount;
}

} // namespace curtain
