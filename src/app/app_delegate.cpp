#include "app/app_delegate.h"

#include "app/binding_openers.h"
#include "audio/simple_audio_engine.h"
#include "base/log.h"
#include "base/notification_center.h"
#include "base/settings.h"
#include "files/file_utils.h"
#include "scene/labels/stats_labels.h"
#include "script/host/lua_engine.h"
#include "stage/director.h"
#include "stage/egl_view.h"

#include <filesystem>

namespace curtain {

using curtain_audio::SimpleAudioEngine;

namespace {

constexpr int kTargetVersion = 4;

void runMainScript(CCLuaStack& stack)
{
    const std::filesystem::path path = CCFileUtils::sharedFileUtils()->fullPathForFilename(kMainScript);
    stack.addSearchPath(path.parent_path());
    stack.addSearchPath(path.parent_path().parent_path());
    // Set as a value, because a path pasted into a chunk could end its string and run as code.
    stack.pushString(path);
    lua_setglobal(stack.luaState(), "__LUA_STARTUP_FILE__");
    stack.executeScriptFile(path);
}

} // namespace

void AppDelegate::setupLuaStack(CCLuaStack& stack)
{
    CCEngineLog("TARGET_VERSION ---{}", kTargetVersion);
    stack.setXXTEAKeyAndSign(Settings::shared().text("script.key"), Settings::shared().text("script.sign"));
}

bool AppDelegate::finishLaunching()
{
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    director->setProjection(kCCDirectorProjection2D);
    installStatsLabels();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 30);

    useAllBindings();
    CCLuaEngine* engine = CCLuaEngine::sharedEngine();
    CCScriptEngineHolder::sharedHolder()->setScriptEngine(engine);
    setupLuaStack(*engine->luaStack());
    runMainScript(*engine->luaStack());
    return true;
}

void AppDelegate::enterBackground()
{
    CCDirector::sharedDirector()->stopAnimation();
    CCDirector::sharedDirector()->pause();
    SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
    SimpleAudioEngine::sharedEngine()->pauseAllEffects();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("APP_ENTER_BACKGROUND");
}

void AppDelegate::enterForeground()
{
    CCDirector::sharedDirector()->startAnimation();
    CCDirector::sharedDirector()->resume();
    // The music stays paused until the scripts resume it.
    SimpleAudioEngine::sharedEngine()->resumeAllEffects();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("APP_ENTER_FOREGROUND");
}

} // namespace curtain
