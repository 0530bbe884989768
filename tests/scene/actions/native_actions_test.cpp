// What scripts cannot reach. The rest of the actions is tested in tests/scripts/actions.

#include "scene/actions/action_tween.h"
#include "scene/actions/ease_actions.h"
#include "scene/actions/instant_actions.h"
#include "scene/actions/speed.h"
#include "scene/actions/timing_actions.h"
#include "stage/action_manager.h"
#include "stage/node.h"

#include <gmock/gmock.h>

namespace curtain {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Writes "(" as it starts and ")" as it stops, and counts every call, also one that its base would absorb.
class Bracket : public CCActionInterval {
public:
    using CCActionInterval::CCActionInterval;

    void startWithTarget(CCNode* target) override
    {
        // The base must see every start, since it takes the target and resets the elapsed time for
        // a part that is started again.
        CCActionInterval::startWithTarget(target);
        calls += '(';
    }
    // Nothing is forwarded to the base, so a surplus stop shows up as a surplus bracket.
    void stop() override { calls += ')'; }

    std::string calls;
};

// Records what arrives, in order, both as the delegate of a tween and as the receiver of native
// calls.
class Dial : public CCNode, public CCActionTweenDelegate {
public:
    void updateTweenValue(float value, const std::string& key) override { values.emplace_back(key, value); }
    void count() { ++counted; }
    void note(CCNode* node) { noted = node; }

    std::vector<std::pair<std::string, float>> values;
    int counted = 0;
    CCNode* noted = nullptr;
};

// Runs the action for up to 50 seconds, longer than any action here lasts. The first frame of an
// interval action counts as time 0, so one second takes three frames: 0, 0.5 and 1. A failed
// assertion leaves only this helper, and the calling test goes on.
void runToEnd(CCAction* action, CCNode* node)
{
    const auto manager = makeRef<CCActionManager>();
    manager->addAction(action, node, false);
    for (int frame = 0; frame < 100; ++frame)
        manager->update(0.5f);
    ASSERT_EQ(manager->numberOfRunningActionsInTarget(node), 0u);
}

TEST(Actions, EveryStartOfAPartHasOneStop)
{
    const auto calls = [](auto wrap) {
        // This reference keeps the part alive after the manager and the wrapper are gone, so that
        // its record can still be read.
        const auto part = makeRef<Bracket>(1.0f);
        runToEnd(wrap(part.get()), CCNode::create());
        return part->calls;
    };
    EXPECT_EQ(calls([](Bracket* part) { return CCRepeat::create(part, 3); }), "()()()");
    EXPECT_EQ(calls([](Bracket* part) { return CCRepeat::create(part, 0); }), "");
    // The same part stands in three places: once before the repeat, twice in it and once after it,
    // which makes four pairs.
    EXPECT_EQ(calls([](Bracket* part) {
                  return CCSequence::create({part, CCRepeat::create(part, 2), part});
              }),
              "()()()()");
    // The part is over after one of the spawn's two seconds and must not be stopped again at the
    // end.
    EXPECT_EQ(calls([](Bracket* part) { return CCSpawn::create({part, CCDelayTime::create(2)}); }), "()");
    EXPECT_EQ(calls([](Bracket* part) { return CCSpeed::create(CCEaseBackOut::create(part), 2); }), "()");
    EXPECT_EQ(calls([](Bracket* part) { return CCTargetedAction::create(nullptr, CCReverseTime::create(part)); }),
              "()");
}

TEST(Actions, ListsEndAtTheFirstNull)
{
    CCDelayTime* second = CCDelayTime::create(1);
    // Only the two delays before the null count, 1 + 1 = 2. A list that starts with null has no
    // action at all, and the result is null.
    EXPECT_EQ(CCSequence::create({second, second, nullptr, second})->getDuration(), 2);
    EXPECT_EQ(CCSpawn::create({nullptr, second}), nullptr);
}

TEST(Actions, TweenHandsItsKeyAndValuesToTheDelegate)
{
    const auto dial = makeRef<Dial>();
    const auto tween = copyOf(CCActionTween::create(1, "level", 2, 10));
    runToEnd(tween, dial);
    // At double speed one frame covers the whole second, so the reversed tween reports only its
    // ends, 10 and then 2.
    runToEnd(CCSpeed::create(tween, 2)->reverse(), dial);
    EXPECT_THAT(
        dial->values,
        ElementsAre(Pair("level", 2), Pair("level", 6), Pair("level", 10), Pair("level", 10), Pair("level", 2)));

    // A plain node is no tween delegate: the tween must run through on it without a crash and
    // without reaching the dial.
    runToEnd(tween, CCNode::create());
    EXPECT_EQ(dial->values.size(), 5u);
}

TEST(Actions, NativeCallsHoldTheirReceiver)
{
    auto dial = makeRef<Dial>();
    const Weak<Dial> watched = dial.get();
    CCSequence* calls = CCSequence::create(
        {CCCallFunc::create(dial.get(), &Dial::count), CCCallFuncN::create(dial.get(), &Dial::note)});
    // From here on only the call actions can keep the dial alive.
    dial = nullptr;

    CCNode* node = CCNode::create();
    // The reversed sequence holds new call actions, which need the receiver just as much. Only
    // this one is run, hence a count of 1.
    runToEnd(calls->reverse(), node);
    // An assertion, because the next lines dereference the pointer.
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->counted, 1);
    EXPECT_EQ(watched->noted, node);
}

} // namespace
} // namespace curtain
