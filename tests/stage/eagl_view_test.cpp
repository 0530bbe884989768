/*
 * Plays the system's part towards the iOS surface, with text input, keyboard notifications and
 * turns, and checks what the engine hears or draws. Each test has a stage of 100 by 200 and a
 * Typist that records its calls. Typist must attach to hear text, but hears keyboard news without
 * attaching.
 */
#include "stage/ime_dispatcher.h"
#include "stage/layer_color.h"
#include "support/stage/stage_test.h"
#include "support/wait.h"

namespace curtain::test {
namespace {

using Name = KeyboardNotification::Name;

struct Typist : CCIMEDelegate {
    bool canAttachWithIME() override { return true; }
    // The bar closes each call, so two inserts cannot pass for one longer text.
    void insertText(std::string_view text) override { heard.append(text) += '|'; }
    void deleteBackward() override { heard += "back|"; }
    void keyboardWillShow(const CCIMEKeyboardNotificationInfo& info) override { shown.push_back(info); }

    std::string heard;
    std::vector<CCIMEKeyboardNotificationInfo> shown;
};

class PlatformView : public StageTest {
protected:
    PlatformView()
        : StageTest({100, 200})
    {
    }

    EAGLView& surface = *EAGLView::sharedEGLView();
    Typist typist;
};

TEST_F(PlatformView, ACompositionReachesTheEngineOnlyWhenItIsCommitted)
{
    typist.attachWithIME();
    surface.setMarkedText("ni");
    surface.setMarkedText("你好");
    surface.unmarkText();
    surface.setMarkedText("shi");
    // insertText() ends the composition by itself, so the unmarkText() after it adds nothing.
    surface.insertText("世");
    surface.unmarkText();
    surface.setMarkedText("jie");
    platform::setClipboardText("pasted");
    for (const auto key : {platform::EditKey::Backspace, platform::EditKey::Paste, platform::EditKey::Return})
        surface.pressEditKey(key);
    // The edit keys have dropped "jie", so nothing is left to commit.
    surface.unmarkText();
    EXPECT_EQ(typist.heard, "你好|世|back|pasted|\n|");
}

TEST_F(PlatformView, KeyboardFramesArriveUprightInDesignUnits)
{
    view()->setDesignResolutionSize(50, 100, kResolutionExactFit);
    // Version 7.1 reports frames in portrait axes however the device is held, 10.0 in axes already
    // turned. Portrait flips y and halves it: (200 - 20 - 40) / 2 = 70. For LandscapeLeft, y is
    // (200 - 10 - 30) / 2 = 80 on 7.1 and (100 - 20 - 40) / 2 = 20 on 10.0.
    const struct {
        std::string system;
        InterfaceOrientation orientation;
        CCRect expected;
    } cases[] = {
        {"7.1", InterfaceOrientation::Portrait, {5, 70, 15, 20}},
        {"7.1", InterfaceOrientation::PortraitUpsideDown, {30, 10, 15, 20}},
        {"7.1", InterfaceOrientation::LandscapeRight, {10, 5, 20, 15}},
        {"7.1", InterfaceOrientation::LandscapeLeft, {10, 80, 20, 15}},
        {"10.0", InterfaceOrientation::LandscapeLeft, {5, 20, 15, 20}},
    };
    for (const auto& [system, orientation, expected] : cases) {
        const ScopedSetting version("device.systemVersion", system);
        surface.setOrientation(orientation);
        surface.onUIKeyboardNotification({.name = Name::WillShow, .end = {10, 20, 30, 40}});
        EXPECT_TRUE(isNear(typist.shown.back().end, expected));
    }
    surface.doAnimationWhenAnotherEditBeClicked();
    EXPECT_EQ(typist.shown.size(), std::size(cases) + 1);
}

TEST_F(PlatformView, TheKeyboardAlsoCoversWhatHangsBelowTheScreenAndTheFrameMovesOutOfItsWay)
{
    view()->setDesignResolutionSize(50, 120, kResolutionNoBorder);
    // At scale 2 the design is 240 high on a screen of 200, so 20 hang below. The end height is
    // (60 + 20) / 2 = 40, and begin.y is (200 - 200 - 60 - 20) / 2 = -40.
    surface.onUIKeyboardNotification({Name::WillShow, {0, 200, 100, 60}, {0, 140, 100, 60}});
    EXPECT_TRUE(isNear(typist.shown.back().begin, CCRect(0, -40, 50, 40)));
    EXPECT_TRUE(isNear(typist.shown.back().end, CCRect(0, 0, 50, 40)));

    // 15 units at scale 2 are 30 points, and up is negative in the frame's axes.
    surface.doAnimationWhenKeyboardMove(0, 15);
    EXPECT_EQ(surface.frame().origin, CCPoint(0, -30));
    surface.doAnimationWhenKeyboardMove(0, -15);
    EXPECT_EQ(surface.frame().origin, CCPointZero);
}

TEST_F(PlatformView, TurnedToLandscapeItDrawsOnItsLongSide)
{
    add(CCLayerColor::create({0, 255, 0, 255}, 200, 100));
    // Read before the turn, so that the single frame awaited below is counted from there.
    const unsigned frames = director()->getTotalFrames();
    surface.setOrientation(InterfaceOrientation::LandscapeRight);
    view()->setFrameSize(surface.getWidth(), surface.getHeight());
    view()->setDesignResolutionSize(200, 100, kResolutionShowAll);
    ASSERT_TRUE(waitUntil([&] { return director()->getTotalFrames() == frames + 1; }));
    EXPECT_EQ(pixelAt(199, 99), ccc3(0, 255, 0));
}

} // namespace
} // namespace curtain::test
