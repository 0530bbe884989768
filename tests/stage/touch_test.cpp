/*
 * Sends simulated fingers through the stage and checks which nodes and delegates hear of them, and
 * in what order. Pads write their callbacks to a shared journal, and a test compares the lines it
 * takes with the expected sequence. Taking also clears the journal, so a list covers what happened
 * since the last one. Most tests go through the scene's node tree; the last two hand pads to the
 * dispatcher directly, as delegates.
 */
#include "base/set.h"
#include "journal.h"
#include "stage/touch_dispatcher.h"
#include "support/stage/stage_test.h"

namespace curtain::test {
namespace {

// Ids are joined without a separator in the set's own order, so touches 0, 1 and 2 give "012".
// That reads clearly as long as ids have one digit.
std::string idsOf(const CCSet* touches)
{
    std::string ids;
    for (CCObject* touch : *touches)
        ids += std::to_string(static_cast<CCTouch*>(touch)->getID());
    return ids;
}

/// A square of 100 that writes the touches aimed at it to the journal, and on request those that pass through it.
struct Pad : CCNode {
    explicit Pad(std::string name)
        : name(std::move(name))
    {
        setContentSize({100, 100});
    }

    void write(const std::string& event) const { journal.write(name + ' ' + event); }
    // The answer is letsThrough whether or not anything is written, so a pad with writesCaptures
    // off can still refuse a touch without leaving a line.
    bool capture(const std::string& event) const
    {
        if (writesCaptures)
            write("sees " + event);
        return letsThrough;
    }

    bool ccTouchCaptureBegan(CCTouch*, CCNode*) override { return capture("began"); }
    bool ccTouchCaptureMoved(CCTouch*, CCNode*) override { return capture("moved"); }
    // There is no result to return here, so a pad cannot hold back the end of a touch.
    void ccTouchCaptureEnded(CCTouch*, CCNode*) override { capture("ended"); }

    bool ccTouchBegan(CCTouch* touch, CCEvent*) override
    {
        // The dispatcher updates this same object on later moves, so a test can keep it from the
        // beginning and read its locations afterwards.
        lastTouch = touch;
        // Written before the answer is returned, so an action hooked to this line runs in the
        // middle of the dispatch.
        write("began");
        return claims;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { write("moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { write("ended"); }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { write("cancelled"); }

    // The plural callbacks serve pads in all-at-once mode and standard delegates, and name the
    // fingers in the set.
    void ccTouchesBegan(CCSet* touches, CCEvent*) override { write("began " + idsOf(touches)); }
    void ccTouchesMoved(CCSet* touches, CCEvent*) override { write("moved " + idsOf(touches)); }
    void ccTouchesEnded(CCSet* touches, CCEvent*) override { write("ended " + idsOf(touches)); }
    void ccTouchesCancelled(CCSet* touches, CCEvent*) override { write("cancelled " + idsOf(touches)); }
    void ccTouchesAdded(CCSet* touches, CCEvent*) override { write("added " + idsOf(touches)); }
    void ccTouchesRemoved(CCSet* touches, CCEvent*) override { write("removed " + idsOf(touches)); }

    std::string name;
    // The answer to ccTouchBegan. A pad that says false hears no more of that touch.
    bool claims = true;
    bool writesCaptures = false;
    bool letsThrough = true;
    Ref<CCTouch> lastTouch;
};

// A pad left at its default position holds kInside and not kBeside. One moved 200 to the right
// holds kBeside and not kInside.
constexpr CCPoint kInside{50, 50};
constexpr CCPoint kBeside{250, 50};

class TouchTest : public StageTest {
protected:
    // The parent owns the pad and the caller gets a plain pointer, so a test that takes the pad
    // out of the tree and still needs it must hold a Ref. Among siblings of equal z-order, the pad
    // added last is on top.
    Pad* pad(const std::string& name, CCNode* parent = nullptr, int mode = kCCTouchesOneByOne)
    {
        Pad* node = makeAutoreleased<Pad>(name);
        node->setTouchEnabled(true);
        node->setTouchMode(mode);
        (parent ? parent : scene())->addChild(node);
        step();
        return node;
    }

    // The result includes lines left in the journal before the tap, which some tests rely on.
    std::vector<std::string> tapped(const CCPoint& point = kInside)
    {
        tap(point);
        return journal.take();
    }

    CCTouchDispatcher* dispatcher = director()->getTouchDispatcher();
};

TEST_F(TouchTest, TopmostNodeComesFirstAndSwallowsWhetherOrNotItClaims)
{
    Pad* lower = pad("lower");
    Pad* upper = pad("upper");
    EXPECT_THAT(tapped(), ElementsAre("upper began", "upper ended"));
    EXPECT_THAT(tapped(kBeside), IsEmpty());

    // Refusing the touch costs upper its "ended", yet the touch is still swallowed and lower hears
    // nothing.
    upper->claims = false;
    EXPECT_THAT(tapped(), ElementsAre("upper began"));

    // Now lower is on top and lets touches pass on to upper. Upper still refuses, so lower alone
    // gets the end.
    lower->setZOrder(1);
    lower->setTouchSwallowEnabled(false);
    step();
    EXPECT_THAT(tapped(), ElementsAre("lower began", "upper began", "lower ended"));
}

TEST_F(TouchTest, NodeIsOutOfReachWhileItOrAnAncestorIsClosed)
{
    pad("below");
    CCNode* parent = add(CCNode::create());
    Pad* node = pad("node", parent);
    const std::function<void(bool)> switches[] = {
        [&](bool on) { parent->setVisible(on); },
        [&](bool on) { parent->setTouchCaptureEnabled(on); },
        [&](bool on) { node->setTouchEnabled(on); },
    };
    // Each switch is turned back on before the next is tried, so each one is shown to close the
    // node by itself.
    for (const auto& set : switches) {
        set(false);
        EXPECT_THAT(tapped(), ElementsAre("below began", "below ended"));
        set(true);
        EXPECT_THAT(tapped(), ElementsAre("node began", "node ended"));
    }

    // Losing its parent switches touch off for good.
    const Ref<Pad> held = node;
    // The Ref keeps the pad alive between leaving its parent and being added again.
    node->removeFromParent();
    add(node);
    step();
    EXPECT_THAT(tapped(), ElementsAre("below began", "below ended"));
}

TEST_F(TouchTest, EveryPhasePassesDownThroughTheAncestors)
{
    pad("below");
    Pad* parent = pad("parent");
    Pad* child = pad("child", parent);
    parent->writesCaptures = child->writesCaptures = true;
    // One move, ending outside both pads. The child still gets the move and the end, because its
    // target was settled when the touch began.
    drag(kInside, kBeside, 1);
    EXPECT_THAT(journal.take(),
                ElementsAre("parent sees began", "child sees began", "child began", "parent sees moved",
                            "child sees moved", "child moved", "parent sees ended", "child sees ended", "child ended"));

    // The parent is asked twice: first as the child's ancestor, where its refusal comes before the
    // child is asked, then for itself as a target. Both fail, so the touch falls to the pad below.
    parent->letsThrough = false;
    EXPECT_THAT(tapped(), ElementsAre("parent sees began", "parent sees began", "below began", "below ended"));
}

TEST_F(TouchTest, ScriptListenersCanCaptureButNotRefuseATouch)
{
    FakeScriptEngine& engine = FakeScriptEngine::install();
    CCLayer* layer = add(CCLayer::create());
    layer->setTouchEnabled(true);
    layer->addNodeEventListener(NODE_TOUCH_EVENT, engine.handler());
    bool letThrough = true;
    // Answers true to nothing but capture calls. The target call for the beginning therefore
    // returns 0, and "target 2" still arrives, which shows that this answer is ignored.
    engine.onCall = [&](const ScriptCall& call) {
        if (call.kind == "touch")
            journal.write((call.touchKind == kCCTouchCapturing ? "capture " : "target ") + std::to_string(call.code));
        return letThrough && call.touchKind == kCCTouchCapturing;
    };
    EXPECT_THAT(tapped({470, 310}), ElementsAre("capture 0", "target 0", "capture 2", "target 2"));
    letThrough = false;
    EXPECT_THAT(tapped(), ElementsAre("capture 0"));
    // The function refers to locals of this test, while the engine belongs to the holder and may
    // be called after they are gone.
    engine.onCall = nullptr;
}

TEST_F(TouchTest, FurtherFingersReachOnlyTheNodesThatHoldTheFirst)
{
    pad("elsewhere")->setPosition(200, 0);
    pad("all", nullptr, kCCTouchesAllAtOnce);
    pad("one")->setTouchSwallowEnabled(false);

    // Fingers 70 and 80 become touches 0 and 1. The second lands on "elsewhere", which stays
    // silent because a gesture is already under way. "all" gets it as added, and "one" follows
    // just its first finger.
    touchDown(kInside, 70);
    touchDown(kBeside, 80);
    touchMove(kInside, 80);
    EXPECT_THAT(journal.take(), ElementsAre("one began", "all began 0", "all added 1", "all moved 1"));
    // With another finger still down, lifting the first is a removal for "all"; lifting the last
    // one is the end. After that "elsewhere" can be reached again.
    touchUp(kInside, 70);
    touchUp(kInside, 80);
    EXPECT_THAT(journal.take(), ElementsAre("one ended", "all removed 0", "all ended 1"));
    EXPECT_THAT(tapped(kBeside), ElementsAre("elsewhere began", "elsewhere ended"));
}

TEST_F(TouchTest, CancellingOneFingerTellsTheTargetsOfTheOthersToo)
{
    pad("left");
    Pad* right = pad("right");
    right->setPosition(200, 0);
    // Right is topmost and is told first. With swallowing off, the batch goes on to left.
    right->setTouchSwallowEnabled(false);
    touch(TouchPhase::Began, {{0, kInside}, {1, kBeside}});
    // Both pads are cancelled though finger 1 is still down, and lifting it afterwards writes
    // nothing.
    touchCancel(kInside, 0);
    touchUp(kBeside, 1);
    EXPECT_THAT(journal.take(), ElementsAre("right began", "left began", "right cancelled", "left cancelled"));
}

TEST_F(TouchTest, TouchWhoseEndIsLostDoesNotBlockTheNext)
{
    pad("node");
    touchDown(kInside);
    director()->pushScene(CCScene::create());
    step();
    EXPECT_THAT(journal.take(), ElementsAre("node began", "node cancelled"));
    // The journal is not taken after this, so a line caused by this late lift would show up in the
    // last expectation.
    touchUp(kInside);
    director()->popScene();
    step();

    touchDown(kInside);
    // The lift happens while dispatching is off, so the node does not hear of it. The old touch is
    // cancelled before the next tap begins, and the first "node began" below belongs to that old
    // touch.
    dispatcher->setDispatchEvents(false);
    touchUp(kInside);
    dispatcher->setDispatchEvents(true);
    EXPECT_THAT(tapped(), ElementsAre("node began", "node cancelled", "node began", "node ended"));
}

TEST_F(TouchTest, CallbacksMayRemoveNodesAndScenes)
{
    director()->pushScene(CCScene::create());
    step();
    const Weak<CCScene> pushed = scene();
    std::map<std::string, Pad*> pads;
    // Added from "e" to "a", so "a" is topmost and is told first; without swallowing, the touch
    // can reach them all.
    for (const char* name : {"e", "d", "c", "b", "a"})
        (pads[name] = pad(name))->setTouchSwallowEnabled(false);

    // Runs inside the pad's own ccTouchBegan, which still reads its members afterwards, so the
    // dispatcher has to keep a removed node alive. "b" is removed before its turn and hears
    // nothing.
    journal.on("a began", [&] {
        pads["a"]->removeFromParent();
        pads["b"]->removeFromParent();
    });
    journal.on("c moved", [&] { pads["d"]->removeFromParent(); });
    // Leaving the scene in the middle of the end phase turns the end that "e" was due into a
    // cancel.
    journal.on("c ended", [&] { director()->popToRootScene(); });
    drag(kInside, kInside, 1);
    EXPECT_THAT(
        journal.take(),
        ElementsAre("a began", "c began", "d began", "e began", "c moved", "e moved", "c ended", "e cancelled"));
    // After a step nothing may still hold the popped scene, neither the director nor the
    // dispatcher.
    step();
    EXPECT_FALSE(pushed);
}

TEST_F(TouchTest, ViewTracksFiveFingersInDesignUnits)
{
    const auto all = makeRef<Pad>("all");
    dispatcher->addStandardDelegate(all, 0);
    // Fingers 10 to 14 take ids 0 to 4. The repeated 11 is dropped, and 15 finds no free id.
    // Lifting 12 frees id 2, which 16 takes later; moving 15 or pressing 10 again does nothing.
    // The last cancel thus covers ids 0 and 2.
    touch(TouchPhase::Began, {{10, {}}, {11, {}}, {11, {}}, {12, {}}, {13, {}}, {14, {}}, {15, {}}});
    touchUp({}, 12);
    touchMove({}, 15);
    touchDown({}, 10);
    touchDown({}, 16);
    touch(TouchPhase::Cancelled, {{10, {}}, {15, {}}, {16, {}}});
    EXPECT_THAT(journal.take(), ElementsAre("all began 01234", "all ended 2", "all began 2", "all cancelled 02"));

    view()->setDesignResolutionSize(160, 160, kResolutionShowAll);
    // Just the targeted callback stores lastTouch, so the pad is also added as a targeted
    // delegate.
    dispatcher->addTargetedDelegate(all, 0, true);
    view()->handleTouchesBegin({{ViewTouch{1, {200, 100}}}});
    view()->handleTouchesMove({{ViewTouch{1, {220, 60}}}});
    // The numbers fit a view of 480 by 320 at scale 2 with a band of 80 on the left, and y is
    // flipped: (200 - 80) / 2 = 60 and (320 - 100) / 2 = 110.
    EXPECT_TRUE(isNear(all->lastTouch->previousGLLocation(), {60, 110}));
    EXPECT_TRUE(isNear(all->lastTouch->glLocation(), {70, 130}));
}

TEST_F(TouchTest, DispatcherServesTargetedDelegatesFirstAndChangesAfterTheBatch)
{
    const auto standard = makeRef<Pad>("standard");
    const auto older = makeRef<Pad>("older");
    const auto newer = makeRef<Pad>("newer");
    dispatcher->addStandardDelegate(standard, -9);
    // Adding a delegate twice must not make it hear a touch twice.
    dispatcher->addStandardDelegate(standard, -9);
    dispatcher->addTargetedDelegate(older, -5, false);
    dispatcher->addTargetedDelegate(newer, 5, true);
    EXPECT_THAT(tapped(), ElementsAre("newer began", "newer ended"));

    // Unlike a node, a targeted delegate swallows nothing when it refuses, so the touch goes on to
    // older and standard.
    newer->claims = false;
    // Both changes wait for the batch to finish: older still gets this beginning but no end, and
    // late misses the beginning but gets the end. The dispatcher must hold late itself, as the Ref
    // here is a temporary.
    journal.on("newer began", [&] {
        dispatcher->removeDelegate(older);
        dispatcher->addStandardDelegate(makeRef<Pad>("late"), 0);
    });
    // Standard comes after late and still gets its end, since the removal too waits for the batch.
    journal.on("late ended 0", [&] { dispatcher->removeAllDelegates(); });
    EXPECT_THAT(tapped(),
                ElementsAre("newer began", "older began", "standard began 0", "late ended 0", "standard ended 0"));
    EXPECT_THAT(tapped(), IsEmpty());
}

} // namespace
} // namespace curtain::test
