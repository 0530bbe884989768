/*
 * Declares actions that show, hide, place or remove a node, or call back. The node actions
 * override `apply`, while CCCallFunc overrides `update` itself, so that its callback runs without
 * a target too. CCCallFuncN shares that path and differs in the callbacks it accepts, which
 * receive the target.
 */
#pragma once

// Actions that do one thing at once. Any update performs them, whatever its progress.

#include "base/geometry.h"
#include "base/script_engine.h"
#include "stage/action.h"

#include <functional>

namespace curtain {

class CCShow : public Copyable<CCShow, CCActionInstant> {
public:
    static CCShow* create() { return makeAutoreleased<CCShow>(); }

    CCFiniteTimeAction* reverse() const override;

private:
    void apply(CCNode& target, float progress) override;
};

class CCHide : public Copyable<CCHide, CCActionInstant> {
public:
    static CCHide* create() { return makeAutoreleased<CCHide>(); }

    CCFiniteTimeAction* reverse() const override { return CCShow::create(); }

private:
    void apply(CCNode& target, float progress) override;
};

class CCToggleVisibility : public Copyable<CCToggleVisibility, CCActionInstant> {
public:
    static CCToggleVisibility* create() { return makeAutoreleased<CCToggleVisibility>(); }

private:
    void apply(CCNode& target, float progress) override;
};

class CCRemoveSelf : public Copyable<CCRemoveSelf, CCActionInstant> {
public:
    static CCRemoveSelf* create(bool cleanup = true) { return makeAutoreleased<CCRemoveSelf>(cleanup); }

    explicit CCRemoveSelf(bool cleanup)
        : m_cleanup(cleanup)
    {
    }

    // The reverse is the same removal with the same cleanup; it does not put the node back.
    CCFiniteTimeAction* reverse() const override { return create(m_cleanup); }

private:
    void apply(CCNode& target, float progress) override;

    bool m_cleanup;
};

// Keeps no record of where the target stood before, and declares no reverse of its own.
class CCPlace : public Copyable<CCPlace, CCActionInstant> {
public:
    static CCPlace* create(const CCPoint& position) { return makeAutoreleased<CCPlace>(position); }

    explicit CCPlace(const CCPoint& position)
        : m_position(position)
    {
    }

private:
    void apply(CCNode& target, float progress) override;

    CCPoint m_position;
};

/// Calls native code or a script function, with or without a target. Copies share the script function.
class CCCallFunc : public Copyable<CCCallFunc, CCActionInstant> {
public:
    using Callback = std::function<void(CCNode*)>;

    static CCCallFunc* create(std::function<void()> callback);
    static CCCallFunc* create(const ScriptHandler& handler);

    /// Holds the receiver: `CCCallFunc::create(this, &CCTransitionScene::finish)`.
    template <class T, class Owner>
    static CCCallFunc* create(T* receiver, void (Owner::*method)())
    {
        // T and Owner are separate so that a method inherited from a base of the receiver's class
        // can be passed. The lambda takes no argument, which selects the overload for
        // `std::function<void()>`. Its reference to the receiver lasts until the last copy of the
        // callback is gone.
        return create([held = Ref<T>(receiver), method] { (held.get()->*method)(); });
    }

    explicit CCCallFunc(Callback callback)
        : m_callback(std::move(callback))
    {
    }

    void update(float /*progress*/) override { invokeCallback(); }
    void invokeCallback();

private:
    // May be empty, in which case `invokeCallback` does nothing.
    Callback m_callback;
};

/// The same, with the target as the argument.
class CCCallFuncN : public Copyable<CCCallFuncN, CCCallFunc> {
public:
    // The functions named `create` in this class hide those of CCCallFunc, so a callable without a
    // parameter is not accepted here.
    static CCCallFuncN* create(Callback callback) { return makeAutoreleased<CCCallFuncN>(std::move(callback)); }
    static CCCallFuncN* create(const ScriptHandler& handler);

    template <class T, class Owner>
    static CCCallFuncN* create(T* receiver, void (Owner::*method)(CCNode*))
    {
        return create([held = Ref<T>(receiver), method](CCNode* node) { (held.get()->*method)(node); });
    }

    using Copyable::Copyable;
};

} // namespace curtain
