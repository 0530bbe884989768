#pragma once

// What a bound function is at run time. Tests, overloads and error texts are plain code over these records; the only
// code made for each function is its Invoker.

#include "script/binder/box.h"

#include <array>
#include <vector>

namespace curtain::binder {

namespace stack {
struct Slot;
}

inline constexpr std::size_t kMaxParameters = 16;
/// The most parameters of a function that direct code calls.
inline constexpr std::size_t kMostDirectParameters = 4;

/// What a script may give for a parameter.
enum class Form : std::uint8_t {
    Number,
    NumberOut, ///< A number that is pushed back after the result.
    Boolean,
    Text,
    Pointer, ///< An engine object, or a record or service by its address.
    Record,
    Handler,
    Table,
    UserData, ///< Any user datum, or nil.
    Any,
    Rest, ///< Whatever follows, if anything.
    State, ///< Nothing: the calling Lua state.
};

/// One converted argument. Which member is set depends on the parameter's form.
struct Argument {
    double number;
    float output;
    bool flag;
    bool present;
    int index;
    void* pointer;
    const char* text;
    std::size_t length;
};

struct Parameter {
    Form form;
    const ScriptType* type = nullptr;
    bool optional = false;
    bool nullable = false;
    bool constant = false; ///< Tested as the type's "const" form, which a "const" view also passes.
    bool echoed = false;
    bool functionOnly = false; ///< Nil is reported like any other value that is no function, or no table.
    Argument fallback{};
};

struct Overload;
struct Function;

struct Call {
    lua_State* L;
    const Overload* overload;
    void* self;
    Argument arguments[kMaxParameters];
};

/// Calls the native operation, pushes its results and answers their number.
using Invoker = int (*)(Call&);

/// A call in code made for an overload's kinds of parameters, given the values of the call and their number. It hands a
/// call that it does not take to the general path.
using DirectCaller = int (*)(lua_State* L, const stack::Slot* slots, const stack::Slot* classTables,
                             const Function& function, const Overload& overload, int top);

struct Overload {
    Invoker invoke;
    std::vector<Parameter> parameters;
    /// What stands at stack index 1.
    enum class Receiver : std::uint8_t { None, ClassTable, Self } receiver;
    const ScriptType* result = nullptr;
    const char* nativeName = nullptr;
    const char* reportedName = nullptr;
    bool constantSelf = false;
    bool relaxed = false; ///< See ScriptClass::relaxed.
    bool takesSurplus = false;
    bool chained = false;
    bool resultIsView = false;
    bool resultIsOwned = false;
    bool resultIsCollectable = false; ///< Collecting an owned result ends the script's reference.

    // What `summarize` has found, so that a call need not.
    bool takesOnlyPlainValues = false; ///< Numbers and booleans, none of which is returned again.
    int longestCall = 0; ///< The most values that a call may have, with self.
    bool returnsWhatItPushes = false; ///< Neither self nor arguments are returned again.
    /// For a function that takes a few numbers, booleans and instances, which most calls are.
    DirectCaller directCaller = nullptr;

    void summarize();
};

/// Everything under one name in one table.
struct Function {
    enum class Role : std::uint8_t { Function, Getter, Setter };

    /// The name in error texts.
    const char* name = nullptr;
    const ScriptType* owner = nullptr;
    Role role = Role::Function;
    /// In the order tried. The last one tried reports the error.
    std::vector<Overload> overloads;
    /// By the number of values on the stack: the overload that is tried first, if direct code can call it.
    std::array<const Overload*, kMostDirectParameters + 2> directOverloads{};

    /// After the overloads have changed.
    void summarize();
};

/// Runs the function on the arguments of the current Lua call. `classTables` are the upvalues after the first of the
/// function's closure, where the caller can read them.
int dispatch(lua_State* L, const Function& function, const stack::Slot* classTables = nullptr);

/// The function must outlive the state.
void pushFunction(lua_State* L, const Function& function);

/// The bound function at a stack index; null for any other value.
const Function* toFunction(lua_State* L, int index);

} // namespace curtain::binder
