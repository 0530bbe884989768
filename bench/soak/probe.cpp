// What the soak's script cannot see or do itself, as the bridge class "Soak".

#include "app/app_delegate.h"
#include "base/main_thread.h"
#include "base/object_count.h"
#include "gfx/gl.h"
#include "script/host/bridge.h"
#include "script/host/lua_engine.h"

#include <filesystem>
#include <fstream>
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

int residentKilobytes()
{
    int pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * (getpagesize() / 1024);
}

CCLuaValueDict measure()
{
    const auto descriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    lua_State* L = CCLuaEngine::currentStack()->luaState();
    return {{"objects", countObjects()},
            {"handlers", countScriptHandlers(L)},
            {"bridgeFunctions", countBridgeFunctions(L)},
            {"glNames", countGlNames()},
            {"descriptors", static_cast<int>(descriptors)},
            {"kilobytes", residentKilobytes()}};
}

const bool registered =
    (postToMainThread([] {
         CCLuaObjcBridge::registerClass("Soak", {{"measure", &measure}, {"reload", &AppDelegate::restartScripts}});
     }),
     true);

} // namespace
} // namespace curtain
