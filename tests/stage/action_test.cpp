/*
 * Steps the stage frame by frame and compares what the actions write into the shared journal. A
 * Probe writes its name with its progress, `run` starts one on a node, and `frames` steps half a
 * second at a time and takes the lines written so far. Callbacks hung on a line with journal.on
 * stop, remove or add actions in the middle of a step. The order of the lines shows who got a turn
 * and who was passed over.
 */
#include "base/set.h"
#include "journal.h"
#include "stage/action.h"
#include "stage/action_manager.h"
#include "support/stage/stage_test.h"

#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// Belongs to the sanitizer's runtime, so it can be linked only in a build with AddressSanitizer.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace curtain::test {
namespace {

/// Writes its name with each progress value, and when it stops.
struct Probe : Copyable<Probe, CCActionInterval> {
    Probe(std::string name, float duration)
        : Copyable(duration)
        , name(std::move(name))
    {
    }
    void apply(CCNode&, float progress) override { journal.write(fmt::format("{} {}", name, progress)); }
    void onStop(CCNode&) override { journal.write(name + " stop"); }
    std::string name;
};

struct Call : Copyable<Call, CCActionInstant> {
    explicit Call(std::function<void()> function)
        : function(std::move(function))
    {
    }
    void apply(CCNode&, float) override { function(); }
    std::function<void()> function;
};

class ActionTest : public StageTest {
protected:
    static CCAction* run(CCNode* node, const std::string& name, float duration = 1)
    {
        return node->runAction(makeRef<Probe>(name, duration));
    }

    std::vector<std::string> frames(int count = 1)
    {
        step(count, 0.5f);
        return journal.take();
    }

    CCActionManager* manager = director()->getActionManager();
    CCNode* node = add(CCNode::create());
    CCNode* other = add(CCNode::create());
};

TEST_F(ActionTest, FirstStepCountsNoTimeAndTheLastStops)
{
    // Frames last 0.5, so a duration of 0.625 gives 0.5 / 0.625 = 0.8 in the second frame and is
    // held at 1 in the third.
    const std::pair<float, std::vector<std::string>> cases[] = {
        {1, {"a 0", "a 0.5", "a 1", "a stop"}},
        {0.625f, {"a 0", "a 0.8", "a 1", "a stop"}},
        // Without a length of time the action still reaches its end.
        {0, {"a 0", "a 1", "a stop"}},
        {NAN, {"a 0", "a 1", "a stop"}},
        {-1, {"a 0", "a 1", "a stop"}},
    };
    for (const auto& [duration, expected] : cases) {
        const Weak<CCAction> action = run(node, "a", duration);
        EXPECT_EQ(frames(4), expected) << duration;
        EXPECT_FALSE(action);
    }
}

TEST_F(ActionTest, CopyKeepsTheTagButNothingOfTheRun)
{
    CCAction* action = run(node, "a");
    action->setTag(4);
    frames(2);
    // Copied halfway through the run, the copy must begin at 0 again. Stopping the original below
    // writes no "a stop"; that line belongs to an action that reaches its end.
    const Ref<CCAction> copy = copyOf(action);
    EXPECT_FALSE(copy->getStartNode());
    node->stopAction(action);

    other->runAction(copy);
    EXPECT_EQ(other->getActionByTag(4), copy);
    EXPECT_THAT(frames(3), ElementsAre("a 0", "a 0.5", "a 1", "a stop"));
    EXPECT_FALSE(copy->getTarget());
    EXPECT_EQ(copy->getStartNode(), other);
}

TEST_F(ActionTest, TargetsTakeTurnsInTheOrderOfTheirFirstAction)
{
    run(node, "a")->setTag(-5);
    run(other, "b");
    run(node, "c")->setTag(-5);
    EXPECT_THAT(frames(), ElementsAre("a 0", "c 0", "b 0"));

    // One call stops one action, the first with the tag, so "c" is left. When that goes too the
    // node loses its place, and "d" has to queue behind `other`.
    node->stopActionByTag(-5);
    EXPECT_EQ(static_cast<Probe*>(node->getActionByTag(-5))->name, "c");
    node->stopActionByTag(-5);
    run(node, "d");
    EXPECT_THAT(frames(), ElementsAre("b 0.5", "d 0"));
}

TEST_F(ActionTest, StopByTagPassesOverAnActionStartedOnAnotherNode)
{
    CCAction* moved = run(node, "a");
    moved->setTag(7);
    run(node, "b")->setTag(7);
    // This changes the target but leaves the action in the node's list, where the lookup by tag
    // still finds it.
    moved->startWithTarget(other);
    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7), moved);
}

TEST_F(ActionTest, RunningAnActionAgainMovesIt)
{
    other->runAction(run(node, "a"));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_THAT(frames(2), ElementsAre("a 0", "a 0.5"));
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffStageOrPaused)
{
    const Weak<CCNode> waiting = CCNode::create();
    run(waiting, "a");
    EXPECT_THAT(frames(), IsEmpty());
    add(waiting.get());
    EXPECT_THAT(frames(), ElementsAre("a 0"));

    waiting->removeFromParentAndCleanup(false);
    run(node, "b");
    const Ref<CCSet> paused = manager->pauseAllRunningActions();
    run(node, "c");
    EXPECT_THAT(frames(), IsEmpty());
    manager->resumeTargets(paused);
    EXPECT_THAT(frames(), ElementsAre("b 0", "c 0"));

    // The waiting action was all that still held the node, so cleanup ends both.
    waiting->cleanup();
    EXPECT_FALSE(waiting);
}

TEST_F(ActionTest, StepMayRemoveAnyActionWithoutAnotherBeingSkippedOrStopped)
{
    CCAction* a = run(node, "a");
    CCAction* b = run(node, "b", -1);
    CCAction* c = run(node, "c");
    run(node, "d");
    run(other, "e");
    // During its own step "b" stops the action before it, itself and the next one, and removes the
    // other target. "d" must still get its turn in the same frame.
    journal.on("b 0", [&] {
        for (CCAction* action : {a, b, c})
            node->stopAction(action);
        other->removeFromParent();
    });
    EXPECT_THAT(frames(2), ElementsAre("a 0", "b 0", "d 0", "d 0.5"));

    // After a stop-all the turn goes on from the place that it had reached: "f" takes the place of "d" and waits.
    journal.on("d 1", [&] {
        node->stopAllActions();
        run(node, "f");
        run(node, "g");
    });
    EXPECT_THAT(frames(), ElementsAre("d 1", "g 0"));

    const Weak<CCNode> watched = node;
    journal.on("f 0.5", [&] { node->removeFromParent(); });
    EXPECT_THAT(frames(2), ElementsAre("f 0", "g 0.5", "f 0.5"));
    EXPECT_FALSE(watched);
}

TEST_F(ActionTest, DestructorOfAFinishedTargetMayStopTheNextTarget)
{
    struct Vengeful : CCNode {
        ~Vengeful() override { victim->stopAllActions(); }
        CCNode* victim = nullptr;
    };
    {
        // After this block only the manager holds `doomed`. Its action ends in the first step, and
        // the destructor then stops the actions of `node`, the next in line, while the targets are
        // being walked; "b" must still run.
        const auto doomed = makeRef<Vengeful>();
        doomed->victim = node;
        manager->addAction(makeRef<CCActionInstant>(), doomed, false);
    }
    run(node, "a");
    run(other, "b");
    EXPECT_THAT(frames(), ElementsAre("b 0"));
}

TEST_F(ActionTest, CallbackThatAlwaysRunsAnotherCannotHangTheFrame)
{
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        // The swap puts each new action on the other target, behind the one being stepped, where a
        // frame without a limit would reach it again and again.
        std::swap(node, other);
        node->runAction(makeRef<Call>(again));
    };
    again();
    step();
    const int inOneFrame = calls;
    EXPECT_GT(inOneFrame, 10);
    step();
    EXPECT_GT(calls, inOneFrame);
}

#ifdef __SANITIZE_ADDRESS__
TEST_F(ActionTest, SteadyFrameAllocatesNothing)
{
    struct Spin : CCActionInterval {
        using CCActionInterval::CCActionInterval;
        void apply(CCNode& target, float progress) override { target.setRotation(progress * 360); }
    };
    // The z orders run from -2 to 2, so the children are not simply in the order of adding, and a
    // duration of 100 keeps the actions from ending while allocations are counted.
    for (int i = 0; i < 100; ++i) {
        CCNode* child = CCNode::create();
        node->addChild(child, i % 5 - 2);
        child->runAction(makeRef<Spin>(100));
        child->scheduleUpdate();
    }
    step(2);

    // Static, because a lambda passed as a plain function pointer cannot capture, and of this
    // thread alone, so that allocations of others do not count.
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    // Without the driver's part of the frame, which is free to allocate.
    director()->getScheduler()->update(kFrameTime);
    scene()->visit();
    EXPECT_EQ(allocations, 0);
}
#endif

} // namespace
} // namespace curtain::test
