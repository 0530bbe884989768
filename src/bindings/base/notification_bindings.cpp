#include "base/log.h"
#include "base/notification_center.h"
#include "script/binder/module.h"
#include "script/host/lua_log.h"

namespace curtain {

namespace {

/// The call must return at once, and the desktop's own alert would stop the frames. So it goes to the log.
void CCMessageBox(std::string_view message, std::string_view title)
{
    CCEngineLog("[ALERT] {}: {}", title, message);
}

} // namespace

void bindNotifications(Module& lua)
{
    lua.function<&CCLuaLogPrint>("CCLuaLog").function<&CCMessageBox>("CCMessageBox", nullable<1, 2>);

    using T = CCNotificationCenter;
    lua.type<T, CCObject>("CCNotificationCenter")
        .function<&T::sharedNotificationCenter>("sharedNotificationCenter")
        .function<&T::purgeNotificationCenter>("purgeNotificationCenter")
        .method<&T::removeObserver>("removeObserver", nullable<1>)
        .method<&T::removeAllObservers>("removeAllObservers", nullable<1>)
        .method<&T::registerScriptObserver>("registerScriptObserver", nullable<1>)
        .method<&T::unregisterScriptObserver>("unregisterScriptObserver", nullable<1>)
        .method<&T::postNotification>("postNotification", defaults(nullptr));
}

} // namespace curtain
