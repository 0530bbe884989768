/*
 * Turns a CCLuaValue into one value on the Lua stack: the visitor picks the overload for the type
 * that the variant holds, and tables hand their elements back to `push`.
 */
#include "script/host/lua_value.h"

#include "script/binder/convert.h"

namespace curtain {

namespace {

struct Pusher {
    template <class Scalar>
    void operator()(const Scalar& value) const
    {
        push(L, value);
    }

    void operator()(const CCLuaValueDict& dictionary) const
    {
        lua_createtable(L, 0, static_cast<int>(dictionary.size()));
        for (const auto& [key, value] : dictionary) {
            push(L, key);
            push(L, value);
            lua_rawset(L, -3);
        }
    }

    void operator()(const CCLuaValueArray& array) const
    {
        lua_createtable(L, static_cast<int>(array.size()), 0);
        int index = 0;
        for (const CCLuaValue& value : array) {
            push(L, value);
            // Counted up before use, because Lua arrays start at 1.
            lua_rawseti(L, -2, ++index);
        }
    }

    void operator()(const CCLuaValue::Object& value) const
    {
        // An unknown name, or a class that does not hold this object, falls back to CCObject.
        const binder::ScriptType* type = binder::findScriptType(value.typeName);
        const bool fits = type && type->holds && type->holds(value.object);
        binder::toluafix_push_object(L, value.object, fits ? *type : binder::scriptType<CCObject>);
    }

    lua_State* L;
};

} // namespace

void pushLuaValue(lua_State* L, const CCLuaValue& value)
{
    // Without room it still pushes one value, which a table under construction relies on.
    if (lua_checkstack(L, 8))
        std::visit(Pusher{L}, value.variant());
    else
        lua_pushnil(L);
}

} // namespace curtain
