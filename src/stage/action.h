#pragma once

// The roots of the action family. A concrete action derives through Copyable and overrides the hooks that it needs:
//
//     class CCMoveBy : public Copyable<CCMoveBy, CCActionInterval> {
//         void onStart(CCNode& target) override { m_start = target.getPosition(); }
//         void apply(CCNode& target, float progress) override { target.setPosition(m_start + m_offset * progress); }
//         ...
//
// The hooks run only while the action has a living target, and the target is held for the length of the call.

#include "base/ref.h"

namespace curtain {

class CCNode;

inline constexpr int kCCActionTagInvalid = -1;

/// Changes one node over time. It never steps itself: the action manager does, or an action that it is part of.
class CCAction : public CCObject {
public:
    CCAction() = default;

    /// A copy has the tag, but no target.
    CCAction(const CCAction& other);

    /// Starts, or starts again. With a null node the action runs its course and changes nothing.
    virtual void startWithTarget(CCNode* target);

    /// Advances by one frame's seconds.
    virtual void step(float /*delta*/) {}

    /// Applies a progress value: 0 is the start and 1 the end, and an ease may overshoot either.
    void update(float progress) override;

    virtual bool isDone() const { return true; }

    /// Ends a run that has finished by itself. An action that is removed early is not stopped.
    virtual void stop();

    /// Null before the start, after the stop, and once the node is gone.
    CCNode* getTarget() const { return m_started ? m_startNode.get() : nullptr; }
    /// The node of the last start, also after the stop.
    CCNode* getStartNode() const { return m_startNode; }

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    /// Captures the start values. It sets up all state of a run, since a copy may have been taken in mid-run.
    virtual void onStart(CCNode& /*target*/) {}
    virtual void apply(CCNode& /*target*/, float /*progress*/) {}
    /// At most once per start.
    virtual void onStop(CCNode& /*target*/) {}

    CCObject* copyInto() const override { return new CCAction(*this); }

private:
    friend class CCActionManager;

    Weak<CCNode> m_startNode;
    /// Where the action manager has this action in the list of its start node.
    unsigned m_slot = 0;
    int m_tag = kCCActionTagInvalid;
    bool m_started = false;
};

/// An action with a known duration, in seconds.
class CCFiniteTimeAction : public CCAction {
public:
    float getDuration() const { return m_duration; }

    /// An autoreleased action that plays this one backwards, or null when the class has none.
    virtual CCFiniteTimeAction* reverse() const { return nullptr; }

protected:
    CCObject* copyInto() const override { return new CCFiniteTimeAction(*this); }

    float m_duration = 0;
};

/// An action that runs over time. Its first step applies progress 0 and counts no time.
class CCActionInterval : public CCFiniteTimeAction {
public:
    CCActionInterval() = default;
    explicit CCActionInterval(float duration) { initWithTime(duration); }
    CCActionInterval(const CCActionInterval& other);

    /// 0 becomes the float epsilon, so that a duration can always be divided by; so do NaN and a negative duration,
    /// which then runs like 0 and reaches its end.
    bool initWithTime(float duration);

    void startWithTarget(CCNode* target) override;
    void step(float delta) override;
    bool isDone() const override { return m_elapsed >= m_duration; }
    CCActionInterval* reverse() const override { return nullptr; }

    float getElapsed() const { return m_elapsed; }

    /// For the effects that have an amplitude.
    virtual void setAmplitudeRate(float /*rate*/) {}

protected:
    CCObject* copyInto() const override { return new CCActionInterval(*this); }

private:
    float m_elapsed = 0;
    bool m_firstTick = true;
};

/// An action that acts at once, in its first step. Its reverse is a copy.
class CCActionInstant : public CCFiniteTimeAction {
public:
    void step(float /*delta*/) override { update(1); }
    CCFiniteTimeAction* reverse() const override;

protected:
    CCObject* copyInto() const override { return new CCActionInstant(*this); }
};

/// Stands between an action class and its base, and makes copies of the class with its copy constructor.
/// It passes the base's constructors on: `CCMoveBy(float duration) : Copyable(duration) {}`.
template <class Self, class Base>
class Copyable : public Base {
public:
    using Base::Base;

protected:
    CCObject* copyInto() const override { return new Self(static_cast<const Self&>(*this)); }
};

/// Holds an action that is part of another. Copying it copies the action, so the owner needs no copy constructor.
template <class T>
class InnerAction : public Ref<T> {
public:
    using Ref<T>::Ref;
    InnerAction() = default;
    InnerAction(const InnerAction& other)
        : Ref<T>(copyOf(other.get()))
    {
    }
    InnerAction(InnerAction&&) noexcept = default;
    InnerAction& operator=(InnerAction&&) noexcept = default;
};

} // namespace curtain
