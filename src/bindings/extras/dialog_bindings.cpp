#include "extras/dialogs/native.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

void showAlert(ScriptHandler handler)
{
    CCNative::showAlert([handler](int button) {
        callScript(handler, CCLuaValueDict{{"action", "clicked"}, {"buttonIndex", button + 1}});
    });
}

} // namespace

void bindDialogs(Module& lua)
{
    lua.function<&CCMessageBox>("CCMessageBox", nullable<1, 2>);

    using T = CCNative;
    lua.type<T>("CCNative")
        .function<&T::showActivityIndicator>("showActivityIndicator")
        .function<&T::hideActivityIndicator>("hideActivityIndicator")
        .function<&T::createAlert>("createAlert", nullable<1, 2, 3>)
        .function<&T::addAlertButton>("addAlertButton", nullable<1>)
        .function<&showAlert>("showAlert")
        .function<&T::cancelAlert>("cancelAlert")
        .function<&T::getOpenUDID>("getOpenUDID")
        .function<&T::openURL>("openURL", nullable<1>)
        .function<&T::getDeviceName>("getDeviceName")
        // The phone has no such dialog either, and a desktop has nothing to shake.
        .function(
            "getInputText", [](const char*, const char*, const char*) { return ""; }, nullable<1, 2, 3>)
        .function("vibrate", [] {});
}

} // namespace curtain
