#pragma once

// Actions that arrange other actions in time: one after another, together, over and over, backwards, or not just yet.
// A factory answers null when an action that it needs is null, and so does `reverse` when a part has no reverse.

#include "scene/actions/composite_action.h"

namespace curtain {

class CCArray;

/// The empty partner of the one action in a sequence or a spawn.
class ExtraAction : public Copyable<ExtraAction, CCFiniteTimeAction> {
public:
    static ExtraAction* create() { return makeAutoreleased<ExtraAction>(); }

    ExtraAction* reverse() const override { return create(); }
};

class CCDelayTime : public Copyable<CCDelayTime, CCActionInterval> {
public:
    static CCDelayTime* create(float duration) { return makeAutoreleased<CCDelayTime>(duration); }

    using Copyable::Copyable;

    void update(float /*progress*/) override {}
    CCActionInterval* reverse() const override { return create(getDuration()); }
};

/// Runs one action after the other. However large a step, the first is finished before the second starts.
class CCSequence : public Copyable<CCSequence, CompositeAction> {
public:
    /// The actions up to the first null, or null when there are none.
    static CCSequence* create(std::initializer_list<CCFiniteTimeAction*> actions);
    /// Throws std::invalid_argument for a member that is no finite-time action.
    static CCSequence* create(const CCArray* actions);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second);

    CCSequence(CCFiniteTimeAction& first, CCFiniteTimeAction& second);

    void startWithTarget(CCNode* target) override;
    void update(float progress) override;
    void stop() override;
    CCActionInterval* reverse() const override;

private:
    /// False when a callback has started the sequence again.
    bool switchTo(ActionPart& part);

    ActionPart m_first;
    ActionPart m_second;
    /// The first part's share of the duration.
    float m_split;
};

/// Runs actions at the same time, for as long as the longest takes. The factories are those of CCSequence.
class CCSpawn : public Copyable<CCSpawn, CompositeAction> {
public:
    static CCSpawn* create(std::initializer_list<CCFiniteTimeAction*> actions);
    static CCSpawn* create(const CCArray* actions);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second);

    /// Both parts last the duration.
    CCSpawn(float duration, CCFiniteTimeAction& first, CCFiniteTimeAction& second);

    void startWithTarget(CCNode* target) override;
    void update(float progress) override;
    void stop() override;
    CCActionInterval* reverse() const override;

private:
    ActionPart m_first;
    ActionPart m_second;
};

/// Runs an action a number of times. An instant action runs that often in the second step.
class CCRepeat : public Copyable<CCRepeat, WrapperAction> {
public:
    /// What is due beyond this waits for the next update, so that no count can freeze a frame.
    static constexpr unsigned kMaxRunsPerUpdate = 100'000;

    static CCRepeat* create(CCFiniteTimeAction* action, unsigned times) { return wrapAction<CCRepeat>(action, times); }

    CCRepeat(CCFiniteTimeAction& action, unsigned times);
    CCRepeat(const CCRepeat& other);

    void startWithTarget(CCNode* target) override;
    void update(float progress) override;
    bool isDone() const override { return m_completedRuns == m_times; }
    CCActionInterval* reverse() const override { return create(m_inner->reverse(), m_times); }

private:
    unsigned m_times;
    unsigned m_completedRuns = 0;
};

/// Starts an action again whenever it is done, carrying over the time that is left of the frame.
/// It has to be stepped, so it stands still as a part of another composite.
class CCRepeatForever : public Copyable<CCRepeatForever, WrapperAction> {
public:
    static CCRepeatForever* create(CCActionInterval* action) { return wrapAction<CCRepeatForever>(action); }

    explicit CCRepeatForever(CCActionInterval& action);

    void step(float delta) override;
    void update(float /*progress*/) override {}
    void stop() override { CCAction::stop(); }
    bool isDone() const override { return false; }
    CCActionInterval* reverse() const override { return create(inner().reverse()); }

private:
    CCActionInterval& inner() const { return static_cast<CCActionInterval&>(*m_inner.get()); }
};

/// Plays an action from its end to its start.
class CCReverseTime : public Copyable<CCReverseTime, WrapperAction> {
public:
    static CCReverseTime* create(CCFiniteTimeAction* action) { return wrapAction<CCReverseTime>(action); }

    explicit CCReverseTime(CCFiniteTimeAction& action)
        : Copyable(action)
    {
    }

    void update(float progress) override { m_inner.update(1 - progress); }

    /// A copy of the action; of an instant one, in a sequence of its own.
    CCActionInterval* reverse() const override;
};

/// Runs an action on another node than its own target.
class CCTargetedAction : public Copyable<CCTargetedAction, WrapperAction> {
public:
    /// The node may be null.
    static CCTargetedAction* create(CCNode* target, CCFiniteTimeAction* action);

    CCTargetedAction(CCFiniteTimeAction& action, CCNode* target);

    void startWithTarget(CCNode* target) override;
    void stop() override { m_inner.stop(); }

    CCNode* innerTarget() const;
    /// Counts from the next start.
    void replaceInnerTarget(CCNode* target);

private:
    Ref<CCNode> m_innerTarget;
};

} // namespace curtain
