#pragma once

// Conversions between Lua values and C++ types: `push` for results, `Param` for arguments.

#include "base/ref.h"
#include "base/saturate.h"
#include "base/script_engine.h"
#include "script/binder/dispatch.h"
#include "script/host/handler_registry.h"

#include <map>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <tuple>

namespace curtain {

class CCLuaValue;

/// A parameter that takes a table. The function reads it from the stack.
struct LuaTable {
    int index;
};

/// A parameter that takes any user datum, or nil. Only a full user datum has a block.
struct LuaUserData {
    std::span<const std::uint8_t> block;
};

/// A parameter that takes any value.
struct LuaAny {
    int index;
};

/// A last parameter that takes all further arguments, from the stack index `first` on.
struct LuaRest {
    int first;
};

/// The result of a function that has pushed its results itself.
struct LuaResults {
    int count;
};

void pushLuaValue(lua_State* L, const CCLuaValue& value);

namespace binder {

template <class T>
concept EngineObject = std::is_base_of_v<CCObject, T>;

template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <class... Args, template <class...> class Template>
inline constexpr bool isInstanceOf<Template<Args...>, Template> = true;

template <class T>
concept Numeric = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

template <class T>
concept Text = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

template <class T>
concept Holder = isInstanceOf<T, Ref> || isInstanceOf<T, Weak>;

/// A CCLuaValue, or the dictionary or the list of one.
template <class T>
concept Structured = std::is_same_v<T, CCLuaValue> || isInstanceOf<T, std::map> || isInstanceOf<T, std::vector>;

/// A class that scripts see as a bound type and that is no engine object.
template <class T>
concept Record =
    std::is_class_v<T> && !EngineObject<
        T> && !Text<T> && !Holder<T> && !isInstanceOf<T, std::optional> && !isInstanceOf<T, std::tuple> && !isInstanceOf<T, std::pair> && !std::is_same_v<T, LuaResults> && !Structured<T>;

/// Integers saturate at 32 bits or more; a narrower one keeps the low bits of that, so an opacity of 300 is 44.
template <Numeric T>
T toNumber(double number)
{
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(number);
    else if constexpr (std::is_enum_v<T>) {
        static_assert(
            requires { T{std::underlying_type_t<T>{}}; },
            "scripts can pass any number: give the enumeration a fixed type, such as `enum Name : int`");
        return static_cast<T>(toNumber<std::underlying_type_t<T>>(number));
    } else if constexpr (sizeof(T) < sizeof(int))
        return static_cast<T>(saturate<int>(number));
    else
        return saturate<T>(number);
}

template <class T>
T* fromPointer(void* pointer)
{
    if constexpr (EngineObject<T>)
        return static_cast<T*>(static_cast<CCObject*>(pointer));
    else
        return static_cast<T*>(pointer);
}

/// How a parameter of type P is tested (`form`) and what the native operation receives (`get`).
template <class P, class T = std::remove_cvref_t<P>>
struct Param {
    static_assert(std::is_class_v<T>, "scripts cannot give a parameter of this type");
    static constexpr Parameter form{EngineObject<T> ? Form::Pointer : Form::Record, &scriptType<T>};

    static decltype(auto) get(Call& call, std::size_t i)
    {
        T& value = *fromPointer<T>(call.arguments[i].pointer);
        // A record is copied, since it may be a view of something that the call changes or destroys.
        if constexpr (EngineObject<T> || std::is_same_v<P, T&> || !std::is_copy_constructible_v<T>)
            return (value);
        else
            return T(value);
    }
};

template <class P, class T>
struct Param<P, T*> {
    static_assert(std::is_class_v<T>, "scripts cannot give a parameter of this type");
    static constexpr Parameter form{Form::Pointer, &scriptType<std::remove_const_t<T>>};
    static T* get(Call& call, std::size_t i) { return fromPointer<T>(call.arguments[i].pointer); }
};

template <class P, class T>
struct Param<P, Ref<T>> : Param<T*> {
};

template <class P, Numeric T>
struct Param<P, T> {
    static constexpr Parameter form{Form::Number};
    static T get(Call& call, std::size_t i) { return toNumber<T>(call.arguments[i].number); }
};

template <>
struct Param<float&, float> {
    static constexpr Parameter form{Form::NumberOut};
    static float& get(Call& call, std::size_t i) { return call.arguments[i].output = Param<float>::get(call, i); }
};

template <class P>
struct Param<P, float*> {
    static constexpr Parameter form{Form::NumberOut};
    static float* get(Call& call, std::size_t i) { return &Param<float&>::get(call, i); }
};

template <class P>
struct Param<P, bool> {
    static constexpr Parameter form{Form::Boolean};
    static bool get(Call& call, std::size_t i) { return call.arguments[i].flag; }
};

template <class P>
struct Param<P, const char*> {
    static constexpr Parameter form{Form::Text};
    static const char* get(Call& call, std::size_t i) { return call.arguments[i].text; }
};

template <class P, Text T>
struct Param<P, T> {
    static constexpr Parameter form{Form::Text};
    static T get(Call& call, std::size_t i)
    {
        const Argument& argument = call.arguments[i];
        return argument.text ? T(argument.text, argument.length) : T("");
    }
};

template <class P>
struct Param<P, ScriptHandler> {
    static constexpr Parameter form{Form::Handler};
    static ScriptHandler get(Call& call, std::size_t i)
    {
        const Argument& argument = call.arguments[i];
        return ScriptHandler(argument.present ? toluafix_store_function_refid(call.L, argument.index) : 0);
    }
};

template <class P, class T>
struct Param<P, std::optional<T>> {
    static constexpr Parameter form{Param<T>::form.form, Param<T>::form.type, true};
    static std::optional<T> get(Call& call, std::size_t i)
    {
        return call.arguments[i].present ? std::optional<T>(Param<T>::get(call, i)) : std::nullopt;
    }
};

template <class T, Form kForm>
struct IndexParam {
    static constexpr Parameter form{kForm};
    static T get(Call& call, std::size_t i) { return {call.arguments[i].index}; }
};

template <class P>
struct Param<P, LuaTable> : IndexParam<LuaTable, Form::Table> {
};
template <class P>
struct Param<P, LuaAny> : IndexParam<LuaAny, Form::Any> {
};
template <class P>
struct Param<P, LuaRest> : IndexParam<LuaRest, Form::Rest> {
};

template <class P>
struct Param<P, LuaUserData> {
    static constexpr Parameter form{Form::UserData};
    static LuaUserData get(Call& call, std::size_t i)
    {
        const int index = call.arguments[i].index;
        return {{static_cast<const std::uint8_t*>(lua_touserdata(call.L, index)), lua_objlen(call.L, index)}};
    }
};

template <class P>
struct Param<P, lua_State*> {
    static constexpr Parameter form{Form::State};
    static lua_State* get(Call& call, std::size_t) { return call.L; }
};

} // namespace binder

/// Pushes one native value. A record is copied; a pointer to a class that is no engine object is a shared instance;
/// an empty optional and a null pointer are nil.
template <class T>
void push(lua_State* L, const T& value)
{
    using namespace binder;
    if constexpr (std::is_same_v<T, bool>)
        lua_pushboolean(L, value);
    else if constexpr (Numeric<T>)
        lua_pushnumber(L, static_cast<lua_Number>(value));
    else if constexpr (Text<T>)
        lua_pushlstring(L, value.empty() ? "" : value.data(), value.size());
    else if constexpr (std::is_convertible_v<const T&, const char*>)
        lua_pushstring(L, value);
    else if constexpr (Structured<T>)
        pushLuaValue(L, value);
    else if constexpr (isInstanceOf<T, std::optional>)
        value ? push(L, *value) : lua_pushnil(L);
    else if constexpr (Holder<T>)
        push(L, value.get());
    else if constexpr (std::is_pointer_v<T>) {
        using Class = std::remove_const_t<std::remove_pointer_t<T>>;
        if constexpr (EngineObject<Class>)
            toluafix_push_object(L, const_cast<Class*>(value), scriptType<Class>);
        else
            pushService(L, const_cast<Class*>(value), scriptType<Class>);
    } else if constexpr (EngineObject<T>)
        push(L, &value);
    else {
        static_assert(Record<T> && alignof(T) <= alignof(Box));
        T copy(value);
        new (pushValueBox(L, scriptType<T>, sizeof(T))) T(std::move(copy));
    }
}

/// The live engine object or record of that class at a stack index, else null.
template <class T>
T* toNative(lua_State* L, int index)
{
    const binder::Box* box = binder::toInstance(L, index);
    return box && box->type->isA(binder::scriptType<T>) ? binder::fromPointer<T>(box->target()) : nullptr;
}

/// Pushes plain records as one value that reads as the first of them. There must be at least one.
template <class T>
void pushRun(lua_State* L, std::span<const T> records)
{
    std::uninitialized_copy(records.begin(), records.end(),
                            static_cast<T*>(binder::pushValueBox(L, binder::scriptType<T>, records.size_bytes())));
}

/// All the records of a value made by pushRun. An ordinary record is a run of one; anything else is empty.
template <class T>
std::span<const T> toRun(lua_State* L, int index)
{
    const T* first = toNative<T>(L, index);
    if (!first)
        return {};
    const std::size_t count = (lua_objlen(L, index) - sizeof(binder::Box)) / sizeof(T);
    return {first, count > 0 ? count : 1};
}

} // namespace curtain
