/*
 * Checks the director's scene stack, frame rate, projection, statistics and fitting of the design
 * to the frame. Scenes made by `named` write their life cycle into the journal, and `frame` steps
 * once and returns those lines, so a test sees both which events came and in what order. Requests
 * such as pushScene mostly take effect in the next frame, which is why tests look at the journal
 * before and after a step. `driver` stands in for the platform's frame driver and keeps what the
 * director tells it.
 */
#include "base/boxed.h"
#include "gfx/configuration.h"
#include "gfx/texture.h"
#include "journal.h"
#include "stage/layer_color.h"
#include "stage/stats_overlay.h"
#include "support/stage/stage_test.h"

namespace curtain::test {
namespace {

// It puts itself in place and takes itself out again, so that the director is not left with a
// pointer to a driver that has gone.
struct Driver : FrameDriver {
    Driver() { CCDirector::setFrameDriver(this); }
    ~Driver() override { CCDirector::setFrameDriver(nullptr); }
    void setAnimationInterval(double seconds) override { interval = seconds; }
    void directorEnded() override { ended = true; }

    double interval = 0;
    bool ended = false;
};

/// A transition with no animation, which lasts until it is replaced.
struct Transition : CCScene {
    explicit Transition(CCScene* incoming)
        : incoming(incoming)
    {
    }
    CCScene* getIncomingScene() const override { return incoming; }
    CCScene* getOutgoingScene() const override { return outgoing; }
    void onEnter() override
    {
        CCScene::onEnter();
        incoming->onEnter();
    }
    // The outgoing scene keeps running until the transition itself leaves, and only then is the
    // incoming one told that it has arrived.
    void onExit() override
    {
        CCScene::onExit();
        if (outgoing->isRunning())
            outgoing->onExit();
        incoming->onEnterTransitionDidFinish();
    }

    Ref<CCScene> incoming;
    // Read when the transition is made, so that has to happen while the scene to leave is still
    // running.
    Ref<CCScene> outgoing = CCDirector::sharedDirector()->getRunningScene();
};

class DirectorTest : public StageTest {
protected:
    DirectorTest() { recorded(scene(), "root"); }

    static CCScene* named(const std::string& name) { return recorded(CCScene::create(), name); }

    std::vector<std::string> frame()
    {
        step();
        return journal.take();
    }

    Driver driver;
};

TEST_F(DirectorTest, ScenesChangeInTheNextFrameAndOnlyDiscardedOnesAreCleanedUp)
{
    director()->pushScene(named("a"));
    EXPECT_THAT(journal.take(), IsEmpty());
    EXPECT_THAT(frame(), ElementsAre("root exiting", "root exit", "a enter", "a entered"));

    director()->replaceScene(named("b"));
    EXPECT_THAT(frame(), ElementsAre("a exiting", "a exit", "a cleanup", "b enter", "b entered"));

    director()->popScene();
    EXPECT_THAT(frame(), ElementsAre("b exiting", "b exit", "b cleanup", "root enter", "root entered"));

    // Several changes in one frame: the stack decides, not the last of them.
    director()->pushScene(named("skipped"));
    director()->replaceScene(named("c"));
    EXPECT_THAT(frame(), ElementsAre("root exiting", "root exit", "c enter", "c entered"));
}

TEST_F(DirectorTest, CoveredScenesThatLeaveTheStackUnseenAreCleanedUp)
{
    for (const char* name : {"a", "b"}) {
        director()->pushScene(named(name));
        frame();
    }
    // The stack was root, a, b. Two pops leave root, which "c" then replaces. All three scenes go,
    // but only "b" was running, so the other two are cleaned up without an exit.
    director()->popScene();
    director()->popScene();
    director()->replaceScene(named("c"));
    EXPECT_THAT(frame(),
                ElementsAre("a cleanup", "root cleanup", "b exiting", "b exit", "b cleanup", "c enter", "c entered"));
}

TEST_F(DirectorTest, PoppingToALevelExitsEachSceneOnce)
{
    for (const char* name : {"a", "b"}) {
        director()->pushScene(named(name));
        frame();
    }
    // With three scenes on the stack, level 3 has nothing to pop; a level below zero and null
    // scenes change nothing either.
    director()->popToSceneStackLevel(3);
    director()->popToSceneStackLevel(-1);
    director()->pushScene(nullptr);
    director()->replaceScene(nullptr);
    EXPECT_THAT(frame(), IsEmpty());

    // The exit and the cleanups happen at once here; only the entering of root waits for the
    // frame.
    director()->popToRootScene();
    EXPECT_THAT(journal.take(), ElementsAre("b exiting", "b exit", "b cleanup", "a cleanup"));
    EXPECT_THAT(frame(), ElementsAre("root enter", "root entered"));
}

TEST_F(DirectorTest, TransitionEntersItsSceneWhoseListenerMayGoOnToAnother)
{
    CCScene* incoming = named("a");
    director()->replaceScene(makeRef<Transition>(incoming));
    EXPECT_THAT(frame(), ElementsAre("a enter"));

    director()->replaceScene(incoming);
    // The listener asks for "b" while the change to "a" is still going on. That change is finished
    // first, down to the cleanup of root, and "b" comes a frame later.
    journal.on("a entered", [&] { director()->replaceScene(named("b")); });
    EXPECT_THAT(frame(), ElementsAre("root exit", "a entered", "root cleanup"));
    EXPECT_THAT(frame(), ElementsAre("a exiting", "a exit", "a cleanup", "b enter", "b entered"));
}

TEST_F(DirectorTest, TransitionThatIsCutShortLeavesNoSceneRunning)
{
    director()->pushScene(makeRef<Transition>(named("a")));
    frame();
    // "a" was entered by the transition and never stood on the stack itself. It would be left
    // running, so it has to be exited and cleaned up before root returns.
    director()->popScene();
    EXPECT_THAT(
        frame(),
        ElementsAre("root exit", "a entered", "a exiting", "a exit", "a cleanup", "root enter", "root entered"));
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsItAtTheNextTick)
{
    const Weak<CCDirector> ending = director();
    const Weak<CCNode> offStage = CCNode::create();
    offStage->scheduleUpdate();
    ending->stopAnimation();
    // The first pop empties the stack and the second finds nothing to pop. The end comes with the
    // next tick, although the animation is stopped.
    ending->popScene();
    ending->popScene();
    EXPECT_FALSE(driver.ended);

    EXPECT_THAT(frame(), ElementsAre("root exiting", "root exit", "root cleanup"));
    EXPECT_TRUE(driver.ended);
    EXPECT_FALSE(ending);
    EXPECT_FALSE(offStage);
    EXPECT_FALSE(view()->isViewReady());

    // The next director starts with an empty stack, on which replacing runs the scene.
    director()->replaceScene(named("a"));
    EXPECT_THAT(frame(), ElementsAre("a enter", "a entered"));
}

TEST_F(DirectorTest, TouchRaisesTheFrameRateForSixHundredDrawnFrames)
{
    director()->setAnimationInterval(1.0 / 30);
    tap({5, 5});
    EXPECT_EQ(driver.interval, 1.0 / 60);
    // The second tap starts the count of 600 again, and the 5 steps with the animation stopped do
    // not count. After 599 more the fast rate still holds; the 600th brings back 1/30.
    step(599);
    tap({5, 5});
    director()->stopAnimation();
    step(5);
    director()->startAnimation();
    step(599);
    EXPECT_EQ(driver.interval, 1.0 / 60);
    step();
    EXPECT_EQ(driver.interval, 1.0 / 30);
    tap({5, 5});
    EXPECT_EQ(driver.interval, 1.0 / 60);
}

TEST_F(DirectorTest, PausedItDrawsSlowlyAndTimeStandsStill)
{
    struct Clock : CCNode {
        void update(float delta) override { time += delta; }
        float time = 0;
    };
    Clock* clock = add(makeAutoreleased<Clock>());
    clock->scheduleUpdate();
    director()->setAnimationInterval(0.02);
    director()->pause();
    // A second pause must not take the slow 0.25 for the interval to return to.
    director()->pause();
    EXPECT_EQ(driver.interval, 0.25);
    director()->setNotificationNode(CCLayerColor::create({0, 255, 0, 255}));
    step(1, 1);
    EXPECT_EQ(pixelAt(1, 1), ccc3(0, 255, 0));

    director()->resume();
    EXPECT_EQ(driver.interval, 0.02);
    director()->setNextDeltaTimeZero(true);
    // The first of these two frames counts as 0 and the second as 2, and the frame of -1 adds
    // nothing, so the sum is 2.
    step(2, 2);
    step(1, -1);
    EXPECT_EQ(clock->time, 2);
}

TEST_F(DirectorTest, BothProjectionsDrawAndConvertAlike)
{
    // The layer covers x 50 to 150 and y 200 to 300, and the pixels read lie just inside and
    // outside its upper left corner. The view is 320 high, so 20 from the top is 300 from the
    // bottom.
    add(CCLayerColor::create({255, 255, 255, 255}, 100, 100))->setPosition(50, 200);
    for (const int projection : {kCCDirectorProjection3D, kCCDirectorProjection2D}) {
        director()->setProjection(projection);
        step();
        EXPECT_EQ(pixelAt(51, 298), ccWHITE);
        EXPECT_EQ(pixelAt(48, 298), ccBLACK);
        EXPECT_EQ(pixelAt(51, 301), ccBLACK);
        EXPECT_TRUE(isNear(director()->convertToGL({50, 20}), {50, 300}, 0.5f));
        EXPECT_TRUE(isNear(director()->convertToUI({50, 300}), {50, 20}, 0.5f));
    }
}

TEST_F(DirectorTest, StatisticsAreShownTwiceASecond)
{
    static std::vector<FrameStats> shown;
    struct Overlay : StatsOverlay {
        void show(const FrameStats& stats) override { shown.push_back(stats); }
        void draw() override { journal.write("overlay"); }
    };
    CCDirector::setStatsOverlayFactory([] { return makeRef<Overlay>(); });
    add(CCLayerColor::create());
    add(CCLayerColor::create());
    EXPECT_THAT(frame(), IsEmpty());

    director()->setDisplayStats(true);
    // Ten frames of 0.125 s make 1.25 s, room for two half seconds, at 1 / 0.125 = 8 frames a
    // second. The two layers are the two draw calls.
    step(10, 0.125f);
    EXPECT_EQ(journal.take().size(), 10u);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].framesPerSecond, 8);
    EXPECT_EQ(shown[1].drawCalls, 2u);
}

/// A director of the test's own, which reads the configuration when it is made: every node makes one where there is
/// none, and a test before may have left it. The test's ends as a program's does.
class Director : public testing::Test {
protected:
    Director() { end(); }
    ~Director() override
    {
        end();
        // The format is static and outlives the director, so a later test would inherit it.
        CCTexture2D::setDefaultAlphaPixelFormat(m_pixelFormat);
    }

    // end() only asks, and the tick carries it out, so both are needed.
    static void end()
    {
        CCDirector* director = CCDirector::sharedDirector();
        director->end();
        director->frameTick();
    }

private:
    // Members are set up before the constructor's body runs, so this is the format from before the
    // first end().
    const CCTexture2DPixelFormat m_pixelFormat = CCTexture2D::defaultAlphaPixelFormat();
};

TEST_F(Director, TakesItsDefaultsFromTheConfiguration)
{
    CCConfiguration* configuration = CCConfiguration::sharedConfiguration();
    // 20 frames a second become an interval of 1 / 20 = 0.05. The values must be set before
    // sharedDirector() below makes the director that reads them.
    configuration->setObject("curtain.fps", CCString::create("20"));
    configuration->setObject("curtain.gl.projection", CCString::create("2d"));
    configuration->setObject("curtain.texture.pixel_format_for_png", CCString::create("rgba5551"));
    EXPECT_EQ(CCDirector::sharedDirector()->getAnimationInterval(), 0.05);
    EXPECT_EQ(CCDirector::sharedDirector()->getProjection(), kCCDirectorProjection2D);
    EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), kCCTexture2DPixelFormat_RGB5A1);
}

TEST_F(DirectorTest, ResolutionPoliciesFitTheDesignToTheFrame)
{
    struct Case {
        int policy;
        CCSize design;
        CCRect viewPort, visible;
    };
    // No border scales by the larger ratio, 1136 / 960 = 1.183: the height 640 becomes 757.33 and
    // hangs over by 58.67 on each side, which is 49.58 in design points. Fixed width needs a
    // height of 640 / 1.183 = 540.85, rounded up to 541.
    const Case cases[] = {
        {kResolutionExactFit, {960, 640}, {0, 0, 1136, 640}, {0, 0, 960, 640}},
        {kResolutionNoBorder, {960, 640}, {0, -58.67f, 1136, 757.33f}, {0, 49.58f, 960, 540.85f}},
        {kResolutionShowAll, {960, 640}, {88, 0, 960, 640}, {0, 0, 960, 640}},
        {kResolutionFixedHeight, {1136, 640}, {0, 0, 1136, 640}, {0, 0, 1136, 640}},
        {kResolutionFixedWidth, {960, 541}, {0, -0.09f, 1136, 640.18f}, {0, 0, 960, 541}},
    };
    view()->setFrameSize(1136, 640);
    for (const Case& each : cases) {
        view()->setDesignResolutionSize(960, 640, each.policy);
        // A size with a zero side is ignored, so the policy set just before stays.
        view()->setDesignResolutionSize(0, 100, kResolutionExactFit);
        EXPECT_EQ(director()->getWinSize(), each.design);
        EXPECT_TRUE(isNear(view()->getViewPortRect(), each.viewPort, 0.01f));
        EXPECT_TRUE(isNear({director()->getVisibleOrigin(), director()->getVisibleSize()}, each.visible, 0.01f));
    }
}

TEST_F(DirectorTest, LetterboxMovesDrawingAndScissorBox)
{
    view()->setDesignResolutionSize(160, 160, kResolutionShowAll);
    add(CCLayerColor::create({255, 255, 255, 255}));
    step();
    const platform::Bitmap picture = screenshot();
    // The scale is 2, so the square is 320 wide and centred in 480, from 80 up to 400.
    for (const auto& [x, red] : {std::pair{79, 0}, {80, 255}, {399, 255}, {400, 0}})
        EXPECT_EQ(picture.pixels[x * 4], red) << x;

    // x becomes 80 + 10 * 2 = 100 pixels, past the left bar; there is no bar below, so y becomes
    // 20 * 2 = 40.
    view()->setScissorInPoints(10, 20, 30, 40);
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_THAT(box, ElementsAre(100, 40, 60, 80));
    EXPECT_EQ(view()->getScissorRect(), CCRect(10, 20, 30, 40));
}

} // namespace
} // namespace curtain::test
