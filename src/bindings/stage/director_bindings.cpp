/*
 * Registers the director, the scheduler and the configuration with the script module. bindDirector
 * is the entry point: it adds the projection constants, then CCDirector, then runs the two
 * helpers. Scripts start from sharedDirector and reach the scheduler through its getScheduler,
 * while the configuration has its own shared accessor. None of the three types gets a constructor
 * here, so scripts work with the instances that the engine hands out.
 */
#include "base/scheduler.h"
#include "gfx/configuration.h"
#include "script/binder/module.h"
#include "stage/action_manager.h"
#include "stage/director.h"
#include "stage/egl_view.h"
#include "stage/scene.h"
#include "stage/touch_dispatcher.h"

namespace curtain {

namespace {

void bindScheduler(Module& lua)
{
    using T = CCScheduler;
    // The calls that stop, pause, resume or query a target accept nil, while
    // scheduleUpdateForTarget doesn't, since there is nothing to schedule without a target. If the
    // last argument of scheduleScriptFunc is left out, it is false.
    lua.type<T, CCObject>("CCScheduler")
        .method<&T::getTimeScale>("getTimeScale")
        .method<&T::setTimeScale>("setTimeScale")
        .method<&T::scheduleUpdateForTarget>("scheduleUpdateForTarget")
        .method<&T::unscheduleUpdateForTarget>("unscheduleUpdateForTarget", nullable<1>)
        .method<&T::unscheduleAllForTarget>("unscheduleAllForTarget", nullable<1>)
        .method<&T::unscheduleAll>("unscheduleAll")
        .method<&T::unscheduleAllWithMinPriority>("unscheduleAllWithMinPriority")
        .method<&T::scheduleScriptFunc>("scheduleScriptFunc", defaults(false))
        .method<&T::unscheduleScriptEntry>("unscheduleScriptEntry")
        .method<&T::pauseTarget>("pauseTarget", nullable<1>)
        .method<&T::resumeTarget>("resumeTarget", nullable<1>)
        .method<&T::isTargetPaused>("isTargetPaused", nullable<1>);
}

void bindConfiguration(Module& lua)
{
    using T = CCConfiguration;
    // The lookups by key differ in their fallback. getBool falls back to false and getNumber to 0
    // when no second argument is given, and getObject has no default at all. getCString needs both
    // marks: defaults covers a second argument that is left out, and nullable<2> covers one passed
    // as nil, so getCString(key) and getCString(key, nil) both end up with a null fallback.
    // setObject accepts nil for its value but not for its key.
    lua.type<T, CCObject>("CCConfiguration")
        .function<&T::sharedConfiguration>("sharedConfiguration")
        .method<&T::getMaxTextureSize>("getMaxTextureSize")
        .method<&T::getMaxModelviewStackDepth>("getMaxModelviewStackDepth")
        .method<&T::getMaxTextureUnits>("getMaxTextureUnits")
        .method<&T::supportsNPOT>("supportsNPOT")
        .method<&T::supportsPVRTC>("supportsPVRTC")
        .method<&T::supportsBGRA8888>("supportsBGRA8888")
        .method<&T::supportsDiscardFramebuffer>("supportsDiscardFramebuffer")
        .method<&T::supportsShareableVAO>("supportsShareableVAO")
        .method<&T::checkForGLExtension>("checkForGLExtension")
        .method<&T::getCString>("getCString", nullable<2>, defaults(nullptr))
        .method<&T::getBool>("getBool", defaults(false))
        .method<&T::getNumber>("getNumber", defaults(0))
        .method<&T::getObject>("getObject")
        .method<&T::setObject>("setObject", nullable<2>)
        .method<&T::dumpInfo>("dumpInfo")
        .method<&T::gatherGPUInfo>("gatherGPUInfo")
        .method<&T::loadConfigFile>("loadConfigFile");
}

} // namespace

void bindDirector(Module& lua)
{
    // The constants belong to the module rather than to the class, so scripts use them as plain
    // names, for example as the argument of setProjection.
    lua.constant("kCCDirectorProjection2D", kCCDirectorProjection2D)
        .constant("kCCDirectorProjection3D", kCCDirectorProjection3D)
        .constant("kCCDirectorProjectionCustom", kCCDirectorProjectionCustom)
        .constant("kCCDirectorProjectionDefault", kCCDirectorProjectionDefault);

    using T = CCDirector;
    // The word end is reserved in Lua, so a call such as director:end() wouldn't parse; that is
    // why the method has the script name endToLua. The notification node may be set to nil, but
    // runWithScene, pushScene and replaceScene carry no nullable mark, so a script is expected to
    // pass them a real scene. The getters for the scheduler, action manager and dispatchers return
    // objects whose own methods come with the bindings of their types.
    lua.type<T, CCObject>("CCDirector")
        .function<&T::sharedDirector>("sharedDirector")
        .method<&T::getRunningScene>("getRunningScene")
        .method<&T::runWithScene>("runWithScene")
        .method<&T::pushScene>("pushScene")
        .method<&T::popScene>("popScene")
        .method<&T::popToRootScene>("popToRootScene")
        .method<&T::popToSceneStackLevel>("popToSceneStackLevel")
        .method<&T::replaceScene>("replaceScene")
        .method<&T::end>("endToLua", native("end"))
        .method<&T::pause>("pause")
        .method<&T::resume>("resume")
        .method<&T::isPaused>("isPaused")
        .method<&T::stopAnimation>("stopAnimation")
        .method<&T::startAnimation>("startAnimation")
        .method<&T::getAnimationInterval>("getAnimationInterval")
        .method<&T::setAnimationInterval>("setAnimationInterval")
        .method<&T::getSecondsPerFrame>("getSecondsPerFrame")
        .method<&T::getTotalFrames>("getTotalFrames")
        .method<&T::getDeltaTime>("getDeltaTime")
        .method<&T::isNextDeltaTimeZero>("isNextDeltaTimeZero")
        .method<&T::setNextDeltaTimeZero>("setNextDeltaTimeZero")
        .method<&T::isDisplayStats>("isDisplayStats")
        .method<&T::setDisplayStats>("setDisplayStats")
        .method<&T::getProjection>("getProjection")
        .method<&T::setProjection>("setProjection")
        .method<&T::getWinSize>("getWinSize")
        .method<&T::getWinSizeInPixels>("getWinSizeInPixels")
        .method<&T::getVisibleSize>("getVisibleSize")
        .method<&T::getVisibleOrigin>("getVisibleOrigin")
        .method<&T::convertToGL>("convertToGL")
        .method<&T::convertToUI>("convertToUI")
        .method<&T::setGLDefaultValues>("setGLDefaultValues")
        .method<&T::setAlphaBlending>("setAlphaBlending")
        .method<&T::setDepthTest>("setDepthTest")
        .method<&T::setContentScaleFactor>("setContentScaleFactor")
        .method<&T::getContentScaleFactor>("getContentScaleFactor")
        .method<&T::getOpenGLView>("getOpenGLView")
        .method<&T::purgeCachedData>("purgeCachedData")
        .method<&T::getNotificationNode>("getNotificationNode")
        .method<&T::setNotificationNode>("setNotificationNode", nullable<1>)
        .method<&T::getScheduler>("getScheduler")
        .method<&T::getActionManager>("getActionManager")
        .method<&T::getTouchDispatcher>("getTouchDispatcher")
        .method<&T::getKeypadDispatcher>("getKeypadDispatcher")
        .method<&T::getAccelerometer>("getAccelerometer");

    // CCDirector hands out the scheduler, so its type is registered in the same step and
    // getScheduler gives scripts an object with usable methods.
    bindScheduler(lua);
    bindConfiguration(lua);
}

} // namespace curtain
