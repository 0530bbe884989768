#include "extras/dialogs/native.h"

#include "base/digest.h"
#include "extras/dialogs/activity_indicator.h"
#include "files/user_default.h"
#include "platform/open_url.h"
#include "platform/reachability.h"

#include <algorithm>
#include <random>

namespace curtain {

namespace {

/// The scripts' alert, from its `createAlert` until it is released. Each has a number of its own, so that the end of a
/// listener releases the alert that was clicked, and none that was made meanwhile.
struct ScriptAlert {
    AlertTexts texts;
    unsigned number;
};

std::optional<ScriptAlert> alert;
unsigned alertsMade = 0;
Weak<Dialog> shownAlert;
Weak<Dialog> indicator;
std::vector<Weak<Dialog>> messageBoxes;

Dialog* shown(const Ref<Dialog>& dialog)
{
    dialog->show();
    return dialog;
}

void dismiss(Weak<Dialog>& dialog)
{
    if (const Ref<Dialog> held = std::exchange(dialog, nullptr).get())
        held->dismiss();
}

} // namespace

void CCNative::showActivityIndicator()
{
    if (!indicator)
        indicator = shown(makeRef<ActivityIndicator>());
}

void CCNative::hideActivityIndicator()
{
    dismiss(indicator);
}

void CCNative::createAlert(const std::string& title, const std::string& message, const char* cancelButtonTitle)
{
    if (alert)
        return;
    alert = {{title, message}, ++alertsMade};
    if (cancelButtonTitle)
        addAlertButton(cancelButtonTitle);
}

int CCNative::addAlertButton(const char* title)
{
    if (!alert)
        return 0;
    std::vector<std::string>& buttons = alert->texts.buttons;
    buttons.emplace_back(title ? title : "Button");
    return static_cast<int>(buttons.size()) - 1;
}

void CCNative::showAlert(AlertView::Listener listener)
{
    if (!alert)
        return;
    dismiss(shownAlert);
    shownAlert =
        shown(makeRef<AlertView>(alert->texts, [number = alert->number, listener = std::move(listener)](int button) {
            // The view has gone, but the alert is released only once the listener has returned, and only when the
            // listener has neither shown it again nor put another in its place.
            shownAlert = nullptr;
            listener(button);
            if (alert && alert->number == number && !shownAlert)
                alert.reset();
        }));
}

void CCNative::cancelAlert()
{
    alert.reset();
    dismiss(shownAlert);
}

void CCNative::dismissAll()
{
    alert.reset();
    dismiss(shownAlert);
    dismiss(indicator);
    for (Weak<Dialog>& box : std::exchange(messageBoxes, {}))
        dismiss(box);
}

std::string CCNative::getOpenUDID()
{
    constexpr const char* kKey = "OpenUDID";
    CCUserDefault& defaults = *CCUserDefault::sharedUserDefault();
    if (defaults.getStringForKey(kKey).empty()) {
        Bytes bytes(20);
        std::random_device source;
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(source()); });
        defaults.setStringForKey(kKey, toHex(bytes));
        defaults.flush();
    }
    return defaults.getStringForKey(kKey);
}

std::string CCNative::getDeviceName()
{
    return platform::hostName();
}

void CCNative::openURL(const std::string& url)
{
    platform::openUrl(url);
}

void CCMessageBox(const std::string& message, const std::string& title)
{
    std::erase_if(messageBoxes, [](const Weak<Dialog>& box) { return !box; });
    messageBoxes.emplace_back(shown(makeRef<AlertView>(AlertTexts{title, message, {"OK"}}, nullptr)));
}

} // namespace curtain
