/*
 * Ties the one application object to the display link and answers questions about version,
 * language and device from the settings. Construction registers the object and makes the shared
 * `CCDirectorCaller` the director's frame driver; `run` then starts that caller, and destruction
 * undoes both.
 */
#include "stage/application.h"

#include "base/settings.h"
#include "stage/device.h"
#include "stage/director_caller.h"

namespace curtain {

namespace {

CCApplication* application = nullptr;

/// Takes the next component off a locale identifier such as "zh-Hant-TW" or "pt_BR".
std::string_view takeComponent(std::string_view& identifier)
{
    const std::string_view component = identifier.substr(0, identifier.find_first_of("-_.@"));
    // "zh-Hant-TW" yields "zh" and leaves "Hant-TW". The last component has no separator after it,
    // so the minimum keeps the cut within the text and leaves it empty.
    identifier.remove_prefix(std::min(component.size() + 1, identifier.size()));
    return component;
}

ccLanguageType languageOf(std::string_view identifier)
{
    constexpr std::pair<std::string_view, ccLanguageType> kLanguages[] = {
        {"zh", kLanguageChinese},  {"fr", kLanguageFrench},    {"it", kLanguageItalian},    {"de", kLanguageGerman},
        {"es", kLanguageSpanish},  {"nl", kLanguageDutch},     {"ru", kLanguageRussian},    {"ko", kLanguageKorean},
        {"ja", kLanguageJapanese}, {"hu", kLanguageHungarian}, {"pt", kLanguagePortuguese}, {"ar", kLanguageArabic},
    };
    const std::string_view code = takeComponent(identifier);
    // The second component is taken only after "zh". "zh-Hans-CN" fails the comparison and gets
    // plain Chinese from the table.
    if (code == "zh" && takeComponent(identifier) == "Hant")
        return kLanguageChineseTW;
    for (const auto& [known, language] : kLanguages) {
        if (known == code)
            return language;
    }
    return kLanguageEnglish;
}

} // namespace

CCApplication* CCApplication::sharedApplication()
{
    return application;
}

std::string CCApplication::getAppVersion()
{
    return Settings::shared().text("app.version");
}

CCApplication::CCApplication()
{
    application = this;
    CCDirector::setFrameDriver(&CCDirectorCaller::sharedDirectorCaller());
}

CCApplication::~CCApplication()
{
    // The director holds a bare pointer to the caller, so it must forget it before the caller is
    // destroyed.
    CCDirector::setFrameDriver(nullptr);
    CCDirectorCaller::destroy();
    application = nullptr;
}

int CCApplication::run()
{
    // When launching fails, the display link is not started here, yet the result is still 0.
    if (finishLaunching())
        CCDirectorCaller::sharedDirectorCaller().startMainLoop();
    return 0;
}

void CCApplication::setAnimationInterval(double seconds)
{
    CCDirectorCaller::sharedDirectorCaller().setAnimationInterval(seconds);
}

ccLanguageType CCApplication::getCurrentLanguage() const
{
    return languageOf(Settings::shared().text("device.language"));
}

TargetPlatform CCApplication::getTargetPlatform() const
{
    return CCDevice::isTablet() ? kTargetIpad : kTargetIphone;
}

} // namespace curtain
