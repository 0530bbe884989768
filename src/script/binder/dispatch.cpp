#include "script/binder/dispatch.h"

#include <tolua++.h>

#include <algorithm>
#include <climits>
#include <string>

namespace curtain::binder {

namespace {

using Receiver = Overload::Receiver;

/// The first argument that an overload refused.
struct Mismatch {
    int index;
    const char* expected;
    bool constant;
};

/// Keeps the engine objects of a call alive until it returns, whatever the scripts that it calls back do to them.
class HeldObjects {
public:
    ~HeldObjects()
    {
        while (m_count > 0)
            m_objects[--m_count]->release();
    }

    /// The box's native value, or null when there is none.
    void* hold(const Box* box)
    {
        if (!box)
            return nullptr;
        if (box->kind != Box::Kind::Object)
            return box->target();
        if (auto* object = static_cast<CCObject*>(box->pointer)) {
            object->retain();
            m_objects[m_count++] = object;
        }
        return box->pointer;
    }

private:
    CCObject* m_objects[kMaxParameters + 1];
    int m_count = 0;
};

const char* nameOf(const ScriptType* type)
{
    return type->name ? type->name : "[undefined]";
}

/// The class's global, or the class table behind it.
bool isClassTable(lua_State* L, const ScriptType& type)
{
    if (!lua_istable(L, 1))
        return false;
    pushMetatable(L, type);
    const bool isTable = lua_rawequal(L, 1, -1);
    lua_pop(L, 1);
    if (isTable)
        return true;
    if (!lua_getmetatable(L, 1))
        return false;
    pushMetatable(L, type);
    lua_pushliteral(L, ".isclass");
    lua_rawget(L, 1);
    const bool matches = lua_toboolean(L, -1) && lua_rawequal(L, -2, -3);
    lua_pop(L, 3);
    return matches;
}

/// Null when the value at `argument.index` fits the parameter, else what was expected there.
/// A box is left in `argument.pointer`; nothing is converted that could not be undone.
const char* refusal(lua_State* L, const Parameter& parameter, Argument& argument)
{
    const int index = argument.index;
    if (parameter.form == Form::Number || parameter.form == Form::NumberOut) {
        argument.number = lua_tonumber(L, index);
        return argument.number != 0 || lua_isnumber(L, index) ? nullptr : "number";
    }

    const int type = lua_type(L, index);
    const bool allowedNil = type == LUA_TNIL && parameter.nullable;
    switch (parameter.form) {
    case Form::Boolean:
        argument.flag = lua_toboolean(L, index);
        return type == LUA_TBOOLEAN || type == LUA_TNIL ? nullptr : "boolean";
    case Form::Text:
        return type == LUA_TSTRING || type == LUA_TNUMBER || allowedNil ? nullptr : "string";
    case Form::Record:
        if (type == LUA_TNIL)
            return "value";
        [[fallthrough]];
    case Form::Pointer: {
        Box* box = type == LUA_TUSERDATA || type == LUA_TTABLE ? toInstance(L, index) : nullptr;
        argument.pointer = box;
        const bool fits = box ? box->type->isA(*parameter.type) && (!box->constant || parameter.constant) : allowedNil;
        return fits ? nullptr : nameOf(parameter.type);
    }
    case Form::Handler:
        if (type == LUA_TFUNCTION || allowedNil)
            return nullptr;
        return type == LUA_TNIL && !parameter.functionOnly ? "value" : "[not function]";
    case Form::Table:
        return type == LUA_TTABLE || allowedNil ? nullptr : type == LUA_TNIL ? "value" : "table";
    case Form::UserData:
        return type == LUA_TNIL || lua_isuserdata(L, index) ? nullptr : "userdata";
    default:
        return type == LUA_TNONE ? "value" : nullptr;
    }
}

bool matchesReceiver(lua_State* L, const Function& function, Receiver receiver, const Box* self)
{
    if (receiver == Receiver::Self)
        return self ? self->type->isA(*function.owner) : lua_isnil(L, 1);
    return receiver == Receiver::None || isClassTable(L, *function.owner);
}

bool matchesArguments(Call& call, int top, Mismatch& mismatch)
{
    int index = call.overload->receiver == Receiver::None ? 1 : 2;
    Argument* argument = call.arguments;
    for (const Parameter& parameter : call.overload->parameters) {
        Argument& current = *argument++;
        if (parameter.form == Form::State)
            continue;
        if (parameter.optional && index > top) {
            current = parameter.fallback;
            continue;
        }
        current.present = true;
        current.index = index;
        if (parameter.form == Form::Rest)
            return true;
        if (const char* expected = refusal(call.L, parameter, current)) {
            mismatch = {index, expected, parameter.constant && expected == parameter.type->name};
            return false;
        }
        ++index;
    }
    mismatch = {index, "[no object]", false};
    return index > top || call.overload->takesSurplus;
}

int raiseSelfError(lua_State* L, const Function& function, const char* nativeName)
{
    if (function.role != Function::Role::Function)
        return luaL_error(L, "invalid 'self' in accessing variable '%s'", nativeName ? nativeName : function.name);
    return luaL_error(L, "invalid 'self' in function '%s'", nativeName ? nativeName : function.name);
}

std::string nameInMismatch(const Function& function)
{
    const Overload& last = function.overloads.back();
    if (last.reportedName)
        return last.reportedName;
    return last.relaxed ? std::string(function.owner->name) + "." + function.name : function.name;
}

int raiseMismatch(lua_State* L, const Function& function, const Mismatch& mismatch)
{
    const std::string expected = std::string(mismatch.constant ? "const " : "") + mismatch.expected;
    const std::string message = function.role == Function::Role::Setter
        ? "#vinvalid type in variable assignment."
        : "#ferror in function '" + nameInMismatch(function) + "'.";
    tolua_Error error{mismatch.index, 0, expected.c_str()};
    tolua_error(L, message.c_str(), &error);
    return 0;
}

int raiseFailure(lua_State* L, const Function& function, const char* reason)
{
    return luaL_error(L, "error in function '%s'.\n     %s\n", function.name, reason);
}

void convertArguments(Call& call, const Function& function, HeldObjects& held)
{
    Argument* argument = call.arguments;
    for (const Parameter& parameter : call.overload->parameters) {
        Argument& current = *argument++;
        if (parameter.form == Form::Text && current.present) {
            current.text = lua_tolstring(call.L, current.index, &current.length);
        } else if (parameter.type && current.present) {
            current.pointer = held.hold(static_cast<const Box*>(current.pointer));
            if (!current.pointer && !parameter.nullable)
                raiseFailure(call.L, function,
                             lua_pushfstring(call.L, "argument #%d has been destroyed.", current.index));
        }
    }
}

int pushReturnedArguments(const Call& call)
{
    int count = 0;
    const Argument* argument = call.arguments;
    for (const Parameter& parameter : call.overload->parameters) {
        const Argument& current = *argument++;
        if (parameter.form == Form::NumberOut)
            lua_pushnumber(call.L, current.output);
        else if (parameter.echoed)
            lua_pushlstring(call.L, current.text ? current.text : "", current.length);
        else
            continue;
        ++count;
    }
    return count;
}

/// Answers the number of the call's results, given how many the native operation has pushed.
int finishResults(const Call& call, int pushed)
{
    const Overload& overload = *call.overload;
    if (!overload.chained && (!overload.relaxed || pushed > 0))
        return overload.takesOnlyPlainValues ? pushed : pushed + pushReturnedArguments(call);
    if (overload.chained && call.self)
        lua_pushvalue(call.L, 1);
    else
        lua_pushnil(call.L);
    return 1;
}

int perform(Call& call, const Function& function, const Box* self)
{
    HeldObjects held;
    const Overload& overload = *call.overload;
    if (overload.receiver == Receiver::Self && !(call.self = held.hold(self)))
        return overload.relaxed ? finishResults(call, 0) : raiseSelfError(call.L, function, overload.nativeName);
    if (!overload.takesOnlyPlainValues)
        convertArguments(call, function, held);

    // Lua would swallow a foreign exception and leave no message.
    try {
        return finishResults(call, overload.invoke(call));
    } catch (const std::exception& failure) {
        return raiseFailure(call.L, function, failure.what());
    }
}

int enter(lua_State* L)
{
    return dispatch(L, *static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(1))));
}

} // namespace

void Overload::summarize()
{
    takesOnlyPlainValues = std::ranges::all_of(parameters, [](const Parameter& parameter) {
        return parameter.form == Form::Number || parameter.form == Form::Boolean;
    });
    const bool isOpen = takesSurplus || (!parameters.empty() && parameters.back().form == Form::Rest);
    longestCall = isOpen ? INT_MAX : static_cast<int>(parameters.size()) + 1;
}

int dispatch(lua_State* L, const Function& function)
{
    const int top = lua_gettop(L);
    const Box* self = nullptr;
    Mismatch mismatch{};
    Call call;
    call.L = L;
    for (const Overload& overload : function.overloads) {
        if (top > overload.longestCall && &overload != &function.overloads.back())
            continue;
        call.overload = &overload;
        if (overload.receiver == Receiver::Self && !self)
            self = toInstance(L, 1);
        if (!matchesReceiver(L, function, overload.receiver, self))
            mismatch = {1, function.owner->name, overload.constantSelf};
        else if (matchesArguments(call, top, mismatch))
            return perform(call, function, self);
    }
    if (function.role != Function::Role::Function && (mismatch.index == 1 || !self || !self->target()))
        return raiseSelfError(L, function, nullptr);
    return raiseMismatch(L, function, mismatch);
}

void pushFunction(lua_State* L, const Function& function)
{
    lua_pushlightuserdata(L, const_cast<Function*>(&function));
    lua_pushcclosure(L, enter, 1);
}

const Function* toFunction(lua_State* L, int index)
{
    if (lua_tocfunction(L, index) != enter)
        return nullptr;
    lua_getupvalue(L, index, 1);
    const auto* function = static_cast<const Function*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return function;
}

} // namespace curtain::binder
