// What scripts may ask of the application: its orientation, push notifications, the dictation watch and the post
// screen.

#include "app/bridge/push_notifications.h"
#include "app/bridge/utils.h"
#include "base/system_log.h"
#include "platform/notifications.h"
#include "platform/services/alert_service.h"
#include "platform/services/phone_services.h"
#include "platform/services/picture_service.h"
#include "platform/services/system_service.h"
#include "script/host/bridge.h"
#include "stage/director.h"
#include "stage/eagl_view.h"

#include <fmt/core.h>

namespace curtain {

using platform::phoneServices;

namespace {

// Without a view the call does nothing, and the orientation is not remembered for later.
void changeRootViewController(InterfaceOrientation orientation)
{
    if (EAGLView* view = EAGLView::sharedEGLView())
        view->setOrientation(orientation);
}

// One script function serves both push notifications and the messages sent through Utils.
// registerXG, in contrast, replaces only the push listener.
void registerLuaListener(int functionID)
{
    PushNotifications::shared().setListener(functionID);
    Utils::setLuaHandler(functionID);
    systemLog("registerLuaListener");
}

void registerXG(const BridgeDictionary& given)
{
    // The listener is in place before the account is registered, so that it can hear whatever the
    // registration brings.
    PushNotifications::shared().setListener(given.integer("listener"));
    PushNotifications::registerAccount(given.text("uuid"));
}

/// Starting the game again is up to the scripts.
void inputModeDidChange()
{
    // The notification tells of a change but not of the new mode, so the mode is asked for here,
    // and all but dictation are ignored.
    if (phoneServices().system->inputMode() != "dictation")
        return;
    systemLog("dictation------------------");
    CCDirector::sharedDirector()->stopAnimation();
    CCDirector::sharedDirector()->pause();
    // Sent after the stop, because a handler that started the game again any earlier would have
    // its work undone by the two calls above.
    Utils::sendToLua("ios_show_cancel_dictation", "", "");
}

void blockDictation()
{
    // Allocated once and never freed, so the observations last as long as the process and are not
    // torn down at exit.
    static auto* watches = new std::vector<platform::Observation>;
    watches->push_back(platform::observeNotification(platform::inputModeDidChangeNotification, inputModeDidChange));
}

void confirmPictures(int count, bool wantsOriginals)
{
    // Three pictures with originals wanted give "您选择了3张图片" and, on the next line, "是否原图：YES". Only
    // the count and the choice arrive here, not the pictures, and the empty handler means that
    // nothing follows the button.
    const std::string message = fmt::format("您选择了{}张图片\n是否原图：{}", count, wantsOriginals ? "YES" : "NO");
    phoneServices().alerts->show({"发送图片", message, {"确定"}}, {});
}

void openPostStateView()
{
    constexpr int kMaxPictures = 6;
    // Two steps: the post screen comes first, and its callback opens the picker for up to six
    // pictures, whose result goes to confirmPictures.
    phoneServices().pictures->showPostScreen(
        [] { phoneServices().pictures->pickSeveral(kMaxPictures, confirmPictures); });
}

} // namespace

// A name that ends in a colon has a handler with one argument, whose type differs by row: a
// number, a string or a dictionary. The two getUnion methods return fixed answers.
void registerAppControllerBridge()
{
    CCLuaObjcBridge::registerClass(
        "AppController",
        {
            {"changeRootViewControllerH", [] { changeRootViewController(InterfaceOrientation::LandscapeRight); }},
            {"changeRootViewControllerV", [] { changeRootViewController(InterfaceOrientation::Portrait); }},
            {"registerLuaListener:", &registerLuaListener},
            {"registerXG:", &registerXG},
            {"setXGPushTag:", [](const std::string& tag) { phoneServices().push->addTag(tag); }},
            {"delXGPushTag:", [](const std::string& tag) { phoneServices().push->removeTag(tag); }},
            {"registerPush", &PushNotifications::registerPush},
            {"registerPushForIOS8", &PushNotifications::registerPushForIOS8},
            {"blockDictation", &blockDictation},
            {"isAppExist:", [](const std::string& url) { return phoneServices().system->canOpenUrl(url); }},
            {"getUnionId", [] { return -207; }},
            {"getUnionName", [] { return "any"; }},
            {"openPostStateView", &openPostStateView},
        });
}

} // namespace curtain
