#pragma once

// What a line of a binding may say beyond its signature. Arguments count from 1, not counting self or the class.

#include "script/binder/dispatch.h"

#include <string>

namespace curtain {

namespace binder {

struct Option {
    enum class Kind : std::uint8_t {
        Nullable,
        Constant,
        Echoed,
        FunctionOnly,
        Defaults,
        NativeName,
        ReportedName,
        View,
        Owned,
        Chained,
        NoSurplus
    };

    Kind kind;
    unsigned positions = 0;
    const char* name = nullptr;
};

struct Defaults : Option {
    Argument values[8];
};

template <int... N>
inline constexpr unsigned positionMask = ((1u << N) | ...);

template <class T>
constexpr Argument toFallback(T value)
{
    if constexpr (std::is_null_pointer_v<T>)
        return {};
    else if constexpr (std::is_same_v<T, const char*>)
        return {.text = value, .length = std::char_traits<char>::length(value)};
    else
        return {.number = static_cast<double>(value), .flag = static_cast<bool>(value)};
}

} // namespace binder

/// These arguments take nil: a null pointer, an empty string or no handler. So does an object that has been destroyed.
template <int... N>
inline constexpr binder::Option nullable{binder::Option::Kind::Nullable, binder::positionMask<N...>};

/// These arguments are tested as "const CCPoint" rather than "CCPoint", which a "const" view does not pass, and errors
/// name them so. 0 is self.
template <int... N>
inline constexpr binder::Option constant{binder::Option::Kind::Constant, binder::positionMask<N...>};

/// These text arguments are returned again, after the result.
template <int... N>
inline constexpr binder::Option echoed{binder::Option::Kind::Echoed, binder::positionMask<N...>};

/// Errors say that these handlers expect "[not function]", and these tables "table", even for nil, rather than "value".
template <int... N>
inline constexpr binder::Option functionOnly{binder::Option::Kind::FunctionOnly, binder::positionMask<N...>};

/// The result, a reference to a record or an engine object inside self, is a live view of it rather than a copy or
/// the object's own value. A const reference gives a "const" view, which passes only the tests for the const form.
inline constexpr binder::Option view{binder::Option::Kind::View};

/// The result, a Ref, becomes a reference of the script's own, which it ends with `release`.
inline constexpr binder::Option owned{binder::Option::Kind::Owned};

/// The method answers self, in place of any result, so that scripts can chain calls.
inline constexpr binder::Option chained{binder::Option::Kind::Chained};

/// Further arguments are an error, even in a relaxed class.
inline constexpr binder::Option noSurplus{binder::Option::Kind::NoSurplus};

/// The name in the "invalid 'self'" error, where it is not the script's name.
constexpr binder::Option native(const char* name)
{
    return {binder::Option::Kind::NativeName, 0, name};
}

/// The name in the error about a wrong argument, where it is not the script's name.
constexpr binder::Option reported(const char* name)
{
    return {binder::Option::Kind::ReportedName, 0, name};
}

/// The last arguments may be left out, and then have these values: numbers, booleans, texts or nullptr.
/// For any other default, take a std::optional in a lambda.
template <class... T>
constexpr binder::Defaults defaults(T... values)
{
    return {{binder::Option::Kind::Defaults, sizeof...(T)}, {binder::toFallback(values)...}};
}

/// Picks one of several C++ functions of a name by its parameters: `overload<float, float>(&T::setPosition)`.
template <class... P>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(P...)) const
    {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(P...)) const
    {
        return method;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(P...) const) const
    {
        return method;
    }
};

template <class... P>
inline constexpr OverloadPicker<P...> overload;

} // namespace curtain
