/*
 * Arranges actions in time by mapping one progress value onto the progress of their parts. Lists
 * are folded into nested pairs, so a sequence or a spawn deals with two parts at a time. A spawn
 * starts both parts at once, a sequence starts each when its turn comes, and a repeat restarts its
 * inner action after each run but the last. Updating a part can run a callback that starts the
 * composite again, so these three compare startCount() around such calls and drop the rest of an
 * outdated update.
 */
#include "scene/actions/timing_actions.h"

#include "base/array_members.h"
#include "base/saturate.h"
#include "stage/node.h"

#include <algorithm>
#include <span>

namespace curtain {

namespace {

using Actions = std::span<CCFiniteTimeAction* const>;

/// Counts the runs of one update across repeats that are inside each other, whose counts would otherwise multiply.
class RunBudget {
public:
    RunBudget()
    {
        // Only the outermost repeat clears the count; those inside it go on spending from the same
        // budget.
        if (s_depth++ == 0)
            s_runs = 0;
    }
    ~RunBudget() { --s_depth; }
    RunBudget(const RunBudget&) = delete;
    RunBudget& operator=(const RunBudget&) = delete;

    /// The outermost repeat gives up first: it goes on at its next update, where an inner one would lose its rest.
    bool takeRun() { return s_runs++ < CCRepeat::kMaxRunsPerUpdate * (s_depth == 1 ? 1 : 2); }

private:
    // Shared by all repeats without locking, so updates have to stay on one thread.
    static inline unsigned s_depth = 0;
    static inline unsigned s_runs = 0;
};

/// Pairs the actions up from the left: ((a, b), c), d. A long list is halved first, which keeps the nest shallow.
template <class Pair>
Pair* pairUp(Actions actions)
{
    constexpr std::size_t kLongestChain = 64;
    if (actions.empty())
        return nullptr;
    if (actions.size() > kLongestChain) {
        const std::size_t half = actions.size() / 2;
        return Pair::createWithTwoActions(pairUp<Pair>(actions.first(half)), pairUp<Pair>(actions.subspan(half)));
    }
    // A lone action is paired with an empty one, since a pair needs two parts.
    Pair* pair = Pair::createWithTwoActions(actions[0], actions.size() > 1 ? actions[1] : ExtraAction::create());
    for (std::size_t i = 2; i < actions.size(); ++i)
        pair = Pair::createWithTwoActions(pair, actions[i]);
    return pair;
}

Actions upToFirstNull(const std::initializer_list<CCFiniteTimeAction*>& actions)
{
    return {actions.begin(), std::ranges::find(actions, nullptr)};
}

std::vector<CCFiniteTimeAction*> actionsIn(const CCArray* array)
{
    return membersOf<CCFiniteTimeAction>(array, "CCFiniteTimeAction");
}

// Brings both parts of a spawn to one length, so that the same progress fits both. With durations
// 2 and 5, the shorter one is followed by a delay of 3.
CCFiniteTimeAction& paddedTo(float duration, CCFiniteTimeAction& action)
{
    const float rest = duration - action.getDuration();
    return rest > 0 ? *CCSequence::createWithTwoActions(&action, CCDelayTime::create(rest)) : action;
}

} // namespace

CCSequence* CCSequence::create(std::initializer_list<CCFiniteTimeAction*> actions)
{
    return pairUp<CCSequence>(upToFirstNull(actions));
}

CCSequence* CCSequence::create(const CCArray* actions)
{
    return pairUp<CCSequence>(actionsIn(actions));
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second)
{
    return first && second ? makeAutoreleased<CCSequence>(*first, *second) : nullptr;
}

// Parts of 1 and 3 seconds give a split of 0.25. An infinite first part would make the division
// infinity by infinity, which is NaN, so it gets the whole progress instead.
CCSequence::CCSequence(CCFiniteTimeAction& first, CCFiniteTimeAction& second)
    : Copyable(first.getDuration() + second.getDuration(), {&first, &second})
    , m_first(first)
    , m_second(second)
    , m_split(std::isinf(first.getDuration()) ? 1 : first.getDuration() / getDuration())
{
}

// Neither part is started here; update does that through switchTo.
void CCSequence::startWithTarget(CCNode* target)
{
    CompositeAction::startWithTarget(target);
    m_first.abandon();
    m_second.abandon();
}

void CCSequence::update(float progress)
{
    const bool inFirst = progress < m_split;
    ActionPart& part = inFirst ? m_first : m_second;
    if (part.isRunning() ? part->isDone() : !switchTo(part))
        return;
    // The progress is stretched to the part's own 0 to 1. With a split of 0.25, progress 0.5 puts
    // the second part at 0.25 / 0.75, a third of its way. The tests for 0 and 1 avoid a division
    // by zero.
    if (inFirst)
        part.update(m_split == 0 ? 1 : progress / m_split);
    else
        part.update(m_split == 1 ? 1 : (progress - m_split) / (1 - m_split));
}

// Closes the other part before it starts this one. Going forwards, a first part that a large step
// skipped is still started and brought to its end. Going backwards, as under CCReverseTime, the
// second part is taken to its beginning if it was running.
bool CCSequence::switchTo(ActionPart& part)
{
    const unsigned start = startCount();
    const bool forwards = &part == &m_second;
    ActionPart& other = forwards ? m_first : m_second;
    if (forwards && !other.isRunning())
        other.start(getTarget());
    if (other.isRunning())
        other.update(forwards ? 1 : 0);
    // The update above may have restarted the sequence. Its parts then belong to the new run and
    // must not be stopped or started here.
    if (start != startCount())
        return false;
    other.stop();
    part.start(getTarget());
    return true;
}

void CCSequence::stop()
{
    m_first.stop();
    m_second.stop();
    CompositeAction::stop();
}

CCActionInterval* CCSequence::reverse() const
{
    return createWithTwoActions(m_second->reverse(), m_first->reverse());
}

CCSpawn* CCSpawn::create(std::initializer_list<CCFiniteTimeAction*> actions)
{
    return pairUp<CCSpawn>(upToFirstNull(actions));
}

CCSpawn* CCSpawn::create(const CCArray* actions)
{
    return pairUp<CCSpawn>(actionsIn(actions));
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* first, CCFiniteTimeAction* second)
{
    if (!first || !second)
        return nullptr;
    const float duration = std::max(first->getDuration(), second->getDuration());
    return makeAutoreleased<CCSpawn>(duration, paddedTo(duration, *first), paddedTo(duration, *second));
}

CCSpawn::CCSpawn(float duration, CCFiniteTimeAction& first, CCFiniteTimeAction& second)
    : Copyable(duration, {&first, &second})
    , m_first(first)
    , m_second(second)
{
}

void CCSpawn::startWithTarget(CCNode* target)
{
    CompositeAction::startWithTarget(target);
    m_first.start(target);
    m_second.start(target);
}

void CCSpawn::update(float progress)
{
    const unsigned start = startCount();
    m_first.update(progress);
    // Skipped when the first part's callback restarted the spawn, because this progress belongs to
    // the earlier run.
    if (start == startCount())
        m_second.update(progress);
}

void CCSpawn::stop()
{
    m_first.stop();
    m_second.stop();
    CompositeAction::stop();
}

CCActionInterval* CCSpawn::reverse() const
{
    return createWithTwoActions(m_first->reverse(), m_second->reverse());
}

CCRepeat::CCRepeat(CCFiniteTimeAction& action, unsigned times)
    : Copyable(action.getDuration() * static_cast<float>(times), action)
    , m_times(times)
{
}

// The count of completed runs is left out, so a copy begins at zero.
CCRepeat::CCRepeat(const CCRepeat& other)
    : Copyable(other)
    , m_times(other.m_times)
{
}

void CCRepeat::startWithTarget(CCNode* target)
{
    m_completedRuns = 0;
    CompositeAction::startWithTarget(target);
    // With zero times the repeat is done from the outset and the inner action never starts.
    if (m_times > 0)
        m_inner.start(target);
}

void CCRepeat::update(float progress)
{
    // Counted in runs. A run that is exactly at its end is shown there, and finished by the next update.
    const float position = progress * static_cast<float>(m_times);
    // For 4 runs, progress 0.5 is position 2: one run is due and the second is shown at its end.
    // Progress 0.6 is position 2.4: two are due and the third is at 0.4.
    const unsigned due = progress >= 1 ? m_times : std::min(saturate<unsigned>(std::ceil(position) - 1), m_times);

    const unsigned start = startCount();
    RunBudget budget;
    while (m_completedRuns < due) {
        // The completed runs are kept, so the next update goes on from here.
        if (!budget.takeRun())
            return;
        m_inner.update(1);
        // A callback may have started the repeat again, or driven it to its end.
        if (start != startCount() || isDone())
            return;
        m_inner.stop();
        if (++m_completedRuns < m_times)
            m_inner.start(getTarget());
    }

    // An instant action runs in the loop alone; an update here would be one run too many.
    if (isDone() || m_inner.isInstant())
        return;
    const float intoRun = position - static_cast<float>(m_completedRuns);
    // Negative when the progress went back below the completed runs. With 3 completed and position
    // 2.4, the remainder 0.4 is used.
    m_inner.update(intoRun >= 0 ? intoRun : std::fmod(position, 1.0f));
}

CCRepeatForever::CCRepeatForever(CCActionInterval& action)
    : Copyable(action)
{
    // An endless action claims no share of the time in a composite.
    m_duration = 0;
}

void CCRepeatForever::step(float delta)
{
    CCActionInterval& action = inner();
    action.step(delta);
    if (!action.isDone())
        return;
    // Read before the restart, while the elapsed time is still that of the finished run. A run of
    // 1 second that has reached 1.1 hands on 0.1. There is one restart at most in each step.
    const float overshoot = action.getElapsed() - action.getDuration();
    m_inner.start(getTarget());
    // The first step of a run counts no time.
    action.step(0);
    action.step(overshoot);
}

CCActionInterval* CCReverseTime::reverse() const
{
    CCFiniteTimeAction* copy = copyOf(m_inner.get()).autorelease();
    auto* interval = dynamic_cast<CCActionInterval*>(copy);
    // An action that is no interval does not fit the return type, so a sequence wraps it.
    return interval ? interval : CCSequence::create({copy});
}

CCTargetedAction* CCTargetedAction::create(CCNode* target, CCFiniteTimeAction* action)
{
    return wrapAction<CCTargetedAction>(action, target);
}

CCTargetedAction::CCTargetedAction(CCFiniteTimeAction& action, CCNode* target)
    : Copyable(action)
    , m_innerTarget(target)
{
}

void CCTargetedAction::startWithTarget(CCNode* target)
{
    CompositeAction::startWithTarget(target);
    // The inner action gets its own node, whatever target the wrapper was started with.
    m_inner.start(m_innerTarget);
}

CCNode* CCTargetedAction::innerTarget() const
{
    return m_innerTarget;
}

void CCTargetedAction::replaceInnerTarget(CCNode* target)
{
    m_innerTarget = target;
}

} // namespace curtain
