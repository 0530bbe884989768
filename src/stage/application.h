#pragma once

#include <string>

namespace curtain {

enum ccLanguageType {
    kLanguageEnglish,
    kLanguageChinese,
    kLanguageFrench,
    kLanguageItalian,
    kLanguageGerman,
    kLanguageSpanish,
    kLanguageDutch,
    kLanguageRussian,
    kLanguageKorean,
    kLanguageJapanese,
    kLanguageHungarian,
    kLanguagePortuguese,
    kLanguageArabic,
    kLanguageChineseTW,
};

enum TargetPlatform {
    kTargetWindows,
    kTargetLinux,
    kTargetMacOS,
    kTargetAndroid,
    kTargetIphone,
    kTargetIpad,
    kTargetBlackBerry,
    kTargetNaCl,
    kTargetEmscripten,
    kTargetTizen,
};

/// The one application of the process, from its construction to its destruction. The game's delegate derives from it.
/// For that time the display link drives the director.
class CCApplication {
public:
    /// Null while there is none.
    static CCApplication* sharedApplication();

    static std::string getAppVersion();

    CCApplication();
    virtual ~CCApplication();
    CCApplication(const CCApplication&) = delete;
    CCApplication& operator=(const CCApplication&) = delete;

    virtual bool finishLaunching() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

    /// Finishes launching and, if that went well, starts the display link. Returns 0 at once: it turns no loop.
    int run();

    /// Paces the display link, and starts it if need be.
    void setAnimationInterval(double seconds);

    /// From the setting "device.language". English for a language that has no code.
    ccLanguageType getCurrentLanguage() const;

    /// Always one of the phone's two, because scripts choose their bridge by it.
    TargetPlatform getTargetPlatform() const;
};

} // namespace curtain
