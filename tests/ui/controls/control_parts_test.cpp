// The parts of controls, which only native code can set, and listeners of one exact value.

#include "gfx/texture_cache.h"
#include "scene/drawing/progress_timer.h"
#include "scene/labels/label_ttf.h"
#include "scene/sprites/sprite.h"
#include "support/sample_images.h"
#include "support/stage/stage_test.h"
#include "ui/controls/control_button.h"
#include "ui/controls/control_colour_picker.h"
#include "ui/controls/control_hue_picker.h"
#include "ui/controls/control_potentiometer.h"
#include "ui/controls/control_saturation_brightness_picker.h"
#include "ui/controls/control_slider.h"
#include "ui/controls/control_stepper.h"
#include "ui/controls/control_switch_sprite.h"
#include "ui/controls/scale9_sprite.h"

#include <gmock/gmock.h>

#include <functional>

namespace curtain::test {
namespace {

using testing::ElementsAre;

class ControlParts : public StageTest {
protected:
    static CCSprite* picture() { return CCSprite::create(sampleImagePath("quarters.png")); }

    /// A setter takes a part, and null leaves the part as it is.
    template <class Part>
    void expectTaken(const char* name, std::function<Part*()> get, std::function<void(Part*)> set, Part* part)
    {
        const Ref<Part> held = part;
        set(part);
        EXPECT_EQ(get(), part) << name;
        set(nullptr);
        EXPECT_EQ(get(), part) << name << " after null";
    }
};

TEST_F(ControlParts, EachControlTakesThePartsItIsGiven)
{
    const Ref<CCControlSlider> slider = CCControlSlider::create(picture(), picture(), picture());
    const Ref<CCControlPotentiometer> dial = CCControlPotentiometer::create(
        sampleImagePath("quarters.png"), sampleImagePath("quarters.png"), sampleImagePath("quarters.png"));
    const Ref<CCControlStepper> stepper = CCControlStepper::create(picture(), picture());
    const Ref<CCControlColourPicker> colours = CCControlColourPicker::create();
    ASSERT_TRUE(slider && dial && stepper && colours);
    CCControlHuePicker* hues = colours->getHuePicker();
    CCControlSaturationBrightnessPicker* field = colours->getSaturationBrightnessPicker();

    using Sprites = std::pair<std::function<CCSprite*()>, std::function<void(CCSprite*)>>;
    const std::pair<const char*, Sprites> sprites[] = {
        {"slider's thumb", {[&] { return slider->getThumbSprite(); }, [&](CCSprite* s) { slider->setThumbSprite(s); }}},
        {"slider's progress",
         {[&] { return slider->getProgressSprite(); }, [&](CCSprite* s) { slider->setProgressSprite(s); }}},
        {"slider's background",
         {[&] { return slider->getBackgroundSprite(); }, [&](CCSprite* s) { slider->setBackgroundSprite(s); }}},
        {"dial's thumb", {[&] { return dial->getThumbSprite(); }, [&](CCSprite* s) { dial->setThumbSprite(s); }}},
        {"minus", {[&] { return stepper->getMinusSprite(); }, [&](CCSprite* s) { stepper->setMinusSprite(s); }}},
        {"plus", {[&] { return stepper->getPlusSprite(); }, [&](CCSprite* s) { stepper->setPlusSprite(s); }}},
        {"panel", {[&] { return colours->getBackground(); }, [&](CCSprite* s) { colours->setBackground(s); }}},
        {"ring", {[&] { return hues->getBackground(); }, [&](CCSprite* s) { hues->setBackground(s); }}},
        {"ring's slider", {[&] { return hues->getSlider(); }, [&](CCSprite* s) { hues->setSlider(s); }}},
    };
    for (const auto& [name, access] : sprites)
        expectTaken<CCSprite>(name, access.first, access.second, picture());

    using Labels = std::pair<std::function<CCLabelTTF*()>, std::function<void(CCLabelTTF*)>>;
    const std::pair<const char*, Labels> labels[] = {
        {"minus label", {[&] { return stepper->getMinusLabel(); }, [&](CCLabelTTF* l) { stepper->setMinusLabel(l); }}},
        {"plus label", {[&] { return stepper->getPlusLabel(); }, [&](CCLabelTTF* l) { stepper->setPlusLabel(l); }}},
    };
    for (const auto& [name, access] : labels)
        expectTaken<CCLabelTTF>(name, access.first, access.second, CCLabelTTF::create("=", "Arial", 20));

    expectTaken<CCProgressTimer>(
        "dial's progress", [&] { return dial->getProgressTimer(); },
        [&](CCProgressTimer* p) { dial->setProgressTimer(p); }, CCProgressTimer::create(picture()));
    expectTaken<CCControlHuePicker>(
        "hue picker", [&] { return colours->getHuePicker(); }, [&](CCControlHuePicker* p) { colours->setHuePicker(p); },
        makeRef<CCControlHuePicker>());
    expectTaken<CCControlSaturationBrightnessPicker>(
        "field picker", [&] { return colours->getSaturationBrightnessPicker(); },
        [&](CCControlSaturationBrightnessPicker* p) { colours->setSaturationBrightnessPicker(p); },
        makeRef<CCControlSaturationBrightnessPicker>());

    // The field is its background, an overlay and a shadow, from three frames of the sheet.
    ASSERT_TRUE(field->getOverlay() && field->getShadow());
    EXPECT_NE(field->getOverlay(), field->getBackground());
    EXPECT_NE(field->getShadow(), field->getOverlay());
}

TEST_F(ControlParts, AButtonShowsTheNextLayoutsPartsAgain)
{
    CCControlButton* button = add(CCControlButton::create("Go", "Arial", 12));
    ASSERT_TRUE(button);
    CCNode* normal = button->getTitleLabel();
    CCScale9Sprite* background = button->getBackgroundSprite();
    const auto label = makeRef<CCLabelTTF>();
    const auto sprite = makeRef<CCScale9Sprite>();
    button->setTitleLabel(label);
    button->setBackgroundSprite(sprite);
    EXPECT_EQ(button->getTitleLabel(), label);
    EXPECT_EQ(button->getBackgroundSprite(), sprite);
    button->setTitleLabel(nullptr);
    EXPECT_EQ(button->getTitleLabel(), nullptr);

    button->setHighlighted(true);
    EXPECT_EQ(button->getTitleLabel(), normal);
    EXPECT_EQ(button->getBackgroundSprite(), background);
}

TEST_F(ControlParts, ASliderLaysOutTheThumbThatItHas)
{
    CCControlSlider* slider = add(CCControlSlider::create(picture(), picture(), picture()));
    ASSERT_TRUE(slider);
    CCSprite* thumb = picture();
    slider->addChild(thumb);
    slider->setThumbSprite(thumb);
    slider->setValue(1);
    EXPECT_EQ(thumb->getPositionX(), slider->getBackgroundSprite()->getContentSize().width);
}

TEST_F(ControlParts, ADialTurnsFromThePreviousLocationThatItIsGiven)
{
    auto* dial = add(CCControlPotentiometer::create(sampleImagePath("quarters.png"), sampleImagePath("quarters.png"),
                                                    sampleImagePath("quarters.png")));
    ASSERT_TRUE(dial);
    dial->setPosition(100, 100);
    step();
    // From twelve o'clock the finger does not move round; from nine o'clock it has gone a quarter of the way.
    touchDown({100, 105});
    EXPECT_TRUE(isNear(dial->getPreviousLocation(), {0, 5}, 1e-3f));
    dial->setPreviousLocation({-5, 0});
    touchMove({100, 106});
    touchUp({100, 106});
    EXPECT_NEAR(dial->getValue(), 0.25f, 1e-5f);
    EXPECT_TRUE(isNear(dial->getPreviousLocation(), {0, 6}, 1e-3f));
}

TEST_F(ControlParts, ASwitchPictureTakesItsPartsAndItsBounds)
{
    SwitchParts parts{picture(), picture(), picture(), picture(), CCLabelTTF::create("on", "Arial", 8), nullptr};
    const auto sprite = makeRef<CCControlSwitchSprite>();
    ASSERT_TRUE(sprite->initWithMask(parts));

    using Sprites = std::pair<std::function<CCSprite*()>, std::function<void(CCSprite*)>>;
    const std::pair<const char*, Sprites> sprites[] = {
        {"on", {[&] { return sprite->getOnSprite(); }, [&](CCSprite* s) { sprite->setOnSprite(s); }}},
        {"off", {[&] { return sprite->getOffSprite(); }, [&](CCSprite* s) { sprite->setOffSprite(s); }}},
        {"thumb", {[&] { return sprite->getThumbSprite(); }, [&](CCSprite* s) { sprite->setThumbSprite(s); }}},
    };
    for (const auto& [name, access] : sprites)
        expectTaken<CCSprite>(name, access.first, access.second, picture());
    expectTaken<CCTexture2D>(
        "mask", [&] { return sprite->getMaskTexture(); }, [&](CCTexture2D* t) { sprite->setMaskTexture(t); },
        CCTextureCache::sharedTextureCache()->addImage(sampleImagePath("grey.tiff")));

    CCLabelTTF* off = CCLabelTTF::create("off", "Arial", 8);
    sprite->setOffLabel(off);
    sprite->setOnLabel(nullptr);
    EXPECT_EQ(sprite->getOffLabel(), off);
    EXPECT_EQ(sprite->getOnLabel(), nullptr);
    sprite->redraw();

    sprite->setOnPosition(4);
    sprite->setOffPosition(-6);
    for (const auto& [wanted, taken] : {std::pair{9.f, 4.f}, {-9.f, -6.f}, {1.f, 1.f}}) {
        sprite->setSliderXPosition(wanted);
        EXPECT_EQ(sprite->getSliderXPosition(), taken) << wanted;
    }
}

TEST_F(ControlParts, AListenerOfOneExactValueHearsOnlyThatValue)
{
    std::vector<std::string> heard;
    struct Listener : CCObject {
        void first(CCObject*, CCControlEvent event) { heard->push_back("first " + std::to_string(event)); }
        void second(CCObject*, CCControlEvent event) { heard->push_back("second " + std::to_string(event)); }
        std::vector<std::string>* heard = nullptr;
    };
    const auto a = makeRef<Listener>(), b = makeRef<Listener>();
    a->heard = b->heard = &heard;
    const ControlAction first = controlAction(&Listener::first), second = controlAction(&Listener::second);
    const auto control = makeRef<CCControl>();
    control->addTargetForControlEvent(a, first, 32);
    control->addTargetForControlEvent(b, second, 32);
    control->addTargetForControlEvent(a, second, 1 | 32);

    control->sendActionsForControlEvents(1 | 32);
    EXPECT_THAT(heard, ElementsAre("first 32", "second 32"));
    const auto listeners = control->invocationsForControlEvent(32);
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[0].target.get(), static_cast<CCObject*>(a.get()));
    EXPECT_TRUE(listeners[1].action == second);
    EXPECT_EQ(control->invocationsForControlEvent(33).size(), 1u);

    control->removeTargetForControlEvent(a, nullptr, 1);
    control->removeTargetForControlEvent(nullptr, second, 32);
    EXPECT_EQ(control->invocationsForControlEvent(32).size(), 1u);
    EXPECT_EQ(control->invocationsForControlEvent(33).size(), 1u);
    control->removeTargetForControlEvent(a, second, 33);
    EXPECT_TRUE(control->invocationsForControlEvent(33).empty());
}

} // namespace
} // namespace curtain::test
