#pragma once

// The binder's front: one line for each name that scripts can reach. See docs/bindings.md.

#include "script/binder/invoker.h"
#include "script/binder/options.h"

#include <initializer_list>

namespace curtain {

namespace binder {

class Catalog;

using Options = std::initializer_list<const Option*>;

/// The table that names go into: the globals, a table among them, or a class.
class Scope {
public:
    Scope(lua_State* L, Catalog& catalog, const char* table, ScriptType* type);

    lua_State* state() const { return m_state; }

    void makeRelaxed() { m_relaxed = true; }

    void addFunction(const char* name, Overload::Receiver receiver, const Signature& signature, Options options);
    void addConstructor(const Signature& signature, Options options);
    void addDestructor();
    void addAccessor(const char* name, Function::Role role, const Signature& signature, Options options);
    void addConstant(const char* name, double value);
    void addText(const char* name, const char* text);

    /// Without a class name the type gets no class table.
    void addType(ScriptType& type, const std::type_info& native, const char* className);
    Scope classScope(ScriptType& type) const;
    Scope tableScope(const char* name) const;

private:
    void pushTable() const;
    /// The type has variables, which instances look for before its members.
    void noteVariables();
    void add(const char* key, const char* name, Function::Role role, Overload overload);

    lua_State* m_state;
    Catalog* m_catalog;
    const char* m_table;
    ScriptType* m_type;
    bool m_relaxed = false;
};

template <class T, class... Args>
auto construct(Args... args)
{
    if constexpr (EngineObject<T>)
        return makeRef<T>(args...);
    else
        return T(args...);
}

template <class T, auto Member>
struct Field {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    static Value& get(T& self) { return self.*Member; }
    static void set(T& self, Value value) { self.*Member = std::move(value); }
};

} // namespace binder

/// Fails the running bound function with a script error, unless the condition holds. Any std::exception does the same.
void ensure(bool condition, const char* complaint);

/// The members of one bound class. Lines with the same name are overloads, tried in the order written.
/// Each comes in two shapes: `.method<&T::f>("name", options...)` and `.method("name", lambda, options...)`.
template <class T>
class ScriptClass {
    using Receiver = binder::Overload::Receiver;
    using Role = binder::Function::Role;

public:
    explicit ScriptClass(binder::Scope scope)
        : m_scope(scope)
    {
    }

    /// The lines that follow have the manners of the helper toolkit: they ignore further arguments, answer nil when
    /// self is gone or they have no result, and name the class in their errors.
    ScriptClass& relaxed()
    {
        m_scope.makeRelaxed();
        return *this;
    }

    /// Called on an instance. Anything but a member function takes self first, by reference or by pointer.
    template <auto F, class... O>
    ScriptClass& method(const char* name, const O&... options)
    {
        m_scope.addFunction(name, Receiver::Self, binder::MethodBinding<binder::Named<F>, T>::signature, {&options...});
        return *this;
    }
    template <class Lambda, class... O>
    ScriptClass& method(const char* name, Lambda, const O&... options)
    {
        m_scope.addFunction(name, Receiver::Self, binder::MethodBinding<binder::Unnamed<Lambda>, T>::signature,
                            {&options...});
        return *this;
    }

    /// A method that also takes nil as self. Its lambda takes a pointer first, which counts as argument 1.
    template <class Lambda, class... O>
    ScriptClass& lenientMethod(const char* name, Lambda, const O&... options)
    {
        m_scope.addFunction(name, Receiver::None, binder::FunctionBinding<binder::Unnamed<Lambda>>::signature,
                            {&nullable<1>, &options...});
        return *this;
    }

    /// Called on the class table, with a colon.
    template <auto F, class... O>
    ScriptClass& function(const char* name, const O&... options)
    {
        m_scope.addFunction(name, Receiver::ClassTable, binder::FunctionBinding<binder::Named<F>>::signature,
                            {&options...});
        return *this;
    }
    template <class Lambda, class... O>
    ScriptClass& function(const char* name, Lambda, const O&... options)
    {
        m_scope.addFunction(name, Receiver::ClassTable, binder::FunctionBinding<binder::Unnamed<Lambda>>::signature,
                            {&options...});
        return *this;
    }

    /// Lives in the class table, but takes the script's arguments from the first, whatever it is called on.
    template <class Lambda, class... O>
    ScriptClass& freeFunction(const char* name, Lambda, const O&... options)
    {
        m_scope.addFunction(name, Receiver::None, binder::FunctionBinding<binder::Unnamed<Lambda>>::signature,
                            {&options...});
        return *this;
    }

    /// `new`, `new_local` and the call of the class table. A new engine object is the script's to release.
    template <class... Args, class... O>
    ScriptClass& constructor(const O&... options)
    {
        m_scope.addConstructor(binder::FunctionBinding<binder::Named<&binder::construct<T, Args...>>>::signature,
                               {&options...});
        return *this;
    }

    /// The same through a lambda that returns the record, or a Ref to the object.
    template <class Lambda, class... O>
    ScriptClass& constructorFrom(Lambda, const O&... options)
    {
        m_scope.addConstructor(binder::FunctionBinding<binder::Unnamed<Lambda>>::signature, {&options...});
        return *this;
    }

    /// `delete`: destroys a record; of an engine object it ends only the script's own reference, or the pool's.
    ScriptClass& destructor()
    {
        m_scope.addDestructor();
        return *this;
    }

    /// A data member as a variable. One that is a record reads as a view.
    template <auto Member>
    ScriptClass& field(const char* name)
    {
        using Field = binder::Field<T, Member>;
        return getter<&Field::get>(name, view).template setter<&Field::set>(name, nullable<1>);
    }

    /// The two halves of a variable, written like methods. Without a setter it is read-only.
    template <auto F, class... O>
    ScriptClass& getter(const char* name, const O&... options)
    {
        m_scope.addAccessor(name, Role::Getter, binder::MethodBinding<binder::Named<F>, T>::signature, {&options...});
        return *this;
    }
    template <auto F, class... O>
    ScriptClass& setter(const char* name, const O&... options)
    {
        m_scope.addAccessor(name, Role::Setter, binder::MethodBinding<binder::Named<F>, T>::signature, {&options...});
        return *this;
    }

    /// A read-only variable that shows self as one of its other bases.
    template <class Base>
    ScriptClass& baseView(const char* name)
    {
        return getter<&asBase<Base>>(name, view);
    }

    template <class Number>
    ScriptClass& constant(const char* name, Number value)
    {
        m_scope.addConstant(name, static_cast<double>(value));
        return *this;
    }

    /// A read-only variable with a fixed text, which the class table has as well as the instances.
    ScriptClass& text(const char* name, const char* value)
    {
        m_scope.addText(name, value);
        return *this;
    }

private:
    template <class Base>
    static Base& asBase(T& self)
    {
        return self;
    }

    binder::Scope m_scope;
};

/// The globals of one Lua state, or a table among them, as a binding file sees it.
class Module {
public:
    Module(lua_State* L, binder::Catalog& catalog)
        : m_scope(L, catalog, nullptr, nullptr)
    {
    }

    lua_State* state() const { return m_scope.state(); }

    /// A class. Its base, which may be any native base of an engine class, must be bound first.
    /// `typeName` is for a class whose type is called otherwise than its table.
    template <class T, class Base = void>
    ScriptClass<T> type(const char* name, const char* typeName = nullptr)
    {
        m_scope.addType(describe<T, Base>(typeName ? typeName : name), typeid(T), name);
        return extend<T>();
    }

    /// A type without a class table: scripts only pass its values on.
    template <class T, class Base = void>
    Module& opaque(const char* name)
    {
        m_scope.addType(describe<T, Base>(name), typeid(T), nullptr);
        return *this;
    }

    /// A class that has been bound already, to add members to it.
    template <class T>
    ScriptClass<T> extend()
    {
        return ScriptClass<T>(m_scope.classScope(binder::scriptType<T>));
    }

    /// A global table, made on first use.
    Module table(const char* name) { return Module(m_scope.tableScope(name)); }

    template <auto F, class... O>
    Module& function(const char* name, const O&... options)
    {
        m_scope.addFunction(name, binder::Overload::Receiver::None,
                            binder::FunctionBinding<binder::Named<F>>::signature, {&options...});
        return *this;
    }
    template <class Lambda, class... O>
    Module& function(const char* name, Lambda, const O&... options)
    {
        m_scope.addFunction(name, binder::Overload::Receiver::None,
                            binder::FunctionBinding<binder::Unnamed<Lambda>>::signature, {&options...});
        return *this;
    }

    template <class Number>
    Module& constant(const char* name, Number value)
    {
        m_scope.addConstant(name, static_cast<double>(value));
        return *this;
    }

private:
    explicit Module(binder::Scope scope)
        : m_scope(scope)
    {
    }

    template <class T, class Base>
    static binder::ScriptType& describe(const char* name)
    {
        binder::ScriptType& type = binder::scriptType<T>;
        type.name = name;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(binder::EngineObject<Base> && std::is_base_of_v<Base, T>);
            type.setBase(&binder::scriptType<Base>);
        } else {
            type.setBase(nullptr);
        }
        if constexpr (binder::EngineObject<T>)
            type.holds = [](CCObject* object) { return dynamic_cast<T*>(object) != nullptr; };
        else if constexpr (std::is_copy_constructible_v<T> && !std::is_trivially_destructible_v<T>)
            type.destroy = [](void* record) { std::destroy_at(static_cast<T*>(record)); };
        return type;
    }

    binder::Scope m_scope;
};

} // namespace curtain
