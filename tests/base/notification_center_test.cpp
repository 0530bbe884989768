/*
 * Checks the process-wide notification centre through a fake script engine, which numbers handlers
 * from 1 and records the calls it receives. The fixture purges the centre before and after each
 * test, and post() empties the engine's record, so an expectation sees just the handlers of its
 * own post. Notifications sent from another thread wait until the test runs the posted tasks.
 */
#include "base/boxed.h"
#include "base/main_thread.h"
#include "base/notification_center.h"
#include "support/fake_script_engine.h"

#include <gtest/gtest.h>

#include <thread>

namespace curtain::test {
namespace {

class Notifications : public testing::Test {
protected:
    using Handlers = std::vector<int>;

    // The centre is the process's; each test starts from none and leaves none.
    Notifications() { CCNotificationCenter::purgeNotificationCenter(); }
    ~Notifications() override { CCNotificationCenter::purgeNotificationCenter(); }

    static CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

    Handlers post(const std::string& name)
    {
        center()->postNotification(name);
        Handlers called;
        for (const ScriptCall& call : std::exchange(engine.calls, {}))
            called.push_back(call.handler);
        return called;
    }

    FakeScriptEngine& engine = FakeScriptEngine::install();
    Ref<CCObject> target = makeRef<CCObject>();
};

TEST_F(Notifications, ATargetObservesANameOnceAndItsHandlersAreReleasedWithIt)
{
    center()->registerScriptObserver(target, engine.handler(), "a");
    // Without a target, handler 2 is out of reach of removeAllObservers(target) below.
    center()->registerScriptObserver(nullptr, engine.handler(), "a");
    // Repeats a pair of target and name, so handler 3 is refused and released. "A" in the next
    // line is another name, and handler 4 is accepted.
    center()->registerScriptObserver(target, engine.handler(), "a");
    center()->registerScriptObserver(target, engine.handler(), "A");
    EXPECT_EQ(post("a"), (Handlers{1, 2}));
    EXPECT_FALSE(engine.holds(3));
    EXPECT_EQ(center()->getObserverHandlerByName("A"), 4);

    EXPECT_EQ(center()->removeAllObservers(target), 2);
    EXPECT_EQ(post("a"), Handlers{2});
    EXPECT_EQ(center()->getObserverHandlerByName("A"), -1);
    EXPECT_FALSE(engine.holds(1) || engine.holds(4));
}

TEST_F(Notifications, APostReachesTheObserversThatWereThereWhenItBegan)
{
    // Runs inside handler 1, while handler 2 is still waiting for its turn in the same post. The
    // engine must hold handler 2 until then, although its observer and the centre itself are gone.
    // Handler 3, registered here, first hears the next post.
    const auto rearrange = [&](const ScriptCall&) {
        center()->unregisterScriptObserver(target, "a");
        CCNotificationCenter::purgeNotificationCenter();
        center()->registerScriptObserver(nullptr, engine.handler(), "a");
        EXPECT_TRUE(engine.holds(2));
    };
    center()->registerScriptObserver(nullptr, engine.handler(rearrange), "a");
    center()->registerScriptObserver(target, engine.handler(), "a");
    EXPECT_EQ(post("a"), (Handlers{1, 2}));
    EXPECT_FALSE(engine.holds(2));
    EXPECT_EQ(post("a"), Handlers{3});
}

TEST_F(Notifications, APostFromAWorkerArrivesOnTheMainThread)
{
    float level = 0;
    const auto listen = [&](const ScriptCall& call) { level = dynamic_cast<CCFloat&>(*call.object).getValue(); };
    center()->registerScriptObserver(target, engine.handler(listen), "level");

    std::thread([] { CCNotificationCenter::postFromAnyThread("level", makeRef<CCFloat>(0.5f)); }).join();
    // The join shows that the worker has posted by now, so the level is still 0 because delivery
    // waits for runPostedTasks().
    EXPECT_EQ(level, 0);
    runPostedTasks();
    EXPECT_EQ(level, 0.5f);
}

} // namespace
} // namespace curtain::test
