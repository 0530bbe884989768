/*
 * Carries calls from scripts to registered native methods, and calls back to script functions.
 * `callStaticMethod` has `perform` look up the class and selector, turn the Lua table into native
 * values and invoke the method; scripts receive true and the result, or false and a failure. A
 * function among the arguments travels as an id, which `retainHandlerFunction` assigns and
 * `pushHandlerFunction` resolves later. Registered classes live in a process-wide map, while
 * functions, ids and counts live in three tables of the Lua registry, and so end with their state.
 */
#include "script/host/bridge.h"

#include "base/log.h"
#include "base/utf8.h"
#include "script/host/lua_engine.h"

#include <algorithm>
#include <stdexcept>

namespace curtain {

namespace {

/// The second result of a call that failed.
enum class Failure { InvalidArguments = -1, NoClass = -2, NoSelector = -3, Exception = -4, NoMethod = -5 };

using Outcome = std::variant<CCLuaValue, Failure>;
using Methods = std::map<std::string, BridgeMethod::Invoker>;

constexpr const char* kFunctionIDs = "lua_bridge_function_id";
constexpr const char* kRetainCounts = "lua_bridge_function_id_retain";
/// The other way round, since a callback, one per server message, must not walk every function that is held.
constexpr const char* kFunctionsByID = "lua_bridge_function_by_id";

// One counter serves all states and is never reset, so an id from an earlier state is not given
// out again for another function. It is raised before use, so the first id is 1 and 0 stays free
// to mean no function.
int lastFunctionID = 0;

std::map<std::string, Methods>& registeredClasses()
{
    static std::map<std::string, Methods> classes;
    return classes;
}

std::string textAt(lua_State* L, int index)
{
    // A number is turned into a text where it stands, which would derail a walk over a table's keys.
    const LuaStackGuard guard(L);
    lua_pushvalue(L, index);
    std::size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    return {text, length};
}

/// Reads the argument table of one call. Throws for a value that native code cannot take.
class ArgumentReader {
public:
    explicit ArgumentReader(lua_State* state)
        : L(state)
    {
    }

    /// The value on top of the stack, which stays there.
    CCLuaValue read(int depth = 0)
    {
        spend(sizeof(CCLuaValue));
        switch (lua_type(L, -1)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, -1) != 0;
        case LUA_TNUMBER: {
            const double number = lua_tonumber(L, -1);
            // A number that survives the conversion unchanged is held as an int, any other as a
            // double: 3 becomes an int, while 2.5 stays a double.
            return saturate(number) == number ? CCLuaValue(saturate(number)) : CCLuaValue(number);
        }
        case LUA_TSTRING: {
            // A table cannot hold nil, so scripts spell it out.
            std::string text = readText(-1);
            return text == "__nil__" ? CCLuaValue::nil() : CCLuaValue(std::move(text));
        }
        case LUA_TFUNCTION:
            // Native code receives the id, a plain int, and not the function itself.
            return CCLuaObjcBridge::retainHandlerFunction(L, -1);
        case LUA_TTABLE:
            return readTable(depth + 1);
        default:
            throw std::invalid_argument(fmt::format("a {} cannot be an argument", luaL_typename(L, -1)));
        }
    }

private:
    static constexpr int kMaxDepth = 100;

    CCLuaValue readTable(int depth)
    {
        // The outermost table has depth 1, so 100 levels pass and the 101st throws; a table that
        // holds itself ends here too. Each level keeps its table and key on the Lua stack, hence
        // the request for more room.
        if (depth > kMaxDepth || !lua_checkstack(L, LUA_MINSTACK))
            throw std::invalid_argument("a table holds itself, or is nested too deeply");
        int count = 0;
        bool isList = true;
        // Counts the entries and looks for a key that is not a number. An empty table has none, so
        // it is read as an empty list. The pop removes the value and leaves the key, from which
        // `lua_next` continues.
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1), ++count)
            isList = isList && lua_type(L, -2) == LUA_TNUMBER;
        return isList ? CCLuaValue(readList(count, depth)) : CCLuaValue(readDictionary(depth));
    }

    /// Where the keys are not 1 to `count`, this meets a nil.
    CCLuaValueArray readList(int count, int depth)
    {
        CCLuaValueArray list;
        // With the keys 1, 2 and 4, `count` is 3, and the read at index 3 finds nil and throws.
        for (int index = 1; index <= count; ++index, lua_pop(L, 1)) {
            lua_rawgeti(L, -1, index);
            list.push_back(read(depth));
        }
        return list;
    }

    CCLuaValueDict readDictionary(int depth)
    {
        CCLuaValueDict dictionary;
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
            if (!lua_isstring(L, -2))
                throw std::invalid_argument(fmt::format("a {} cannot be a key", luaL_typename(L, -2)));
            // One key that is not a number makes the whole table a dictionary, and its number keys
            // become texts. If 1 and "1" are both present, `emplace` keeps the one that was met
            // first.
            dictionary.emplace(readText(-2), read(depth));
        }
        return dictionary;
    }

    std::string readText(int index)
    {
        std::string text = textAt(L, index);
        spend(text.size());
        return text;
    }

    /// A few tables that share their members can spell out to any size.
    void spend(std::size_t bytes)
    {
        // Compared before subtracting, since the unsigned budget would otherwise wrap round to a
        // huge one.
        if (bytes > m_bytesLeft)
            throw std::invalid_argument("the arguments are too large");
        m_bytesLeft -= bytes;
    }

    lua_State* L;
    // 16 << 20 is 16,777,216 bytes, shared by all nested values of one call, as each call makes
    // its own reader.
    std::size_t m_bytesLeft = 16 << 20;
};

/// A list is the arguments by position, and a keyed table is the only one. Nothing for a list of the wrong length.
std::optional<CCLuaValueArray> readArguments(lua_State* L, const std::string& methodName)
{
    if (!lua_istable(L, -1))
        return CCLuaValueArray();
    const CCLuaValue table = ArgumentReader(L).read();
    const auto* list = std::get_if<CCLuaValueArray>(&table.variant());
    if (!list)
        return CCLuaValueArray(1, table);

    // Scripts leave out the last colon, so "move:to" finds the selector "move:to:" and wants 1 + 1
    // = 2 arguments. The result is at least 1, so an empty table passed as the argument list is
    // refused.
    const std::size_t wanted = std::ranges::count(methodName, ':') + 1;
    if (list->size() == wanted)
        return *list;
    CCEngineLog("Arguments are too {} in {}~", list->size() > wanted ? "much" : "less", methodName);
    return std::nullopt;
}

Outcome perform(lua_State* L)
{
    if (lua_gettop(L) != 3 || !lua_isstring(L, 1) || !lua_isstring(L, 2))
        return Failure::InvalidArguments;
    const auto target = registeredClasses().find(textAt(L, 1));
    if (target == registeredClasses().end())
        return Failure::NoClass;
    const std::string name = textAt(L, 2);
    if (name.empty() || !isLegalUTF8String(name))
        return Failure::NoSelector;
    const auto method = target->second.find(lua_istable(L, 3) ? name + ':' : name);
    if (method == target->second.end())
        return Failure::NoMethod;

    // Covers the reading of the arguments as well as the method itself, so a standard exception
    // from either becomes a result and does not unwind through the interpreter.
    try {
        // A copy, since the method may register its class anew.
        const BridgeMethod::Invoker invoke = method->second;
        const std::optional<CCLuaValueArray> arguments = readArguments(L, name);
        // A list of the wrong length skips the call, and an invoker may itself answer nothing;
        // both end as `InvalidArguments`.
        if (std::optional<CCLuaValue> result = arguments ? invoke(*arguments) : std::nullopt)
            return std::move(*result);
        return Failure::InvalidArguments;
    } catch (const std::exception& failure) {
        CCEngineLog("EXCEPTION THROW: {}", failure.what());
        return Failure::Exception;
    }
}

int callStaticMethod(lua_State* L)
{
    const Outcome outcome = perform(L);
    lua_settop(L, 0);
    push(L, std::holds_alternative<CCLuaValue>(outcome));
    std::visit([L](const auto& second) { push(L, second); }, outcome);
    return 2;
}

/// Pushes the table, making it on first use.
int pushRegistryTable(lua_State* L, const char* name)
{
    luaL_findtable(L, LUA_REGISTRYINDEX, name, 0);
    // An absolute index, which still names this table after the caller has pushed more.
    return lua_gettop(L);
}

} // namespace

void CCLuaObjcBridge::registerClass(const std::string& name, std::initializer_list<BridgeMethod> methods)
{
    Methods& known = registeredClasses()[name];
    for (const BridgeMethod& method : methods)
        known[method.selector] = method.invoke;
}

CCLuaStack* CCLuaObjcBridge::sharedLuaStack()
{
    return CCLuaEngine::sharedEngine()->luaStack();
}

int CCLuaObjcBridge::retainHandlerFunction(lua_State* L, int index, int* retainCount)
{
    const LuaStackGuard guard(L);
    // Copied first, because a relative index such as -1 would mean something else once the
    // registry tables are pushed.
    lua_pushvalue(L, index);
    const int function = lua_gettop(L);

    const int ids = pushRegistryTable(L, kFunctionIDs);
    lua_pushvalue(L, function);
    lua_rawget(L, ids);
    const bool known = !lua_isnil(L, -1);
    const int id = known ? saturate(lua_tonumber(L, -1)) : ++lastFunctionID;
    // A new function is entered in both directions under the same id. The two tables must stay in
    // step, or a known id could not be resolved when it is called.
    if (!known) {
        lua_pushvalue(L, function);
        lua_pushinteger(L, id);
        lua_rawset(L, ids);
        pushRegistryTable(L, kFunctionsByID);
        lua_pushvalue(L, function);
        lua_rawseti(L, -2, id);
    }

    const int counts = pushRegistryTable(L, kRetainCounts);
    lua_rawgeti(L, counts, id);
    // For a new id the entry is nil, which reads as 0, so the first count is 1.
    const int count = saturate(lua_tonumber(L, -1) + 1);
    lua_pushinteger(L, count);
    lua_rawseti(L, counts, id);
    if (retainCount)
        *retainCount = count;
    return id;
}

int CCLuaObjcBridge::pushHandlerFunction(int functionID)
{
    const CCLuaStack* stack = CCLuaEngine::currentStack();
    if (!stack || !lua_checkstack(stack->luaState(), LUA_MINSTACK))
        return 0;

    lua_State* L = stack->luaState();
    pushRegistryTable(L, kFunctionsByID);
    lua_rawgeti(L, -1, functionID);
    // Takes out the table from below the entry, so that exactly one value is left: the function,
    // or a nil that is popped below.
    lua_remove(L, -2);
    if (lua_isfunction(L, -1))
        return -1;
    lua_pop(L, 1);
    return 0;
}

void CCLuaObjcBridge::callHandlerFunction(int functionID, const CCLuaValue& argument)
{
    if (pushHandlerFunction(functionID) == 0)
        return;
    CCLuaStack* stack = CCLuaEngine::currentStack();
    // The function is already on the stack and its argument must lie above it; the 1 is the number
    // of arguments.
    stack->pushCCLuaValue(argument);
    stack->executeFunction(1);
}

int countBridgeFunctions(lua_State* L)
{
    const LuaStackGuard guard(L);
    int count = 0;
    pushRegistryTable(L, kFunctionsByID);
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1))
        ++count;
    return count;
}

void luaopen_bridge(lua_State* L)
{
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, callStaticMethod);
    lua_setfield(L, -2, "callStaticMethod");
    lua_setglobal(L, "CCLuaObjcBridge");
}

} // namespace curtain
