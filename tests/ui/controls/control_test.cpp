// Native listeners of controls. What scripts see of them is tested in tests/scripts/controls.

#include "support/fake_script_engine.h"
#include "support/stage/stage_test.h"
#include "ui/controls/control.h"

#include <gmock/gmock.h>

#include <functional>

namespace curtain::test {
namespace {

using testing::ElementsAre;

// Listeners write what they hear into the one list of the fixture, which send() hands over and
// empties, so each expectation sees only the events of its own send.
class ControlTest : public StageTest {
protected:
    struct Listener : CCObject {
        void first(CCObject*, CCControlEvent event) { hear("first", event); }
        void second(CCObject*, CCControlEvent event) { hear("second", event); }
        void hear(const char* action, CCControlEvent event)
        {
            heard->push_back(name + "." + action + " " + std::to_string(event));
            // Runs after the entry is written, so a callback that changes the control's list or
            // drops the control cannot lose the record of the call it came from.
            if (then)
                then();
        }

        std::string name;
        std::vector<std::string>* heard = nullptr;
        std::function<void()> then;
    };

    Ref<Listener> listener(const std::string& name)
    {
        auto made = makeRef<Listener>();
        made->name = name;
        made->heard = &heard;
        return made;
    }

    std::vector<std::string> send(CCControlEvent events)
    {
        control->sendActionsForControlEvents(events);
        // Reads only the fixture's list, not the control, which a listener may have let go of
        // during the send.
        return std::exchange(heard, {});
    }

    const ControlAction first = controlAction(&Listener::first);
    const ControlAction second = controlAction(&Listener::second);
    std::vector<std::string> heard;
    Ref<CCControl> control = makeRef<CCControl>();
    Ref<Listener> a = listener("a");
    Ref<Listener> b = listener("b");
};

TEST_F(ControlTest, DeliversByEventAndThenInOrderOfAdding)
{
    // One call with a mask adds the pair for both events in it. The third call repeats the pair
    // for 32, which makes a second entry rather than replacing the first.
    control->addTargetForControlEvents(a, first, 32 | 512);
    control->addTargetForControlEvents(b, second, 1 | 32);
    control->addTargetForControlEvents(a, first, 32);
    // A null target or a null action adds nothing, so b stays the only listener for 1.
    control->addTargetForControlEvents(nullptr, first, 1);
    control->addTargetForControlEvents(a, nullptr, 1);

    // The lower event goes out first with all its listeners, and each is told the single event,
    // not the mask that was sent.
    EXPECT_THAT(send(1 | 32), ElementsAre("b.second 1", "a.first 32", "b.second 32", "a.first 32"));
    // Nobody listens for 2, and 512 reaches no one even though a was added for it above.
    EXPECT_THAT(send(2 | 512), ElementsAre());
}

TEST_F(ControlTest, RunsTheHandlerOfTheWholeMaskAfterTheListenersOfEachEvent)
{
    FakeScriptEngine& engine = FakeScriptEngine::install();
    const auto script = [&](const std::string& name) {
        // The name is captured by value, because the reference is to a temporary that is gone by
        // the time the handler runs.
        return engine.handler([this, name](const ScriptCall& call) {
            // A call that carries a name or another object gets a suffix, which makes the
            // comparison of the lists fail.
            heard.push_back(name
                            + (call.name.empty() && call.object == control.get() ? "" : " with the wrong arguments"));
        });
    };
    control->addTargetForControlEvents(a, first, 1 | 32);
    control->addHandleOfControlEvent(script("both"), 1 | 32);
    control->addHandleOfControlEvent(script("down"), 1);
    control->addHandleOfControlEvent(script("up"), 32);

    // The handler is looked up by the mask 1 | 32 as sent, so "down" and "up" stay silent, yet it
    // runs once for each event in that mask.
    EXPECT_THAT(send(1 | 32), ElementsAre("a.first 1", "both", "a.first 32", "both"));
    EXPECT_THAT(send(32), ElementsAre("a.first 32", "up"));
    EXPECT_THAT(send(512), ElementsAre());
}

TEST_F(ControlTest, RemovesTheListenersThatMatch)
{
    for (const Ref<Listener>& each : {a, b}) {
        control->addTargetForControlEvents(each, first, 1 | 2 | 4 | 8);
        control->addTargetForControlEvents(each, second, 1 | 2 | 4 | 8);
    }
    // Each removal has an event bit to itself, so its effect shows apart from the others. A null
    // stands for any target or any action, and two nulls clear the event.
    control->removeTargetForControlEvents(a, first, 1);
    control->removeTargetForControlEvents(a, nullptr, 2);
    control->removeTargetForControlEvents(nullptr, first, 4);
    control->removeTargetForControlEvents(nullptr, nullptr, 8);

    EXPECT_THAT(send(1), ElementsAre("a.second 1", "b.first 1", "b.second 1"));
    EXPECT_THAT(send(2), ElementsAre("b.first 2", "b.second 2"));
    EXPECT_THAT(send(4), ElementsAre("a.second 4", "b.second 4"));
    EXPECT_THAT(send(8), ElementsAre());
}

TEST_F(ControlTest, AListenerMayChangeTheListAndDropOtherListenersAndTheControl)
{
    const Ref<Listener> c = listener("c");
    for (Listener* each : {a.get(), b.get(), c.get()})
        control->addTargetForControlEvents(each, first, 1 | 2);
    // This runs in the middle of delivering event 1. Afterwards a is gone from the list for event
    // 2, b hears nothing once the fixture's reference is dropped, and c still gets both events
    // although the fixture has let go of the control.
    a->then = [&] {
        control->removeTargetForControlEvents(a, nullptr, 1 | 2);
        b = nullptr;
        control = nullptr;
    };

    EXPECT_THAT(send(1 | 2), ElementsAre("a.first 1", "c.first 1", "c.first 2"));
}

} // namespace
} // namespace curtain::test
