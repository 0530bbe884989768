/*
 * Registers with Lua the log function and the notification centre, through which scripts observe
 * and post named events.
 */
#include "base/log.h"
#include "base/notification_center.h"
#include "script/binder/module.h"
#include "script/host/lua_log.h"

namespace curtain {

void bindNotifications(Module& lua)
{
    // The script name differs from the C++ name, so search for both.
    lua.function<&CCLuaLogPrint>("CCLuaLog");

    using T = CCNotificationCenter;
    // The last argument of postNotification may be left out and is then null. The methods that add
    // or remove observers accept nil as their first argument.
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
