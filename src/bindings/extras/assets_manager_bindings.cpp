/*
 * Registers with Lua the manager that checks for and fetches updated assets. Scripts hold a small
 * record with a shared pointer to the manager, and the Forward templates pass each call on to it.
 * A manager made with new is kept alive by the Lua registry, while one made through the
 * constructor belongs to the collector. Events reach the script through one listener.
 */
#include "extras/updates/assets_manager.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

using T = AssetsManager;
using Text = const std::string&;

/// A record, so that the manager can belong to the collector.
struct LuaAssetsManager {
    // Both ways of making a record fill this pointer, and the forwarded calls use it without a
    // check.
    std::shared_ptr<T> manager;
};

template <auto Member>
struct Forward;

template <class Result, class... Args, Result (T::*Member)(Args...)>
struct Forward<Member> {
    // For members that may change the manager. The arguments are passed on unchanged.
    static Result call(LuaAssetsManager& self, Args... args) { return (*self.manager.*Member)(args...); }
};

template <class Result, Result (T::*Member)() const>
struct Forward<Member> {
    // A pointer to a const member is a type of its own, so the getters need this second version.
    static Result call(LuaAssetsManager& self) { return (*self.manager.*Member)(); }
};

LuaAssetsManager make(Text packageUrl, Text versionFileUrl, Text storagePath)
{
    return {std::make_shared<T>(packageUrl, versionFileUrl, storagePath)};
}

/// Scripts start an update with such a manager and keep no reference to it.
LuaResults makeUncollected(lua_State* L, Text packageUrl, Text versionFileUrl, Text storagePath)
{
    push(L, make(packageUrl, versionFileUrl, storagePath));
    // luaL_ref pops what it stores, so a copy is pushed for it and the original stays on top as
    // the one result. The registry entry stops the collector from taking the manager while an
    // update runs.
    lua_pushvalue(L, -1);
    luaL_ref(L, LUA_REGISTRYINDEX);
    return {1};
}

void registerScriptHandler(LuaAssetsManager& self, ScriptHandler handler)
{
    // The handler is copied into the listener, which outlives this call. Unregistering sets the
    // listener to null.
    self.manager->setListener([handler](Text event) { callScript(handler, event); });
}

} // namespace

void bindAssetsManager(Module& lua)
{
    // All three texts may be left out in both ways of making a manager. getVersion and
    // deleteVersion are static and ignore the record.
    lua.type<LuaAssetsManager>("AssetsManager")
        .function<&makeUncollected>("new", defaults("", "", ""))
        .constructorFrom([](Text package, Text version, Text storage) { return make(package, version, storage); },
                         defaults("", "", ""))
        .destructor()
        .method<&Forward<&T::checkUpdate>::call>("checkUpdate")
        .method<&Forward<&T::update>::call>("update")
        .method<&Forward<&T::getPackageUrl>::call>("getPackageUrl")
        .method<&Forward<&T::setPackageUrl>::call>("setPackageUrl")
        .method<&Forward<&T::getVersionFileUrl>::call>("getVersionFileUrl")
        .method<&Forward<&T::setVersionFileUrl>::call>("setVersionFileUrl")
        .method<&Forward<&T::getStoragePath>::call>("getStoragePath")
        .method<&Forward<&T::setStoragePath>::call>("setStoragePath")
        .method<&Forward<&T::setConnectionTimeout>::call>("setConnectionTimeout")
        .method<&Forward<&T::getConnectionTimeout>::call>("getConnectionTimeout")
        .method("getVersion", [](LuaAssetsManager&) { return T::getVersion(); })
        .method("deleteVersion", [](LuaAssetsManager&) { T::deleteVersion(); })
        .method<&registerScriptHandler>("registerScriptHandler")
        .method("unregisterScriptHandler", [](LuaAssetsManager& self) { self.manager->setListener(nullptr); });
}

} // namespace curtain
