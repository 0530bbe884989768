#include "script/host/lua_stack.h"

#include "base/array.h"
#include "base/boxed.h"
#include "base/settings.h"
#include "base/shutdown.h"
#include "files/file_utils.h"
#include "files/script_cipher.h"
#include "script/binder/catalog.h"
#include "script/binder/module.h"
#include "script/host/bridge.h"
#include "script/host/chunk_loader.h"
#include "script/host/lua_log.h"
#include "script/host/module_loader.h"
#include "script/modules/pb.h"
#include "script/modules/preloads.h"
#include "script/modules/snapshot.h"

#include <lualib.h>

#include <utility>

namespace curtain {

namespace {

std::span<const BindingOpener> bindingOpeners;

int exitFromScript(lua_State* L)
{
    exitProcess(saturate(luaL_optnumber(L, 1, 0)));
}

/// Scripts must behave the same whatever Lua installation and environment the host has.
void openStandardLibraries(lua_State* L)
{
    const LuaStackGuard guard(L);
    luaL_openlibs(L);
    lua_getglobal(L, "package");
    lua_pushliteral(L, "./?.lua");
    lua_setfield(L, -2, "path");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "cpath");
    lua_getglobal(L, "os");
    lua_pushcfunction(L, exitFromScript);
    lua_setfield(L, -2, "exit");
}

struct PushRequest {
    int count;
    const std::function<void(lua_State*)>& pusher;
};

/// Not an argument of `pushRequested`: the debug library lets scripts get at that function, and call it with anything.
const PushRequest* pendingPush = nullptr;

int pushRequested(lua_State* L)
{
    const PushRequest* request = std::exchange(pendingPush, nullptr);
    if (!request)
        return 0;
    luaL_checkstack(L, request->count + LUA_MINSTACK, "no room for the arguments");
    request->pusher(L);
    return request->count;
}

int integerResult(lua_State* L, int index)
{
    if (lua_isboolean(L, index))
        return lua_toboolean(L, index);
    return lua_type(L, index) == LUA_TNUMBER ? saturate(lua_tonumber(L, index)) : 0;
}

Ref<CCObject> boxResult(lua_State* L, int index)
{
    std::size_t length = 0;
    switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
        return makeRef<CCBool>(lua_toboolean(L, index));
    case LUA_TNUMBER:
        return makeRef<CCDouble>(lua_tonumber(L, index));
    case LUA_TSTRING: {
        const char* text = lua_tolstring(L, index, &length);
        return makeRef<CCString>(std::string(text, length));
    }
    default:
        const binder::Box* box = binder::toBox(L, index);
        return box && box->kind == binder::Box::Kind::Object ? static_cast<CCObject*>(box->pointer) : nullptr;
    }
}

} // namespace

void CCLuaStack::setBindingOpeners(std::span<const BindingOpener> openers)
{
    bindingOpeners = openers;
}

CCLuaStack* CCLuaStack::create()
{
    return createWith(&CCLuaStack::init);
}

CCLuaStack::CCLuaStack()
    : m_catalog(std::make_unique<binder::Catalog>())
{
}

CCLuaStack::~CCLuaStack()
{
    if (!m_state)
        return;
    binder::closeBoxTables(m_state);
    lua_close(m_state);
}

bool CCLuaStack::init()
{
    lua_State* L = m_state = luaL_newstate();
    lua_gc(L, LUA_GCSTOP, 0); // Nearly all that the opening makes is kept.
    lua_pushliteral(L, "__G__TRACKBACK__");
    m_tracebackName = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pushcfunction(L, pushRequested);
    m_pusherEntry = luaL_ref(L, LUA_REGISTRYINDEX);
    openStandardLibraries(L);
    toluafix_init_registry(L);
    binder::openBinder(L);

    Module globals(L, *m_catalog);
    for (const BindingOpener open : bindingOpeners)
        open(globals);
    binder::closeBinder(L);

    luaopen_bridge(L);
    openPrint(L);
    lua_register(L, "CCLuaLoadChunksFromZIP", CCLuaLoadChunksFromZIP);
    luaopen_snapshot(L);
    luaopen_preloads(L);
    luaopen_pb(L);
    addLuaLoader(searchEngineModule);
    clean();
    lua_gc(L, LUA_GCRESTART, 0);
    return true;
}

void CCLuaStack::connectDebugger(int type, const std::string& host, int port, const std::string& key,
                                 const std::string& workDirectory)
{
    if (type != 1)
        return;
    pushString(kDisableEngineLoader);
    pushString(host.empty() ? "127.0.0.1" : host);
    pushInt(port > 0 ? port : 10000);
    pushString(key.empty() ? Settings::shared().text("script.debuggerKey") : key);
    pushString(workDirectory);
    executeChunk("local switch, host, port, key, folder = ...\n"
                 "rawset(_G, switch, true)\n"
                 "require('ldt_debugger')(host, port, key, nil, nil, folder)",
                 "connectDebugger", 5);
}

void CCLuaStack::addSearchPath(const std::string& folder)
{
    pushString(folder);
    executeChunk("package.path = package.path .. ';' .. (...) .. '/?.lua'", "addSearchPath", 1);
}

void CCLuaStack::addLuaLoader(lua_CFunction loader)
{
    if (!loader)
        return;
    pushProtected(1, [&](lua_State* L) { lua_pushcfunction(L, loader); });
    executeChunk("table.insert(package.loaders, 2, (...))", "addLuaLoader", 1);
}

bool CCLuaStack::loadChunksFromZIP(const std::string& path)
{
    pushProtected(1, [](lua_State* L) { lua_pushcfunction(L, CCLuaLoadChunksFromZIP); });
    pushString(path);
    return executeFunction(1) != 0;
}

void CCLuaStack::setXXTEAKeyAndSign(std::string_view key, std::string_view sign)
{
    setScriptKeyAndSign(key, sign);
}

void CCLuaStack::removeScriptObjectByCCObject(CCObject* object)
{
    binder::toluafix_remove_object(m_state, object);
}

void CCLuaStack::removeScriptHandler(int handler)
{
    toluafix_release_function_refid(m_state, handler);
}

int CCLuaStack::reallocateScriptHandler(int handler)
{
    const LuaStackGuard guard(m_state);
    return pushFunctionByHandler(handler) ? toluafix_store_function_refid(m_state, -1) : -1;
}

void CCLuaStack::pushProtected(int count, const std::function<void(lua_State*)>& pusher)
{
    lua_State* L = m_state;
    lua_checkstack(L, count + LUA_MINSTACK);
    const PushRequest request{count, pusher};
    pendingPush = &request;
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_pusherEntry);
    const bool pushed = protectedCall(0, count);
    pendingPush = nullptr;
    if (pushed)
        return;

    // The error has been reported. The call that the values are meant for is not to blame, and still takes place.
    lua_gc(L, LUA_GCSTOP, 0);
    pusher(L);
    lua_gc(L, LUA_GCRESTART, 0);
}

bool CCLuaStack::pushFunctionByHandler(int handler)
{
    toluafix_push_function_by_refid(m_state, handler);
    if (lua_isfunction(m_state, -1))
        return true;
    lua_pop(m_state, 1);
    return false;
}

int CCLuaStack::executeString(const std::string& code)
{
    return executeChunk(code, "");
}

int CCLuaStack::executeScriptFile(const std::string& fileName)
{
    CCFileUtils& files = *CCFileUtils::sharedFileUtils();
    const std::string path = files.fullPathForFilename(fileName);
    const std::optional<Bytes> chunk = files.getFileData(path);
    return chunk ? executeChunk(asText(*chunk), path) : 0;
}

int CCLuaStack::executeGlobalFunction(const std::string& name, int argumentCount)
{
    pushString(name);
    lookUpGlobal(m_state);
    lua_insert(m_state, -argumentCount - 1);
    return executeFunction(argumentCount);
}

int CCLuaStack::executeFunctionByHandler(int handler, int argumentCount)
{
    toluafix_push_function_by_refid(m_state, handler);
    lua_insert(m_state, -argumentCount - 1);
    return executeFunction(argumentCount);
}

int CCLuaStack::executeFunction(int argumentCount)
{
    if (!protectedCall(argumentCount, 1))
        return 0;
    const int result = integerResult(m_state, -1);
    lua_pop(m_state, 1);
    return result;
}

int CCLuaStack::executeFunctionReturnArray(int handler, int argumentCount, int resultCount, CCArray* results)
{
    if (!results || !pushFunctionByHandler(handler)) {
        lua_pop(m_state, argumentCount);
        return results ? 1 : 0;
    }
    lua_insert(m_state, -argumentCount - 1);
    if (!protectedCall(argumentCount, resultCount))
        return 0;
    for (int left = resultCount; left > 0; --left, lua_pop(m_state, 1)) {
        if (const Ref<CCObject> result = boxResult(m_state, -1))
            results->addObject(result);
    }
    return 1;
}

bool CCLuaStack::handleAssert(const std::string& message)
{
    if (isCalling())
        luaL_error(m_state, "ASSERT FAILED ON LUA EXECUTE: %s", message.empty() ? "unknown" : message.c_str());
    return false;
}

int CCLuaStack::executeChunk(std::string_view chunk, const std::string& chunkName, int argumentCount)
{
    if (luaLoadBuffer(m_state, toBytes(chunk), chunkName) != 0)
        logScriptError(m_state);
    lua_insert(m_state, -argumentCount - 1);
    return executeFunction(argumentCount);
}

bool CCLuaStack::protectedCall(int argumentCount, int resultCount)
{
    lua_State* L = m_state;
    const int base = lua_gettop(L) - argumentCount;
    if (!lua_isfunction(L, base) || !lua_checkstack(L, resultCount + 2)) {
        lua_settop(L, base - 1);
        return false;
    }

    lua_rawgeti(L, LUA_REGISTRYINDEX, m_tracebackName);
    lookUpGlobal(L);
    const bool scriptsReport = lua_isfunction(L, -1);
    lua_insert(L, base);
    ++m_callDepth;
    const int status = lua_pcall(L, argumentCount, resultCount, scriptsReport ? base : 0);
    --m_callDepth;
    lua_remove(L, base);
    if (status == 0)
        return true;

    if (scriptsReport && status == LUA_ERRRUN)
        countScriptError();
    else
        logScriptError(L);
    lua_settop(L, base - 1);
    return false;
}

} // namespace curtain
