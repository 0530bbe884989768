// The shell's own script classes. They are bound here because they reach up to the application.

#include "app/app_delegate.h"
#include "extras/updates/down_load.h"
#include "extras/updates/kv_updater.h"
#include "script/binder/module.h"
#include "script/host/lua_engine.h"

namespace curtain {

namespace {

// Scripts reach this as the five-argument create. With reload set, the new object is handed
// AppDelegate::restartScripts as its last argument; otherwise it gets a null callback.
DownLoad* createDownLoad(const std::string& url, const std::string& folder, bool unzip, bool reload,
                         ScriptHandler handler)
{
    // The handler came by value and is moved on, so this function keeps no hold on it.
    return makeAutoreleased<DownLoad>(url, folder, unzip, std::move(handler),
                                      reload ? &AppDelegate::restartScripts : nullptr);
}

} // namespace

// create is registered twice, with five arguments and with four. The last two entries sit under
// the DownLoad name but act on the application delegate and the shared script engine, not on a
// download.
void bindDownLoad(Module& lua)
{
    lua.type<DownLoad, CCNode>("DownLoad")
        .function<&createDownLoad>("create")
        .function("create",
                  [](const std::string& url, const std::string& folder, bool unzip, ScriptHandler handler) {
                      // The short form is the long one with reload false: create(url, folder,
                      // true, handler) asks for unzipping and never for a restart.
                      return createDownLoad(url, folder, unzip, false, std::move(handler));
                  })
        .function<&AppDelegate::loadLuaZip>("loadLuaZip")
        .function(
            "addLuaSearchPath", [](const std::string& path) { CCLuaEngine::sharedEngine()->addSearchPath(path); },
            nullable<1>, defaults(""));
}

void bindKVUpdater(Module& lua)
{
    using T = KVUpdater;
    // The strings are what scripts call, so they have to keep their exact spelling even if a C++
    // name changes. The overload cast picks the update that takes two strings.
    lua.type<T, CCNode>("KVUpdater")
        .function<&T::create>("create")
        .function<&T::getLocalFileLenth>("getLocalFileLenth")
        .function<&T::renameFile>("renameFile")
        .method<&T::registerScriptHandler>("registerScriptHandler")
        .method<&T::unregisterScriptHandler>("unregisterScriptHandler")
        .method<&T::setConnectionTimeout>("setConnectionTimeout")
        .method<overload<const std::string&, const std::string&>(&T::update)>("update")
        .method<&T::requestHeader>("requestHeader")
        .method<&T::uncompressZip>("uncompressZip")
        .method<&T::getResponseHeadersString>("getResponseHeadersString")
        .method<&T::getErrorCode>("getErrorCode")
        .method<&T::getResponseStatusCode>("getResponseStatusCode")
        .method<&T::getDownloadFileLenth>("getDownloadFileLenth");
}

/// The place for the bindings that a store's plug-in framework brings along. This build carries none.
void bindChannelPlugins(Module&) {}

} // namespace curtain
