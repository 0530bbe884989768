/*
 * Registers the clock, the application, the view and the device with a Lua module, so that scripts
 * can call them by name. One public function runs a private helper for each group, and every
 * helper adds its constants and types to the same module object. Singletons are reached through
 * static functions such as sharedApplication, and the object they return then takes the methods.
 * Nothing here keeps state of its own.
 */
#include "script/binder/module.h"
#include "stage/application.h"
#include "stage/device.h"
#include "stage/egl_view.h"
#include "stage/time.h"

namespace curtain {

namespace {

// Accepts the second argument that callers of gettimeofday usually pass and ignores it, since only
// the time is forwarded. The integer result goes back to the script unchanged.
int getTimeOfDay(cc_timeval* time, LuaUserData /*zone*/)
{
    return CCTime::gettimeofdayCurtain(time);
}

void bindTime(Module& lua)
{
    // A script needs its own cc_timeval to hand to the functions of CCTime, so this type has a
    // constructor without arguments and a destructor, unlike the others bound here.
    lua.type<cc_timeval>("cc_timeval")
        .constructor<>()
        .destructor()
        .field<&cc_timeval::tv_sec>("tv_sec")
        .field<&cc_timeval::tv_usec>("tv_usec");

    lua.type<CCTime>("CCTime")
        .function<&getTimeOfDay>("gettimeofdayCurtain", nullable<1>)
        .function<&CCTime::timersubCurtain>("timersubCurtain", nullable<1, 2>);
}

void bindApplication(Module& lua)
{
    // Scripts have no name for Dutch.
    lua.constant("kLanguageEnglish", kLanguageEnglish)
        .constant("kLanguageChinese", kLanguageChinese)
        .constant("kLanguageFrench", kLanguageFrench)
        .constant("kLanguageItalian", kLanguageItalian)
        .constant("kLanguageGerman", kLanguageGerman)
        .constant("kLanguageSpanish", kLanguageSpanish)
        .constant("kLanguageRussian", kLanguageRussian)
        .constant("kLanguageKorean", kLanguageKorean)
        .constant("kLanguageJapanese", kLanguageJapanese)
        .constant("kLanguageHungarian", kLanguageHungarian)
        .constant("kLanguagePortuguese", kLanguagePortuguese)
        .constant("kLanguageArabic", kLanguageArabic)
        .constant("kLanguageChineseTW", kLanguageChineseTW);

    // Registered on the module itself and not under CCApplication, so scripts compare the result
    // of getTargetPlatform with a plain name.
    lua.constant("kTargetWindows", kTargetWindows)
        .constant("kTargetLinux", kTargetLinux)
        .constant("kTargetMacOS", kTargetMacOS)
        .constant("kTargetAndroid", kTargetAndroid)
        .constant("kTargetIphone", kTargetIphone)
        .constant("kTargetIpad", kTargetIpad)
        .constant("kTargetBlackBerry", kTargetBlackBerry)
        .constant("kTargetNaCl", kTargetNaCl)
        .constant("kTargetEmscripten", kTargetEmscripten)
        .constant("kTargetTizen", kTargetTizen);

    using T = CCApplication;
    // No constructor is bound, so scripts get the application from sharedApplication, which needs
    // no instance, and call the methods on that. The compiler checks the member pointers but not
    // the strings, and changing a string breaks the scripts that use it.
    lua.type<T>("CCApplication")
        .function<&T::sharedApplication>("sharedApplication")
        .method<&T::setAnimationInterval>("setAnimationInterval")
        .method<&T::getCurrentLanguage>("getCurrentLanguage")
        .method<&T::getTargetPlatform>("getTargetPlatform")
        // Despite its name this only asks whether the platform is one of the phone's two.
        .method("isIOS64bit", [](T& application) {
            return application.getTargetPlatform() == kTargetIphone || application.getTargetPlatform() == kTargetIpad;
        });
}

void bindView(Module& lua)
{
    // These are the policies that go with setDesignResolutionSize.
    lua.constant("kResolutionExactFit", kResolutionExactFit)
        .constant("kResolutionNoBorder", kResolutionNoBorder)
        .constant("kResolutionShowAll", kResolutionShowAll)
        .constant("kResolutionFixedHeight", kResolutionFixedHeight)
        .constant("kResolutionFixedWidth", kResolutionFixedWidth)
        .constant("kResolutionUnKnown", kResolutionUnKnown);

    using T = CCEGLView;
    // Each member is passed as a template argument without a cast, which compiles only while its
    // name is not overloaded. An overloaded one would need a cast or a lambda, as in isIOS64bit.
    lua.type<T>("CCEGLView")
        .function<&T::sharedOpenGLView>("sharedOpenGLView")
        .method<&T::setIMEKeyboardState>("setIMEKeyboardState")
        .method<&T::getFrameSize>("getFrameSize")
        .method<&T::setFrameSize>("setFrameSize")
        .method<&T::getVisibleSize>("getVisibleSize")
        .method<&T::getVisibleOrigin>("getVisibleOrigin")
        .method<&T::setDesignResolutionSize>("setDesignResolutionSize")
        .method<&T::getDesignResolutionSize>("getDesignResolutionSize")
        .method<&T::setViewPortInPoints>("setViewPortInPoints")
        .method<&T::setScissorInPoints>("setScissorInPoints")
        .method<&T::isScissorEnabled>("isScissorEnabled")
        .method<&T::getScissorRect>("getScissorRect")
        .method<&T::getViewPortRect>("getViewPortRect")
        .method<&T::getScaleX>("getScaleX")
        .method<&T::getScaleY>("getScaleY");
}

} // namespace

// The helpers above have internal linkage, so a new group reaches scripts only once it is called
// from here.
void bindPlatformServices(Module& lua)
{
    lua.type<CCDevice>("CCDevice").function<&CCDevice::getDPI>("getDPI");
    bindTime(lua);
    bindApplication(lua);
    bindView(lua);
}

} // namespace curtain
