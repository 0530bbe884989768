// What the soak's script cannot see or do itself, as the bridge class "Soak".

#include "app/app_delegate.h"
#include "base/main_thread.h"
#include "base/object_count.h"
#include "gfx/gl.h"
#include "script/host/bridge.h"
#include "script/host/lua_engine.h"

#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace curtain {
namespace {

/// The driver hands out small names, and uses freed ones again.
constexpr GLuint kHighestName = 200'000;

int countGlNames()
{
    int count = 0;
    for (GLuint name = 1; name <= kHighestName; ++name) {
        for (const auto exists : {glIsTexture, glIsBuffer, glIsFramebuffer, glIsRenderbuffer, glIsProgram, glIsShader})
            count += exists(name);
    }
    return count;
}

/// Only shown: the allocator's arenas keep and give back pages as they please, by several per cent from run to run.
int residentKilobytes()
{
    int pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * (getpagesize() / 1024);
}

/// What the C library has handed out and not had back, in its arenas and in blocks of their own, whatever the arenas
/// keep besides.
int heapKilobytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
}

/// What scripts can still reach, after a full collection.
int luaKilobytes(lua_State* L)
{
    lua_gc(L, LUA_GCCOLLECT, 0);
    return lua_gc(L, LUA_GCCOUNT, 0);
}

CCLuaValueDict measure()
{
    const auto descriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    lua_State* L = CCLuaEngine::currentStack()->luaState();
    const int lua = luaKilobytes(L);
    return {{"objects", countObjects()},
            {"handlers", countScriptHandlers(L)},
            {"bridgeFunctions", countBridgeFunctions(L)},
            {"glNames", countGlNames()},
            {"descriptors", static_cast<int>(descriptors)},
            {"heapKilobytes", heapKilobytes()},
            {"luaKilobytes", lua},
            {"residentKilobytes", residentKilobytes()}};
}

const bool registered =
    (postToMainThread([] {
         CCLuaObjcBridge::registerClass("Soak", {{"measure", &measure}, {"reload", &AppDelegate::restartScripts}});
     }),
     true);

} // namespace
} // namespace curtain
