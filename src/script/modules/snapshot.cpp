/*
 * Gives scripts the global `CCLuaStackSnapshot`, which maps the address of each listed object to a
 * text: a heading, then a line for each referrer. The constructor does the whole walk, breadth
 * first from the registry: `walk` marks what the current object leads to, and `mark` records the
 * reference and queues an object met for the first time. They share the queue and the current
 * object at fixed stack indexes, so helpers must leave those two slots alone.
 */
#include "script/modules/snapshot.h"

#include "script/modules/module_tools.h"

#include <fmt/core.h>

#include <unordered_map>

namespace curtain {

namespace {

constexpr std::size_t kMaxLocalDescription = 127;

/// One walk over everything that the registry leads to. Objects wait their turn in a Lua table rather than on the
/// native stack, so a chain may be of any length.
class Snapshot {
public:
    explicit Snapshot(lua_State* state)
        : L(state)
    {
        // Drops the arguments, so that the queue lands at kQueue. The registry is marked before
        // there is a current object, so its referrer is the null address.
        lua_settop(L, 0);
        lua_newtable(L);
        lua_pushvalue(L, LUA_REGISTRYINDEX);
        mark("[registry]");
        // `mark` adds to the map and the queue together, so the map's size is the queue's length,
        // and the loop ends when nothing new turns up.
        for (int next = 1; next <= std::ssize(m_objects); ++next) {
            lua_rawgeti(L, kQueue, next);
            m_current = lua_topointer(L, kCurrent);
            m_objects.at(m_current).heading = walk();
            // Also drops what the walk left on the stack, such as the `__mode` string.
            lua_settop(L, kQueue);
        }
    }

    void pushResult() const
    {
        lua_createtable(L, 0, static_cast<int>(m_objects.size()));
        for (const auto& [address, object] : m_objects) {
            if (!object.heading)
                continue;
            std::string text = *object.heading + '\n';
            for (const auto& [referrer, description] : object.referrers)
                text += fmt::format("{} : {}\n", referrer, description);
            // A light user datum holds only the address, so the result keeps none of the objects
            // alive.
            lua_pushlightuserdata(L, const_cast<void*>(address));
            push(L, text);
            lua_rawset(L, -3);
        }
    }

private:
    // Stack indexes.
    static constexpr int kQueue = 1;
    static constexpr int kCurrent = 2;

    /// The first line of an object's text, or nothing for one that is not listed.
    using Heading = std::optional<std::string>;

    struct Object {
        Heading heading;
        // One line per referrer: when two fields of the same table hold the object, the one met
        // last gives the description.
        std::map<const void*, std::string> referrers;
    };

    // Strings, numbers and booleans have no pointer here, and so are left out.
    bool isObject(int index) const { return lua_topointer(L, index) && !lua_islightuserdata(L, index); }

    /// Pops a value that the current object refers to.
    void mark(std::string description)
    {
        if (!isObject(-1))
            return lua_pop(L, 1);
        const auto [entry, isNew] = m_objects.try_emplace(lua_topointer(L, -1));
        entry->second.referrers[m_current] = std::move(description);
        // The queue holds on to the object, so that its address cannot pass to another one during
        // the walk.
        if (isNew)
            lua_rawseti(L, kQueue, static_cast<int>(m_objects.size()));
        else
            lua_pop(L, 1);
    }

    Heading walk()
    {
        switch (lua_type(L, kCurrent)) {
        case LUA_TTABLE:
            return walkTable();
        case LUA_TUSERDATA:
            return walkUserData();
        case LUA_TFUNCTION:
            return walkFunction();
        default:
            return walkThread();
        }
    }

    std::string describeKey(int index) const
    {
        // The type is checked first, because turning a number key into a string in place would
        // confuse `lua_next`.
        switch (lua_type(L, index)) {
        case LUA_TSTRING:
            return std::string(checkText(L, index));
        case LUA_TNUMBER:
            return fmt::format("[{:g}]", lua_tonumber(L, index));
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) ? "[true]" : "[false]";
        default:
            return fmt::format("[{}:{}]", luaL_typename(L, index), lua_topointer(L, index));
        }
    }

    Heading walkTable()
    {
        const bool hasMode = luaL_getmetafield(L, kCurrent, "__mode") && lua_type(L, -1) == LUA_TSTRING;
        const std::string_view mode = hasMode ? lua_tostring(L, -1) : "";
        // A weak reference keeps nothing alive, so it is not followed. With mode "k" the values
        // still are.
        const bool holdsKeys = mode.find('k') == mode.npos;
        const bool holdsValues = mode.find('v') == mode.npos;
        if (lua_getmetatable(L, kCurrent))
            mark("[metatable]");
        for (lua_pushnil(L); lua_next(L, kCurrent);) {
            if (holdsValues && isObject(-1))
                mark(describeKey(-2));
            else
                lua_pop(L, 1);
            if (holdsKeys) {
                // `mark` pops the copy; `lua_next` needs the key itself.
                lua_pushvalue(L, -1);
                mark("[key]");
            }
        }
        return "table";
    }

    Heading walkUserData()
    {
        if (lua_getmetatable(L, kCurrent))
            mark("[metatable]");
        // For a bound value, the registry in this place means that scripts have put no fields on it.
        lua_getfenv(L, kCurrent);
        if (!lua_rawequal(L, -1, LUA_REGISTRYINDEX))
            mark("[uservalue]");
        return "userdata";
    }

    Heading walkFunction()
    {
        lua_getfenv(L, kCurrent);
        mark("[environment]");
        int upvalues = 0;
        // The upvalues of native functions have an empty name.
        for (; const char* name = lua_getupvalue(L, kCurrent, upvalues + 1); ++upvalues)
            mark(*name ? name : "[upvalue]");

        // A native function that holds nothing cannot leak. The upvalue of a bound one is only its description.
        if (lua_iscfunction(L, kCurrent))
            return upvalues > 0 && !binder::toFunction(L, kCurrent) ? Heading("cfunction") : std::nullopt;
        lua_Debug info;
        // The ">" below takes a function off the stack, hence the copy.
        lua_pushvalue(L, kCurrent);
        lua_getinfo(L, ">S", &info);
        return fmt::format("{}:{}", info.short_src, info.linedefined);
    }

    Heading walkThread()
    {
        lua_State* thread = lua_tothread(L, kCurrent);
        std::string stack;
        lua_Debug call;
        // On the running thread, level 0 is takeSnapshot itself, whose slots hold the queue. A
        // thread without a call gets an empty heading and is still listed.
        for (int level = thread == L ? 1 : 0; lua_getstack(thread, level, &call); ++level) {
            lua_getinfo(thread, "Sl", &call);
            stack += call.short_src;
            if (call.currentline >= 0)
                stack += fmt::format(":{} ", call.currentline);
            markLocals(thread, call);
        }
        return stack;
    }

    void markLocals(lua_State* thread, const lua_Debug& call)
    {
        // The local's value appears on the thread's own stack first, which needs a free slot, and
        // then moves over to L.
        if (!lua_checkstack(thread, 1))
            return;
        for (int i = 1; const char* name = lua_getlocal(thread, &call, i); ++i) {
            lua_xmove(thread, L, 1);
            mark(fmt::format("{} : {}:{}", name, call.short_src, call.currentline).substr(0, kMaxLocalDescription));
        }
    }

    lua_State* L;
    std::unordered_map<const void*, Object> m_objects;
    const void* m_current = nullptr;
};

int takeSnapshot(lua_State* L)
{
    Snapshot(L).pushResult();
    return 1;
}

} // namespace

int luaopen_snapshot(lua_State* L)
{
    if (!lua_pushthread(L))
        return luaL_error(L, "Must require in main thread");
    // Nothing else leads from the registry to the main thread's locals.
    lua_setfield(L, LUA_REGISTRYINDEX, "mainthread");
    lua_register(L, "CCLuaStackSnapshot", takeSnapshot);
    return 0;
}

} // namespace curtain
