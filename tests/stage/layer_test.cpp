/*
 * Renders layers on a stage of 480 by 320 and compares single pixels, then checks how layers
 * receive keys and accelerometer readings. Changes to a layer show only after step(), so pixels
 * are read after one. The input tests dispatch directly and tell from the recorded values which
 * layer was reached.
 */
#include "base/array.h"
#include "stage/layer_gradient.h"
#include "stage/layer_multiplex.h"
#include "support/fake_script_engine.h"
#include "support/stage/stage_test.h"

namespace curtain::test {
namespace {

constexpr ccColor4B kRed{255, 0, 0, 255};
constexpr ccColor4B kBlue{0, 0, 255, 255};

using LayerTest = StageTest;

TEST_F(LayerTest, ColourLayersFillTheirRectanglesAndBlend)
{
    add(CCLayerColor::create(kBlue, 200, 200));
    CCLayerColor* veil = add(CCLayerColor::create({255, 0, 0, 128}, 100, 50));
    // The veil covers x 150 to 249 and y 20 to 69, with blue behind it only below x = 200. Its
    // alpha of 128 gives 128 of red and leaves 127 of the blue.
    veil->setPosition(150, 20);
    // A layer made without arguments leaves the pixels below it as they are.
    add(CCLayerColor::create());
    step();
    EXPECT_EQ(pixelAt(149, 20), ccc3(0, 0, 255));
    EXPECT_TRUE(isNear(pixelAt(150, 20), {128, 0, 127}));
    EXPECT_TRUE(isNear(pixelAt(249, 69), {128, 0, 0}));
    EXPECT_EQ(pixelAt(250, 69), ccBLACK);
    EXPECT_EQ(pixelAt(249, 70), ccBLACK);

    // The alpha of 128 survives setColor(), so adding gives 128 of green and keeps all 255 of the
    // blue.
    veil->changeWidth(200);
    veil->setColor({0, 255, 0});
    veil->setBlendFunc(kCCBlendFuncAdditive);
    step();
    EXPECT_TRUE(isNear(pixelAt(150, 20), {0, 128, 255}));
    EXPECT_TRUE(isNear(pixelAt(349, 69), {0, 128, 0}));
}

TEST_F(LayerTest, GradientShadesAlongItsVector)
{
    struct Case {
        CCPoint vector;
        bool compressed;
        ccColor3B bottomLeft, topLeft, topRight;
    };
    // The vector points from the start colour to the end colour, and its length does not matter.
    // Uncompressed, the range is stretched to the diagonal and a vertical gradient shows only its
    // middle: (1 - 1 / √2) / 2 of 255 is 37, and the rest is 218. A zero vector gives the start
    // colour throughout.
    const Case cases[] = {
        {{0, -1}, true, {0, 0, 255}, {255, 0, 0}, {255, 0, 0}},
        {{0, -1}, false, {37, 0, 218}, {218, 0, 37}, {218, 0, 37}},
        {{3, 3}, true, {255, 0, 0}, {128, 0, 128}, {0, 0, 255}},
        {{0, 0}, true, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}},
    };
    CCLayerGradient* layer = add(CCLayerGradient::create(kRed, kBlue));
    for (const Case& each : cases) {
        layer->setVector(each.vector);
        layer->setCompressedInterpolation(each.compressed);
        step();
        EXPECT_TRUE(isNear(pixelAt(0, 0), each.bottomLeft)) << each.vector;
        EXPECT_TRUE(isNear(pixelAt(0, 319), each.topLeft)) << each.vector;
        EXPECT_TRUE(isNear(pixelAt(479, 319), each.topRight)) << each.vector;
    }

    layer->setVector({0, -1});
    // Layer opacity multiplies that of both ends: the start gets 128, the end 128 * 128 / 255 =
    // 64.
    layer->setEndOpacity(128);
    layer->setOpacity(128);
    step();
    EXPECT_TRUE(isNear(pixelAt(0, 319), {128, 0, 0}));
    EXPECT_TRUE(isNear(pixelAt(0, 0), {0, 0, 64}));
}

TEST_F(LayerTest, MultiplexShowsOneLayerAndIgnoresBadIndexes)
{
    // Weak, so that the test can see when the multiplex lets go of the layer.
    const Weak<CCLayer> red = CCLayerColor::create(kRed);
    CCLayerMultiplex* multiplex = add(CCLayerMultiplex::createWithLayer(red));
    multiplex->addLayer(CCLayerColor::create(kBlue));
    const auto shown = [&] {
        step();
        EXPECT_EQ(multiplex->getChildrenCount(), 1u);
        return pixelAt(5, 5);
    };

    multiplex->switchTo(2);
    EXPECT_EQ(shown(), ccc3(255, 0, 0));
    multiplex->switchTo(1);
    EXPECT_EQ(shown(), ccc3(0, 0, 255));
    multiplex->switchTo(0);
    // Switching to the layer already shown must not release it.
    multiplex->switchToAndReleaseMe(0);
    EXPECT_EQ(shown(), ccc3(255, 0, 0));

    multiplex->switchToAndReleaseMe(1);
    EXPECT_FALSE(red);
    // Index 0 has no layer any more, so the switch is ignored and blue stays.
    multiplex->switchTo(0);
    EXPECT_EQ(shown(), ccc3(0, 0, 255));

    EXPECT_FALSE(CCLayerMultiplex::createWithLayer(nullptr));
    EXPECT_FALSE(CCLayerMultiplex::createWithArray(CCArray::create()));
    EXPECT_FALSE(CCLayerMultiplex::createWithArray(CCArray::createWithObject(CCNode::create())));
}

TEST_F(LayerTest, KeysReachARunningLayerOnceEvenIfItsEnterListenerSwitchedThemOn)
{
    FakeScriptEngine& engine = FakeScriptEngine::install();
    const Ref<CCLayer> layer = CCLayer::create();
    layer->addNodeEventListener(KEYPAD_EVENT, engine.handler());
    std::vector<int> keys;
    engine.onCall = [&](const ScriptCall& call) {
        if (call.kind == "keypad")
            keys.push_back(call.code);
        else if (call.node && call.code == kCCNodeOnEnter)
            layer->setKeypadEnabled(true);
        return 0;
    };

    add(layer.get());
    pressKey(kTypeBackClicked);
    pressKey(3);
    pressKey(kTypeMenuClicked);
    layer->removeFromParent();
    pressKey(kTypeBackClicked);
    EXPECT_EQ(keys, (std::vector<int>{kTypeBackClicked, kTypeMenuClicked}));
    // The callback refers to locals of this test and must not be called once they are gone.
    engine.onCall = nullptr;
}

TEST_F(LayerTest, LastLayerToAskGetsTheReadingsUntilItLeavesItself)
{
    struct Listener : CCLayer {
        void onAcceleration(const CCAcceleration& acceleration) override { sum += acceleration.x; }
        double sum = 0;
    };
    const auto first = makeRef<Listener>();
    const auto second = makeRef<Listener>();
    for (Listener* layer : {first.get(), second.get()}) {
        layer->setAccelerometerEnabled(true);
        add(layer);
    }

    CCAccelerometer* accelerometer = director()->getAccelerometer();
    // The readings are powers of two, so a sum tells which of them arrived: 3 is the first and the
    // second.
    accelerometer->dispatchAcceleration({.x = 1});
    first->removeFromParent();
    accelerometer->dispatchAcceleration({.x = 2});
    second->removeFromParent();
    accelerometer->dispatchAcceleration({.x = 4});
    EXPECT_EQ(first->sum, 0);
    EXPECT_EQ(second->sum, 3);
}

} // namespace
} // namespace curtain::test
