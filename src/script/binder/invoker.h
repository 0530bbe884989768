#pragma once

// Turns a C++ signature into the records of dispatch.h. This is instantiated for every bound function: keep it thin.

#include "script/binder/convert.h"

namespace curtain::binder {

/// What a line of a binding says through its C++ signature.
struct Signature {
    Invoker invoke;
    const Parameter* parameters;
    std::size_t count;
    const ScriptType* result;
};

template <class... P>
struct List {
    static_assert(sizeof...(P) <= kMaxParameters);
    using Indices = std::index_sequence_for<P...>;
};

template <class R, class... P>
struct Plain {
    using Result = R;
    using All = List<P...>;
};

template <class F>
struct Traits : Traits<decltype(+F{})> {
};
template <class R, class... P, bool N>
struct Traits<R (*)(P...) noexcept(N)> : Plain<R, P...> {
};
template <class R, class C, class... P, bool N>
struct Traits<R (C::*)(P...) noexcept(N)> : Plain<R, C&, P...> {
};
template <class R, class C, class... P, bool N>
struct Traits<R (C::*)(P...) const noexcept(N)> : Plain<R, const C&, P...> {
};

/// A function, a member function or a lambda without captures, as a type.
template <auto F>
struct Named {
    static constexpr auto value = F;
};
template <class Lambda>
struct Unnamed {
    static constexpr Lambda value{};
};

/// The bound type behind a result, if it has one.
template <class R>
consteval const ScriptType* resultType()
{
    using T = std::remove_const_t<std::remove_pointer_t<std::remove_cvref_t<R>>>;
    if constexpr (Holder<T>)
        return resultType<decltype(T().get())>();
    else if constexpr (EngineObject<T> || Record<T>)
        return &scriptType<T>;
    else
        return nullptr;
}

/// A result that may have no other holder: its reference goes to the script if the line says `owned`, else to the pool.
int pushHeldObject(Call& call, CCObject* object, const ScriptType& declared);

template <class R>
int pushResult(Call& call, R&& result)
{
    using T = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<T, LuaResults>) {
        return result.count;
    } else if constexpr (isInstanceOf<T, std::tuple> || isInstanceOf<T, std::pair>) {
        std::apply([&](const auto&... values) { (push(call.L, values), ...); }, result);
        return std::tuple_size_v<T>;
    } else if constexpr (isInstanceOf<R, Ref>) {
        return pushHeldObject(call, result.get(), *resultType<T>());
    } else if constexpr (std::is_lvalue_reference_v<R> && (Record<T> || EngineObject<T>)) {
        if constexpr (EngineObject<T> || std::is_copy_constructible_v<T>) {
            if (!call.overload->resultIsView)
                return push(call.L, result), 1;
        }
        // An engine object's view is a box apart from its own, so that it can be "const" and go with its owner.
        void* target = const_cast<T*>(&result);
        if constexpr (EngineObject<T>)
            target = static_cast<CCObject*>(const_cast<T*>(&result));
        pushView(call.L, target, scriptType<T>, std::is_const_v<std::remove_reference_t<R>>, 1);
        return 1;
    } else {
        push(call.L, result);
        return 1;
    }
}

/// Self is void for a function without one.
template <class F, class Self, class First, class R, class Params, class Indices = typename Params::Indices>
struct Binding;

template <class F, class Self, class First, class R, class... P, std::size_t... I>
struct Binding<F, Self, First, R, List<P...>, std::index_sequence<I...>> {
    [[gnu::always_inline]] static R run([[maybe_unused]] Call& call)
    {
        if constexpr (std::is_void_v<Self>)
            return F::value(Param<P>::get(call, I)...);
        else if constexpr (std::is_member_function_pointer_v<decltype(F::value)>)
            return (static_cast<First>(*fromPointer<Self>(call.self)).*F::value)(Param<P>::get(call, I)...);
        else if constexpr (std::is_pointer_v<First>)
            return F::value(fromPointer<Self>(call.self), Param<P>::get(call, I)...);
        else
            return F::value(*fromPointer<Self>(call.self), Param<P>::get(call, I)...);
    }

    static int invoke(Call& call)
    {
        if constexpr (std::is_void_v<R>)
            return run(call), 0;
        else
            return pushResult<R>(call, run(call));
    }

    static constexpr Parameter parameters[sizeof...(P) + 1]{Param<P>::form..., {}};
    static constexpr Signature signature{invoke, parameters, sizeof...(P), resultType<R>()};
};

template <class F, class T = Traits<std::remove_const_t<decltype(F::value)>>>
using FunctionBinding = Binding<F, void, void, typename T::Result, typename T::All>;

template <class F, class Self, class T = Traits<std::remove_const_t<decltype(F::value)>>, class All = typename T::All>
struct MethodBinding;

template <class F, class Self, class T, class First, class... P>
struct MethodBinding<F, Self, T, List<First, P...>> : Binding<F, Self, First, typename T::Result, List<P...>> {
};

} // namespace curtain::binder
