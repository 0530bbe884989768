/*
 * Checks the order, timing and re-entrancy of the scheduler's three kinds of callbacks: updates,
 * selector timers and script functions. Targets and script functions write their names into one
 * shared trace, which tick() returns and clears after advancing time. A new timer or script
 * function spends its first tick starting and fires from the second at the earliest, so many tests
 * tick once before they expect anything. Actions planted in the callbacks change the schedule
 * while it is being run.
 */
#include "base/scheduler.h"
#include "support/fake_script_engine.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

using Times = std::vector<float>;

/// Writes its name into the trace when updated, and its name with 1 or 2 when a timer fires.
struct Target : CCObject {
    Target(std::string name, std::string& trace)
        : name(std::move(name))
        , trace(trace)
    {
    }
    ~Target() override
    {
        if (onDeath)
            onDeath();
    }

    void update(float delta) override { note("", delta); }
    void first(float elapsed) { note("1", elapsed); }
    void second(float elapsed) { note("2", elapsed); }

    void note(const char* suffix, float time)
    {
        // The action is taken out first, so it runs once and may plant another. It runs before the
        // name is written, so whatever it causes to run at once comes earlier in the trace.
        if (const auto action = std::exchange(onNextCall, nullptr))
            action();
        trace += name + suffix;
        times.push_back(time);
    }

    std::string name;
    std::string& trace;
    // The time passed to each call, in order, whichever of the three methods received it.
    Times times;
    std::function<void()> onNextCall;
    std::function<void()> onDeath;
};

class Scheduler : public testing::Test {
protected:
    // The scheduler holds the sole lasting reference, so the returned pointer is good only while
    // the target stays scheduled.
    Target* updating(const char* name, int priority = 0)
    {
        const auto target = makeRef<Target>(name, trace);
        scheduler->scheduleUpdateForTarget(target, priority, false);
        return target;
    }

    /// A target with both timers at interval 0.
    Target* timed(const char* name)
    {
        const auto target = makeRef<Target>(name, trace);
        scheduler->scheduleSelector(&Target::first, target, 0, false);
        scheduler->scheduleSelector(&Target::second, target, 0, false);
        return target;
    }

    unsigned script(
        const char* name, std::function<void()> action = [] {})
    {
        // Captures by value, because the function is called long after script() has returned.
        const auto function = [=, this](const ScriptCall&) {
            action();
            trace += name;
        };
        return scheduler->scheduleScriptFunc(engine.handler(function), 0, false);
    }

    std::string tick(float delta = 1)
    {
        scheduler->update(delta);
        return std::exchange(trace, "");
    }

    std::string trace;
    FakeScriptEngine& engine = FakeScriptEngine::install();
    Ref<CCScheduler> scheduler = makeRef<CCScheduler>();
};

TEST_F(Scheduler, RunsUpdatesByPriorityThenTimersThenScriptsNewestFirstInScaledTime)
{
    script("x");
    script("y");
    Target* timer = timed("t");
    updating("f", 2);
    Target* update = updating("d", 1);
    updating("e", 1);
    updating("b");
    updating("c");
    updating("a", kCCPrioritySystem);
    // The target already has an update, so this must not move it: with priority -5, d would run
    // before b.
    scheduler->scheduleUpdateForTarget(update, -5, false);
    scheduler->setTimeScale(0.5f);

    // The timers and scripts only start in this tick. They fire in the next one, scripts newest
    // first.
    EXPECT_EQ(tick(), "abcdef");
    EXPECT_EQ(tick(), "abcdeft1t2yx");
    EXPECT_EQ(update->times, (Times{0.5f, 0.5f}));
    EXPECT_EQ(timer->times, (Times{0.5f, 0.5f}));
    EXPECT_EQ(engine.calls.back().delta, 0.5f);
}

TEST_F(Scheduler, TimersFireAfterTheirDelayAndIntervalAsOftenAsAsked)
{
    // Eleven ticks of one second give ten seconds of counted time, as the first only starts the
    // timer. An interval of 2.5 fires at 3, 6 and 9 seconds, since the surplus is dropped. After a
    // delay the surplus is kept: with delay 1.5 and interval 2.25, the timer fires at 2, carries
    // 0.5 over, and fires again at 2.5 and then at 3. A repeat of 2 makes three firings.
    const struct {
        float interval;
        unsigned repeat;
        float delay;
        Times fired;
    } cases[] = {
        {2.5f, kCCRepeatForever, 0, {3, 3, 3}}, {2, 1, 0, {2, 2}}, {0, 0, 4, {4}}, {2.25f, 2, 1.5f, {2, 2.5f, 3}},
        {4, kCCRepeatForever, 1, {1, 4, 4}},
    };
    for (const auto& timer : cases) {
        const auto target = makeRef<Target>("", trace);
        scheduler->scheduleSelector(&Target::first, target, 100, timer.repeat, timer.delay, false);
        // Scheduling the same selector again changes only its interval, from 100 to that of the
        // case. The other arguments, even the paused flag, have no effect.
        scheduler->scheduleSelector(&Target::first, target, timer.interval, 7, 7, true);
        for (int i = 0; i < 11; ++i)
            tick();
        EXPECT_EQ(target->times, timer.fired);
        // After its last firing a timer lets go of the target, while an endless one still holds
        // it.
        EXPECT_EQ(target->isSingleReference(), timer.repeat != kCCRepeatForever);
    }
}

TEST_F(Scheduler, APausedTargetGathersNoTime)
{
    Target* target = updating("a");
    scheduler->scheduleSelector(&Target::first, target, 2, false);
    // Scheduled as paused, so it is never called, as the last line checks.
    scheduler->scheduleScriptFunc(engine.handler(), 0, true);
    tick();
    scheduler->pauseTarget(target);
    EXPECT_TRUE(scheduler->isTargetPaused(target));
    // If these 100 seconds counted, the two-second timer would fire in the next tick, which shows
    // the update alone.
    EXPECT_EQ(tick(100), "");
    scheduler->resumeTarget(target);
    EXPECT_EQ(tick(), "a");
    EXPECT_EQ(tick(), "aa1");
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(Scheduler, AnUpdateMayChangeTheUpdates)
{
    const Weak<Target> a = updating("a", -1);
    const Weak<Target> b = updating("b");
    Target* c = updating("c");
    // Only the scheduler holds a, so it must keep it alive until this call has returned, even
    // though a is unscheduled here. The nested update calls nobody, or c and d would stand before
    // a in the trace. b loses its turn, c and d still get theirs in this tick, and e waits for the
    // next.
    a->onNextCall = [&] {
        for (Target* target : {a.get(), b.get(), c})
            scheduler->unscheduleUpdateForTarget(target);
        scheduler->scheduleUpdateForTarget(c, 0, false);
        updating("d")->onNextCall = [&] { updating("e"); };
        scheduler->update(1);
    };
    EXPECT_EQ(tick(), "acd");
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(tick(), "cde");
}

TEST_F(Scheduler, ATimerMayChangeTheTimers)
{
    Target* a = timed("a");
    const Weak<Target> b = timed("b");
    const Weak<Target> c = timed("c");
    Target* d = timed("d");
    tick();
    a->onNextCall = [&] { scheduler->unscheduleSelector(&Target::first, a); };
    // b still finishes this call and writes b1, but its second timer and both timers of c are
    // dropped within the same tick.
    b->onNextCall = [&] {
        scheduler->unscheduleAllForTarget(b);
        scheduler->unscheduleAllForTarget(c);
    };
    d->onNextCall = [&] {
        scheduler->unscheduleAllForTarget(d);
        // This timer is a new one, so it has to start again and fires two ticks later.
        scheduler->scheduleSelector(&Target::second, d, 0, false);
    };
    EXPECT_EQ(tick(), "a1a2b1d1");
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(tick(), "a2");
    EXPECT_EQ(tick(), "a2d2");
}

TEST_F(Scheduler, ATimerSetAnewFromItsLastFiringStays)
{
    const auto target = makeRef<Target>("a", trace);
    const auto once = [&] { scheduler->scheduleSelector(&Target::first, target, 0, 0, 0, false); };
    once();
    // Replaces the timer during its only firing. Clearing away the finished timer must not take
    // the new one with it, or the third tick would be silent.
    target->onNextCall = [&] {
        scheduler->unscheduleSelector(&Target::first, target);
        once();
    };
    for (const char* expected : {"", "a1", "a1", ""})
        EXPECT_EQ(tick(), expected);
}

TEST_F(Scheduler, AScriptFunctionMayUnscheduleItselfAndScheduleAnother)
{
    unsigned id = 0;
    // The id is captured by reference, as it is known only once script() has returned.
    id = script("x", [&] {
        scheduler->unscheduleScriptEntry(id);
        EXPECT_EQ(script("y"), id + 1);
    });
    // No entry has this number, so the call changes nothing.
    scheduler->unscheduleScriptEntry(99);
    for (const char* expected : {"", "x", "", "y"})
        EXPECT_EQ(tick(), expected);
    EXPECT_FALSE(engine.holds(1));
}

TEST_F(Scheduler, AScriptFunctionMayUnscheduleEverything)
{
    const Weak<Target> system = updating("a", kCCPrioritySystem);
    script("older");
    script("x", [&] {
        scheduler->unscheduleAll();
        // Handler 2 is the function now running, so it must be held until it returns. The older
        // function, which would come next in this tick, is not called any more.
        EXPECT_TRUE(engine.holds(2));
        script("y");
    });
    for (const char* expected : {"a", "ax", "", "y"})
        EXPECT_EQ(tick(), expected);
    EXPECT_EQ(system, nullptr);
    EXPECT_FALSE(engine.holds(1) || engine.holds(2));
}

TEST_F(Scheduler, AMinimumPrioritySparesOnlyEarlierUpdatesOfTargetsWithoutTimers)
{
    updating("a", -1);
    updating("b", 2);
    updating("c", 3);
    // The timers cost this target its update too, although its priority of -1 is below the
    // minimum.
    scheduler->scheduleUpdateForTarget(timed("t"), -1, false);
    script("x");
    scheduler->unscheduleAllWithMinPriority(3);
    EXPECT_FALSE(engine.holds(1));
    // Timers or scripts left over would only start here and show up in the next tick.
    tick();
    EXPECT_EQ(tick(), "ab");
}

TEST_F(Scheduler, ADyingTargetMayUnscheduleItsNeighbours)
{
    for (const bool duringTick : {false, true}) {
        Target* a = timed("a");
        const Weak<Target> b = timed("b");
        scheduler->scheduleUpdateForTarget(b, 0, false);
        // Runs from the destructor of a, while the scheduler is still busy removing a, and takes
        // away b's timers and update. The first round gets there through unscheduleAll(), the
        // second through a timer that unschedules its own target.
        a->onDeath = [&] { scheduler->unscheduleAllForTarget(b); };
        a->onNextCall = [&] { scheduler->unscheduleAllForTarget(a); };
        tick();
        if (duringTick)
            tick();
        else
            scheduler->unscheduleAll();
        EXPECT_EQ(b, nullptr);
    }
}

} // namespace
} // namespace curtain::test
