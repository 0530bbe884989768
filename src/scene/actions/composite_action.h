#pragma once

// What the actions that are made of other actions share. They override the action's own operations and not its hooks,
// because their parts run, and call back, even without a target.

#include "stage/action.h"

#include <initializer_list>

namespace curtain {

/// An action as its composite drives it: stopped once per start, and performed once per start if it is instant.
class ActionPart {
public:
    explicit ActionPart(CCFiniteTimeAction& action);
    /// Copies the action, and nothing of its run.
    ActionPart(const ActionPart& other);

    void start(CCNode* target);
    void update(float progress);
    void stop();
    /// Forgets the run without stopping it.
    void abandon() { m_running = false; }

    bool isRunning() const { return m_running; }
    bool isInstant() const { return m_instant; }

    CCFiniteTimeAction* get() const { return m_action; }
    CCFiniteTimeAction* operator->() const { return m_action; }

private:
    InnerAction<CCFiniteTimeAction> m_action;
    bool m_instant;
    bool m_running = false;
    bool m_updated = false;
};

/// The base of every interval action that has parts.
class CompositeAction : public CCActionInterval {
public:
    /// Parts are updated, copied and freed by recursion, and one action may be a part many times over.
    static constexpr unsigned kMaxDepth = 2048;
    static constexpr unsigned kMaxParts = 1u << 20;

    void startWithTarget(CCNode* target) override;

protected:
    /// Throws std::length_error beyond the limits.
    CompositeAction(float duration, std::initializer_list<const CCAction*> parts);

    /// Changes with every start. That is how an update learns that a callback has started the action again under it.
    unsigned startCount() const { return m_startCount; }

private:
    unsigned m_depth = 1;
    unsigned m_partCount = 0;
    unsigned m_startCount = 0;
};

/// A composite of one action, which starts and stops with it and by default gets its progress unchanged.
class WrapperAction : public CompositeAction {
public:
    void startWithTarget(CCNode* target) override;
    void update(float progress) override { m_inner.update(progress); }
    void stop() override;
    void setAmplitudeRate(float rate) override;

protected:
    WrapperAction(float duration, CCFiniteTimeAction& inner);
    explicit WrapperAction(CCFiniteTimeAction& inner)
        : WrapperAction(inner.getDuration(), inner)
    {
    }

    ActionPart m_inner;
};

/// A new autoreleased T around the action, or null without one. So what has no reverse leaves its wrappers without.
template <class T, class Inner, class... Args>
T* wrapAction(Inner* inner, Args... args)
{
    return inner ? makeAutoreleased<T>(*inner, args...) : nullptr;
}

} // namespace curtain
