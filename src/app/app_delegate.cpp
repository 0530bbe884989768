#include "app/app_delegate.h"

#include "app/binding_openers.h"
#include "audio/simple_audio_engine.h"
#include "base/log.h"
#include "base/main_thread.h"
#include "base/notification_center.h"
#include "base/scheduler.h"
#include "base/settings.h"
#include "extras/dialogs/native.h"
#include "files/file_utils.h"
#include "scene/labels/stats_labels.h"
#include "script/host/lua_engine.h"
#include "stage/action_manager.h"
#include "stage/director.h"
#include "stage/egl_view.h"
#include "stage/scene.h"

#include <filesystem>

namespace curtain {

using curtain_audio::SimpleAudioEngine;

namespace {

constexpr int kTargetVersion = 4;

bool isRestartPending = false;

void setScriptKey(CCLuaStack& stack)
{
    stack.setXXTEAKeyAndSign(Settings::shared().text("script.key"), Settings::shared().text("script.sign"));
}

void installLuaEngine()
{
    CCLuaEngine* engine = CCLuaEngine::sharedEngine();
    CCScriptEngineHolder::sharedHolder()->setScriptEngine(engine);
    AppDelegate::setupLuaStack(*engine->luaStack());
}

void runMainScript()
{
    CCLuaStack& stack = *CCLuaEngine::sharedEngine()->luaStack();
    const std::filesystem::path path = CCFileUtils::sharedFileUtils()->fullPathForFilename(kMainScript);
    stack.addSearchPath(path.parent_path());
    stack.addSearchPath(path.parent_path().parent_path());
    // Set as a value, because a path pasted into a chunk could end its string and run as code.
    stack.pushString(path);
    lua_setglobal(stack.luaState(), "__LUA_STARTUP_FILE__");
    stack.executeScriptFile(path);
}

/// Each scene is cleaned up, also one that is covered: its actions and the touch dispatcher would keep it for ever.
void dropScenes(CCDirector& director)
{
    director.popToRootScene();
    const Ref<CCScene> root = director.getNextScene();
    director.removeAllScenes();
    if (root && !root->isCleanedUp())
        root->cleanup();
}

/// What would stay on the screen, or in the new scripts' way, with no script left to remove it. Downloads and HTTP
/// requests, which are per-frame updates, run to their end.
void clearAwayOldScripts()
{
    CCDirector& director = *CCDirector::sharedDirector();
    dropScenes(director);
    director.setNotificationNode(nullptr);
    director.getActionManager()->removeAllActions();
    director.getScheduler()->unscheduleAllWithMinPriority(1);
    CCNative::dismissAll();
    CCNotificationCenter::purgeNotificationCenter();
}

void restartWhenIdle()
{
    if (const CCLuaStack* stack = CCLuaEngine::currentStack(); stack && stack->isCalling())
        return postToMainThread(restartWhenIdle);
    isRestartPending = false;
    // Once while the old scripts run, so that their nodes hear themselves leave, and again once their state has closed,
    // for what they made meanwhile: as their nodes left, or in a finalizer at the close.
    clearAwayOldScripts();
    CCScriptEngineHolder::purgeSharedHolder();
    clearAwayOldScripts();
    AppDelegate::reloadLuaEngine();
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    runMainScript();
}

} // namespace

void AppDelegate::setupLuaStack(CCLuaStack& stack)
{
    CCEngineLog("TARGET_VERSION ---{}", kTargetVersion);
    setScriptKey(stack);
}

void AppDelegate::reloadLuaEngine()
{
    CCEngineLog("reload lua engine!!!");
    CCScriptEngineHolder::purgeSharedHolder();
    installLuaEngine();
}

void AppDelegate::restartScripts()
{
    if (!std::exchange(isRestartPending, true))
        postToMainThread(restartWhenIdle);
}

void AppDelegate::loadLuaZip(const std::string& path)
{
    if (!CCFileUtils::sharedFileUtils()->isFileExist(path))
        return CCEngineLog("loadLuaZip not exist:{}", path);
    CCLuaStack& stack = *CCLuaEngine::sharedEngine()->luaStack();
    setScriptKey(stack);
    stack.loadChunksFromZIP(path);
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
    installLuaEngine();
    runMainScript();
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
