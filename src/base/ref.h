#pragma once

// Ownership of engine objects: Ref holds one, Weak watches one, createWith makes one.

#include "base/object.h"

#include <type_traits>
#include <utility>

namespace curtain {

/// Holds one reference to an engine object, and otherwise reads like the plain pointer.
/// T may be incomplete wherever the Ref is only declared, copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : m_object(object)
    {
        retain();
    }
    Ref(const Ref& other)
        : m_object(other.m_object)
    {
        retain();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : Ref(other.get())
    {
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    ~Ref()
    {
        if (m_object)
            std::exchange(m_object, nullptr)->release();
    }

    /// The old object is released last, so its destructor already finds the new one in place.
    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over a reference that the caller owns, such as that of a `new` or a `copy`.
    static Ref adopt(T* object)
    {
        Ref ref;
        ref.m_object = object;
        return ref;
    }

    /// Gives the reference to the caller.
    [[nodiscard]] T* detach() { return static_cast<T*>(std::exchange(m_object, nullptr)); }

    /// Gives the reference to the pool: how a factory returns what it built.
    T* autorelease()
    {
        if (m_object)
            m_object->autorelease();
        return detach();
    }

    T* get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    void retain()
    {
        if (m_object)
            m_object->retain();
    }

    CCObject* m_object = nullptr;
};

/// Watches an engine object without holding it, and reads as null once the object is gone.
/// T may also be a delegate interface. An implementation that is no engine object has to unregister itself.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target)
        : m_target(target)
    {
        if (const auto* object = dynamic_cast<const CCObject*>(target))
            m_alive = object->liveness();
    }

    T* get() const { return !m_alive || *m_alive ? m_target : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

/// A new object that only the returned Ref holds. It passes through no pool, so a worker thread may call this.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// An autoreleased new object, for a class whose constructor cannot fail.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args)
{
    return makeRef<T>(std::forward<Args>(args)...).autorelease();
}

/// Two-phase construction: an autoreleased new object, or null when `init` answers false.
/// Name the class only when it inherits its initialiser: `createWith<CCLayerColor>(&CCLayer::init)`.
template <class T = void, class Owner, class... Params, class... Args>
auto* createWith(bool (Owner::*init)(Params...), Args&&... args)
{
    auto object = makeRef<std::conditional_t<std::is_void_v<T>, Owner, T>>();
    return (object.get()->*init)(std::forward<Args>(args)...) ? object.autorelease() : nullptr;
}

/// The same for an overloaded initialiser: `createWith<CCSprite>([&](CCSprite& s) { return s.initWithFile(path); })`.
template <class T, class Init, class = std::enable_if_t<std::is_invocable_r_v<bool, Init, T&> && std::is_class_v<Init>>>
T* createWith(Init init)
{
    auto object = makeRef<T>();
    return init(*object) ? object.autorelease() : nullptr;
}

/// A held copy of the same class, or null when the object is null or cannot be copied.
template <class T>
Ref<T> copyOf(const T* object)
{
    return Ref<T>::adopt(object ? static_cast<T*>(object->copy()) : nullptr);
}

} // namespace curtain
