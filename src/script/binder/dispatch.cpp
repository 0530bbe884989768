#include "script/binder/dispatch.h"

#include "script/binder/stack_slots.h"

#include <tolua++.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <utility>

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
template <std::size_t capacity = kMaxParameters + 1>
class HeldObjects {
public:
    ~HeldObjects()
    {
        while (m_count > 0)
            m_objects[--m_count]->release();
    }

    /// The box's native value, or null when there is none.
    [[gnu::always_inline]] void* hold(const Box* box) { return box ? keep(*box, box->target()) : nullptr; }

    /// The same, for a box that is no view.
    [[gnu::always_inline]] void* holdUnowned(const Box& box) { return keep(box, box.pointer); }

private:
    [[gnu::always_inline]] void* keep(const Box& box, void* target)
    {
        // A view of an engine object is held too: the call may end its owner.
        if (target && (box.kind == Box::Kind::Object || box.type->holds)) {
            auto* object = static_cast<CCObject*>(target);
            object->retain();
            m_objects[m_count++] = object;
        }
        return target;
    }

    std::array<CCObject*, capacity> m_objects;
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
        if (type == LUA_TTABLE || allowedNil)
            return nullptr;
        return type == LUA_TNIL && !parameter.functionOnly ? "value" : "table";
    case Form::UserData:
        return type == LUA_TNIL || lua_isuserdata(L, index) ? nullptr : "userdata";
    default:
        return type == LUA_TNONE ? "value" : nullptr;
    }
}

/// A "const" view of an engine object passes the self test of a const method alone. Variables read and write through
/// any view, and a record's view passes every self test, since the record classes do not mark their const methods.
[[gnu::always_inline]] inline bool fitsSelf(const Box& self, const Function& function, const Overload& overload)
{
    return self.type->isA(*function.owner)
        && (!self.constant || !self.type->holds || overload.constantSelf || function.role != Function::Role::Function);
}

bool matchesReceiver(lua_State* L, const Function& function, const Overload& overload, const Box* self)
{
    if (overload.receiver == Receiver::Self)
        return self ? fitsSelf(*self, function, overload) : lua_isnil(L, 1);
    return overload.receiver == Receiver::None || isClassTable(L, *function.owner);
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

void convertArguments(Call& call, const Function& function, HeldObjects<>& held)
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

/// Calls the native operation, with the engine objects of the call held.
[[gnu::always_inline]] inline int invoke(Call& call, const Function& function)
{
    // Lua would swallow a foreign exception and leave no message.
    try {
        const int pushed = call.overload->invoke(call);
        return call.overload->returnsWhatItPushes ? pushed : finishResults(call, pushed);
    } catch (const std::exception& failure) {
        return raiseFailure(call.L, function, failure.what());
    }
}

int perform(Call& call, const Function& function, const Box* self)
{
    HeldObjects<> held;
    const Overload& overload = *call.overload;
    if (overload.receiver == Receiver::Self && !(call.self = held.hold(self)))
        return overload.relaxed ? finishResults(call, 0) : raiseSelfError(call.L, function, overload.nativeName);
    if (!overload.takesOnlyPlainValues)
        convertArguments(call, function, held);
    return invoke(call, function);
}

/// The parameters that direct code converts.
enum class Direct : unsigned { Number, Boolean, Instance };
constexpr unsigned kDirectKinds = 3;

/// Tests and converts one argument of a direct call as `refusal` would, and answers whether it fits. An instance is
/// left as its box, to be held once every argument fits.
template <Direct kind>
[[gnu::always_inline]] inline bool convertDirectly(const stack::Slot* slots, const Parameter& parameter,
                                                   Argument& argument, int index, int top)
{
    if (index > top) {
        argument = parameter.fallback;
        return parameter.optional;
    }
    argument.present = true;
    argument.index = index;
    const stack::Slot& slot = slots[index - 1];
    if constexpr (kind == Direct::Number) {
        // A text that reads as a number goes the general way.
        argument.number = slot.number;
        return slot.type == LUA_TNUMBER;
    } else if constexpr (kind == Direct::Boolean) {
        argument.flag = slot.type == LUA_TBOOLEAN && slot.boolean != 0;
        return slot.type == LUA_TBOOLEAN || slot.type == LUA_TNIL;
    } else {
        // A table that stands for an instance goes the general way, which puts the instance in its place.
        Box* box = boxInSlot(slot);
        argument.pointer = box;
        if (!box)
            // A record is never nil.
            return parameter.form == Form::Pointer && parameter.nullable && slot.type == LUA_TNIL;
        // A destroyed object is one only where nil is. A view goes the general way, which looks through its owners.
        return !box->owner && box->type->isA(*parameter.type) && (!box->constant || parameter.constant)
            && (parameter.nullable || box->pointer);
    }
}

/// Holds the engine object of an instance that `convertDirectly` has let pass, and puts its native value in its place.
template <Direct kind, class Held>
[[gnu::always_inline]] inline void holdDirectly(Argument& argument, Held& held)
{
    if constexpr (kind == Direct::Instance) {
        if (argument.pointer)
            argument.pointer = held.holdUnowned(*static_cast<const Box*>(argument.pointer));
    }
}

std::optional<Direct> directKind(Form form)
{
    switch (form) {
    case Form::Number:
        return Direct::Number;
    case Form::Boolean:
        return Direct::Boolean;
    case Form::Pointer:
    case Form::Record:
        return Direct::Instance;
    default:
        return std::nullopt;
    }
}

/// The kind of parameter `i` among `kinds`.
constexpr Direct directKind(unsigned kinds, std::size_t i)
{
    for (; i > 0; --i)
        kinds /= kDirectKinds;
    return static_cast<Direct>(kinds % kDirectKinds);
}

int search(lua_State* L, const Function& function, int top);

/// The common call: on a live instance, on the class or on nothing, as `receiver` says, with numbers, booleans and
/// instances (their kinds are the digits of `kinds`, base 3) that fit. It does what the general path would do, in code
/// made for those parameters, reading the values from their slots. Anything else, errors included, it hands to the
/// general path having changed nothing.
template <Receiver receiver, unsigned kinds, std::size_t... I>
[[gnu::always_inline]] inline int callDirectly(lua_State* L, const stack::Slot* slots, const stack::Slot* classTables,
                                               const Function& function, const Overload& overload, int top,
                                               std::index_sequence<I...>)
{
    constexpr int first = receiver == Receiver::None ? 1 : 2;
    Call call;
    const Box* self = nullptr;
    if constexpr (receiver == Receiver::Self) {
        self = top > 0 ? boxInSlot(slots[0]) : nullptr;
        if (!self || self->owner || !self->pointer || !fitsSelf(*self, function, overload))
            return search(L, function, top);
    } else if constexpr (receiver == Receiver::ClassTable) {
        // The class table itself, or the class's global while that still shows the class and holds its mark alone, as
        // it is made; any other table goes the general way, which looks further.
        const bool isClass = top > 0 && classTables && slots[0].type == LUA_TTABLE
            && (slots[0].object == classTables[0].object
                || (classTables[1].type == LUA_TTABLE && slots[0].object == classTables[1].object
                    && stack::metatableOf(slots[0]) == classTables[0].object
                    && stack::holdsTrueAlone(slots[0], ".isclass")));
        if (!isClass)
            return search(L, function, top);
    }
    if ((first + static_cast<int>(sizeof...(I)) <= top && !overload.takesSurplus)
        || !(convertDirectly<directKind(kinds, I)>(slots, overload.parameters[I], call.arguments[I],
                                                   first + static_cast<int>(I), top)
             && ...))
        return search(L, function, top);

    // The operation may drop the last hold on self, even where it takes no object that could reach a script.
    constexpr std::size_t kHeld =
        (receiver == Receiver::Self ? 1 : 0) + ((directKind(kinds, I) == Direct::Instance ? 1 : 0) + ... + 0);
    HeldObjects<kHeld> held;
    call.self = self ? held.holdUnowned(*self) : nullptr;
    (holdDirectly<directKind(kinds, I)>(call.arguments[I], held), ...);
    call.L = L;
    call.overload = &overload;
    return invoke(call, function);
}

template <Receiver receiver, int count, unsigned kinds>
int callDirectly(lua_State* L, const stack::Slot* slots, const stack::Slot* classTables, const Function& function,
                 const Overload& overload, int top)
{
    return callDirectly<receiver, kinds>(L, slots, classTables, function, overload, top,
                                         std::make_index_sequence<count>());
}

template <Receiver receiver, int count, unsigned... kinds>
constexpr std::array<DirectCaller, sizeof...(kinds)> directCallers(std::integer_sequence<unsigned, kinds...>)
{
    return {callDirectly<receiver, count, kinds>...};
}

constexpr unsigned power(unsigned base, std::size_t exponent)
{
    return exponent == 0 ? 1 : base * power(base, exponent - 1);
}

template <Receiver receiver, int count>
constexpr auto
    kDirectCallers = directCallers<receiver, count>(std::make_integer_sequence<unsigned, power(kDirectKinds, count)>());

/// By the receiver, by the number of parameters, then by their kinds.
template <Receiver receiver>
constexpr std::array<std::span<const DirectCaller>, kMostDirectParameters + 1> kDirectCallerTable{
    kDirectCallers<receiver, 0>, kDirectCallers<receiver, 1>, kDirectCallers<receiver, 2>, kDirectCallers<receiver, 3>,
    kDirectCallers<receiver, 4>};

/// Tries the overloads in order, and reports the last one's error when none fits.
int search(lua_State* L, const Function& function, int top)
{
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
        if (!matchesReceiver(L, function, overload, self))
            mismatch = {1, function.owner->name, overload.constantSelf};
        else if (matchesArguments(call, top, mismatch))
            return perform(call, function, self);
    }
    if (function.role != Function::Role::Function && (mismatch.index == 1 || !self || !self->target()))
        return raiseSelfError(L, function, nullptr);
    return raiseMismatch(L, function, mismatch);
}

/// `slots` are those of the current call, and `classTables` the owner's table and global of the function's closure,
/// which only direct code reads.
[[gnu::always_inline]] inline int run(lua_State* L, const Function& function, const stack::Slot* slots,
                                      const stack::Slot* classTables, int top)
{
    // The overload that the search would try first may be one that direct code can call.
    if (top < static_cast<int>(function.directOverloads.size())) {
        if (const Overload* overload = function.directOverloads[top])
            return overload->directCaller(L, slots, classTables, function, *overload, top);
    }
    return search(L, function, top);
}

/// A bound function, with its Function as the first upvalue, and for a class's function the class table and its
/// global as the next two.
int enter(lua_State* L)
{
    const stack::Slot* slots = stack::base(L);
    const stack::Slot* upvalues = stack::upvaluesOf(slots[-1]);
    return run(L, *static_cast<const Function*>(upvalues[0].pointer), slots, upvalues + 1, stack::count(L));
}

/// The same where the stack cannot be read but through the API; then no overload has direct code.
int enterThroughApi(lua_State* L)
{
    return run(L, *static_cast<const Function*>(lua_touserdata(L, lua_upvalueindex(1))), nullptr, nullptr,
               lua_gettop(L));
}

} // namespace

void Overload::summarize()
{
    takesOnlyPlainValues = std::ranges::all_of(parameters, [](const Parameter& parameter) {
        return parameter.form == Form::Number || parameter.form == Form::Boolean;
    });
    const bool isOpen = takesSurplus || (!parameters.empty() && parameters.back().form == Form::Rest);
    longestCall = isOpen ? INT_MAX : static_cast<int>(parameters.size()) + 1;

    returnsWhatItPushes = !chained && !relaxed && std::ranges::none_of(parameters, [](const Parameter& parameter) {
        return parameter.form == Form::NumberOut || parameter.echoed;
    });

    // Direct code reads its values from their slots.
    directCaller = nullptr;
    if (parameters.size() > kMostDirectParameters || !stack::slotsAreReadable())
        return;
    unsigned kinds = 0;
    for (const Parameter& parameter : parameters | std::views::reverse) {
        const std::optional<Direct> kind = directKind(parameter.form);
        if (!kind)
            return;
        kinds = kinds * kDirectKinds + static_cast<unsigned>(*kind);
    }
    const auto& table = receiver == Receiver::Self ? kDirectCallerTable<Receiver::Self>
        : receiver == Receiver::None               ? kDirectCallerTable<Receiver::None>
                                                   : kDirectCallerTable<Receiver::ClassTable>;
    directCaller = table[parameters.size()][kinds];
}

void Function::summarize()
{
    for (int top = 0; top < static_cast<int>(directOverloads.size()); ++top) {
        const auto tried =
            std::ranges::find_if(overloads, [&](const Overload& overload) { return top <= overload.longestCall; });
        const Overload& first = tried == overloads.end() ? overloads.back() : *tried;
        directOverloads[top] = first.directCaller ? &first : nullptr;
    }
}

int dispatch(lua_State* L, const Function& function, const stack::Slot* classTables)
{
    return run(L, function, stack::slotsAreReadable() ? stack::base(L) : nullptr, classTables, lua_gettop(L));
}

void pushFunction(lua_State* L, const Function& function)
{
    lua_pushlightuserdata(L, const_cast<Function*>(&function));
    int upvalues = 1;
    if (function.owner) {
        pushMetatable(L, *function.owner);
        pushClassGlobal(L, *function.owner);
        upvalues = 3;
    }
    lua_pushcclosure(L, stack::slotsAreReadable() ? enter : enterThroughApi, upvalues);
}

const Function* toFunction(lua_State* L, int index)
{
    // A constructor's call looks for its function anew each time.
    if (stack::slotsAreReadable() && index < 0 && index >= -stack::count(L)) {
        const stack::Slot& slot = stack::base(L)[stack::count(L) + index];
        return slot.type == LUA_TFUNCTION && stack::cFunctionOf(slot) == enter
            ? static_cast<const Function*>(stack::upvaluesOf(slot)[0].pointer)
            : nullptr;
    }
    const lua_CFunction entry = lua_tocfunction(L, index);
    if (entry != enter && entry != enterThroughApi)
        return nullptr;
    lua_getupvalue(L, index, 1);
    const auto* function = static_cast<const Function*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return function;
}

} // namespace curtain::binder
