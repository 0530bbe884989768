// The parts of controls, which only native code can set, and listeners of one exact value.

#include "base/array.h"
#include "base/boxed.h"
#include "base/dictionary.h"
#include "gfx/texture_cache.h"
#include "scene/drawing/progress_timer.h"
#include "scene/labels/label_ttf.h"
#include "scene/sprites/sprite.h"
#include "support/log_capture.h"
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

// Supplies a sample sprite and one shared check of a part's getter and setter, which the tests
// apply to many controls.
class ControlParts : public StageTest {
protected:
    // Each call makes another sprite, so two parts made this way are never the same object.
    static CCSprite* picture() { return CCSprite::create(sampleImagePath("quarters.png")); }

    /// A setter takes a part, and null leaves the part as it is.
    template <class Part>
    void expectTaken(const char* name, std::function<Part*()> get, std::function<void(Part*)> set, Part* part)
    {
        // Keeps the part alive through both comparisons, whatever the setter does with it. A freed
        // part's address could otherwise be reused and match by chance.
        const Ref<Part> held = part;
        set(part);
        EXPECT_EQ(get(), part) << name;
        set(nullptr);
        EXPECT_EQ(get(), part) << name << " after null";
    }
};

// Sprites and labels go through tables of a name, a getter and a setter, so that one loop covers
// parts of several controls. Part types that occur once are checked singly after the loops.
TEST_F(ControlParts, EachControlTakesThePartsItIsGiven)
{
    // These controls are not added to the scene, so a Ref holds each one.
    const Ref<CCControlSlider> slider = CCControlSlider::create(picture(), picture(), picture());
    const Ref<CCControlPotentiometer> dial = CCControlPotentiometer::create(
        sampleImagePath("quarters.png"), sampleImagePath("quarters.png"), sampleImagePath("quarters.png"));
    const Ref<CCControlStepper> stepper = CCControlStepper::create(picture(), picture());
    const Ref<CCControlColourPicker> colours = CCControlColourPicker::create();
    ASSERT_TRUE(slider && dial && stepper && colours);
    // Taken before the colour picker is given other pickers below; the ring entries of the table
    // work on this one.
    CCControlHuePicker* hues = colours->getHuePicker();
    CCControlSaturationBrightnessPicker* field = colours->getSaturationBrightnessPicker();

    using Sprites = std::pair<std::function<CCSprite*()>, std::function<void(CCSprite*)>>;
    // The name goes into the failure message, since each entry fails at the same line of
    // expectTaken.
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
    // picture() runs again for each entry, so the part offered cannot be one that the control
    // already has.
    for (const auto& [name, access] : sprites)
        expectTaken<CCSprite>(name, access.first, access.second, picture());

    using Labels = std::pair<std::function<CCLabelTTF*()>, std::function<void(CCLabelTTF*)>>;
    const std::pair<const char*, Labels> labels[] = {
        {"minus label", {[&] { return stepper->getMinusLabel(); }, [&](CCLabelTTF* l) { stepper->setMinusLabel(l); }}},
        {"plus label", {[&] { return stepper->getPlusLabel(); }, [&](CCLabelTTF* l) { stepper->setPlusLabel(l); }}},
    };
    for (const auto& [name, access] : labels)
        expectTaken<CCLabelTTF>(name, access.first, access.second, CCLabelTTF::create("=", "Arial", 20));

    // The part's type is spelled out because it cannot be deduced from lambdas, which are not yet
    // std::function objects.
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
    // The accessors must reach different sprites, not one sprite under several names.
    EXPECT_NE(field->getOverlay(), field->getBackground());
    EXPECT_NE(field->getShadow(), field->getOverlay());
}

// Parts that are set directly last until the button next lays itself out, which changing its state
// makes it do. The layout picks parts by state, and as nothing was given for the highlighted
// state, those of the normal state come back.
TEST_F(ControlParts, AButtonShowsTheNextLayoutsPartsAgain)
{
    CCControlButton* button = add(CCControlButton::create("Go", "Arial", 12));
    ASSERT_TRUE(button);
    // Both are noted before they are replaced, so that they can be recognised after the layout.
    CCNode* normal = button->getTitleLabel();
    CCScale9Sprite* background = button->getBackgroundSprite();
    const auto label = makeRef<CCLabelTTF>();
    const auto sprite = makeRef<CCScale9Sprite>();
    button->setTitleLabel(label);
    button->setBackgroundSprite(sprite);
    EXPECT_EQ(button->getTitleLabel(), label);
    EXPECT_EQ(button->getBackgroundSprite(), sprite);
    // Null is taken here and leaves the button without a label, unlike the setters that
    // expectTaken checks.
    button->setTitleLabel(nullptr);
    EXPECT_EQ(button->getTitleLabel(), nullptr);

    button->setHighlighted(true);
    EXPECT_EQ(button->getTitleLabel(), normal);
    EXPECT_EQ(button->getBackgroundSprite(), background);
}

// A change of value must move the thumb that was set last, not the one that the slider was created
// with.
TEST_F(ControlParts, ASliderLaysOutTheThumbThatItHas)
{
    CCControlSlider* slider = add(CCControlSlider::create(picture(), picture(), picture()));
    ASSERT_TRUE(slider);
    CCSprite* thumb = picture();
    // The test makes the thumb a child itself, which also gives it an owner.
    slider->addChild(thumb);
    slider->setThumbSprite(thumb);
    slider->setValue(1);
    // The range is untouched, so value 1 is the far end and the thumb's x equals the background's
    // full width.
    EXPECT_EQ(thumb->getPositionX(), slider->getBackgroundSprite()->getContentSize().width);
}

// Changes the stored location between two touches, to show that a move is measured from that
// location and not from where the finger really was.
TEST_F(ControlParts, ADialTurnsFromThePreviousLocationThatItIsGiven)
{
    auto* dial = add(CCControlPotentiometer::create(sampleImagePath("quarters.png"), sampleImagePath("quarters.png"),
                                                    sampleImagePath("quarters.png")));
    ASSERT_TRUE(dial);
    dial->setPosition(100, 100);
    // Nodes are ranked for touches when they are drawn, so the dial needs a frame before the
    // finger comes down.
    step();
    // From twelve o'clock the finger does not move round; from nine o'clock it has gone a quarter of the way.
    touchDown({100, 105});
    // The location is relative to the dial: (100, 105) less its position (100, 100) is (0, 5).
    EXPECT_TRUE(isNear(dial->getPreviousLocation(), {0, 5}, 1e-3f));
    dial->setPreviousLocation({-5, 0});
    touchMove({100, 106});
    touchUp({100, 106});
    // From (-5, 0) to (0, 6) is 90 degrees clockwise, and 90 / 360 = 0.25. The distance from the
    // centre, 5 and then 6, plays no part.
    EXPECT_NEAR(dial->getValue(), 0.25f, 1e-5f);
    // The move stores its own location, from which the next one would be measured.
    EXPECT_TRUE(isNear(dial->getPreviousLocation(), {0, 6}, 1e-3f));
}

// Covers the picture inside a switch: its sprites and mask, its labels, and the bounds that hold
// its slider.
TEST_F(ControlParts, ASwitchPictureTakesItsPartsAndItsBounds)
{
    // One label is missing from the start, which initWithMask has to accept.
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
    // The mask comes from another file than picture() uses. The texture cache answers the same
    // texture for the same file, and then the check could pass without the setter doing anything.
    expectTaken<CCTexture2D>(
        "mask", [&] { return sprite->getMaskTexture(); }, [&](CCTexture2D* t) { sprite->setMaskTexture(t); },
        CCTextureCache::sharedTextureCache()->addImage(sampleImagePath("grey.tiff")));

    CCLabelTTF* off = CCLabelTTF::create("off", "Arial", 8);
    sprite->setOffLabel(off);
    // Labels can be taken away with null, while the sprites and the mask checked above stay.
    sprite->setOnLabel(nullptr);
    EXPECT_EQ(sprite->getOffLabel(), off);
    EXPECT_EQ(sprite->getOnLabel(), nullptr);
    // Nothing is compared afterwards: drawing with one label missing just has to get through.
    sprite->redraw();

    sprite->setOnPosition(4);
    sprite->setOffPosition(-6);
    // Each pair is the position asked for and the one taken. Between the bounds -6 and 4, 9
    // becomes 4, -9 becomes -6, and 1 stays.
    for (const auto& [wanted, taken] : {std::pair{9.f, 4.f}, {-9.f, -6.f}, {1.f, 1.f}}) {
        sprite->setSliderXPosition(wanted);
        EXPECT_EQ(sprite->getSliderXPosition(), taken) << wanted;
    }
}

// addTargetForControlEvent files a listener under the whole number that it is given, without
// splitting it into bits. Sending does split its mask, so a listener filed under a combination is
// not reached.
TEST_F(ControlParts, AListenerOfOneExactValueHearsOnlyThatValue)
{
    std::vector<std::string> heard;
    struct Listener : CCObject {
        void first(CCObject*, CCControlEvent event) { heard->push_back("first " + std::to_string(event)); }
        void second(CCObject*, CCControlEvent event) { heard->push_back("second " + std::to_string(event)); }
        // A pointer, because makeRef builds the listener without arguments; it has to be set
        // before the first event.
        std::vector<std::string>* heard = nullptr;
    };
    const auto a = makeRef<Listener>(), b = makeRef<Listener>();
    a->heard = b->heard = &heard;
    const ControlAction first = controlAction(&Listener::first), second = controlAction(&Listener::second);
    const auto control = makeRef<CCControl>();
    control->addTargetForControlEvent(a, first, 32);
    control->addTargetForControlEvent(b, second, 32);
    // Filed under 33, a key apart from both 1 and 32.
    control->addTargetForControlEvent(a, second, 1 | 32);

    control->sendActionsForControlEvents(1 | 32);
    // Event 1 has no listener and 32 has two, called in the order in which they were added. The
    // one under 33 stays silent.
    EXPECT_THAT(heard, ElementsAre("first 32", "second 32"));
    const CCArray* listeners = control->invocationsForControlEvent(32);
    ASSERT_EQ(listeners->count(), 2u);
    EXPECT_EQ(listeners->get<CCInvocation>(0)->getTarget(), static_cast<CCObject*>(a.get()));
    EXPECT_TRUE(listeners->get<CCInvocation>(1)->getAction() == second);
    EXPECT_EQ(control->invocationsForControlEvent(33)->count(), 1u);

    // Nothing is filed under 1, so this must leave a's entries under 32 and 33 alone.
    control->removeTargetForControlEvent(a, nullptr, 1);
    // A null target matches any target: b's entry under 32 goes, and a's stays because its action
    // is another one.
    control->removeTargetForControlEvent(nullptr, second, 32);
    EXPECT_EQ(control->invocationsForControlEvent(32)->count(), 1u);
    EXPECT_EQ(control->invocationsForControlEvent(33)->count(), 1u);
    // The entry goes when its full value is named.
    control->removeTargetForControlEvent(a, second, 33);
    EXPECT_EQ(control->invocationsForControlEvent(33)->count(), 0u);
}

// Runs an invocation with and without a target and an action. With either one missing, invoke must
// do nothing.
TEST_F(ControlParts, AnInvocationCallsItsActionOnItsTargetWithItsEvent)
{
    std::vector<std::string> heard;
    struct Listener : CCObject {
        void hear(CCObject* sender, CCControlEvent event)
        {
            heard->push_back(std::string(sender ? "sender " : "no sender ") + std::to_string(event));
        }
        std::vector<std::string>* heard = nullptr;
    };
    const auto listener = makeRef<Listener>();
    listener->heard = &heard;
    const ControlAction hear = controlAction(&Listener::hear);
    const auto sender = makeRef<CCObject>();

    const struct {
        CCObject* target;
        ControlAction action;
        CCControlEvent event;
        // What the listener should hear; an empty list means that no call is made.
        std::vector<std::string> heard;
    } cases[] = {
        {listener, hear, CCControlEventTouchUpInside, {"sender 32"}},
        {listener, hear, CCControlEventValueChanged, {"sender 256"}},
        {nullptr, hear, CCControlEventTouchDown, {}},
        {listener, nullptr, CCControlEventTouchDown, {}},
    };
    for (const auto& each : cases) {
        CCInvocation* invocation = CCInvocation::create(each.target, each.action, each.event);
        ASSERT_TRUE(invocation);
        // One release is pending, so the invocation needs no Ref here: the pool is emptied by
        // frames, and this test runs none.
        EXPECT_EQ(invocation->autoreleaseCount(), 1u);
        EXPECT_EQ(invocation->getTarget(), each.target);
        EXPECT_TRUE(invocation->getAction() == each.action);
        EXPECT_EQ(invocation->getControlEvent(), each.event);
        invocation->invoke(sender);
        // The exchange also empties the list, so each case is compared with its own calls alone.
        EXPECT_EQ(std::exchange(heard, {}), each.heard) << each.event;
    }

    // The target is not held: once it is gone the invocation has none, and calls nothing.
    const Ref<CCInvocation> orphan = CCInvocation::create(makeRef<Listener>(), hear, CCControlEventTouchDown);
    // The listener's one Ref was a temporary in the statement above and ended with it.
    EXPECT_EQ(orphan->getTarget(), nullptr);
    orphan->invoke(sender);
}

// Follows one list through its life: made on request, filled by registration, then edited
// directly. Sending must reflect each of these changes.
TEST_F(ControlParts, AControlKeepsAListOfInvocationsForEachEvent)
{
    std::vector<std::string> heard;
    struct Listener : CCObject {
        void hear(CCObject*, CCControlEvent event) { heard->push_back(name + " " + std::to_string(event)); }
        std::string name;
        std::vector<std::string>* heard = nullptr;
    };
    const auto a = makeRef<Listener>(), b = makeRef<Listener>();
    a->name = "a", b->name = "b";
    a->heard = b->heard = &heard;
    const ControlAction hear = controlAction(&Listener::hear);
    const auto control = makeRef<CCControl>();
    ASSERT_TRUE(control->init());

    // A list that was never asked for is made empty, and kept.
    CCArray* downs = control->invocationsForControlEvent(CCControlEventTouchDown);
    ASSERT_TRUE(downs);
    EXPECT_EQ(downs->count(), 0u);
    // The same pointer comes back, and the rest of the test relies on it by keeping `downs`.
    EXPECT_EQ(control->invocationsForControlEvent(CCControlEventTouchDown), downs);

    // One invocation for each of the nine events in the mask, each with its own event; higher bits are none.
    control->addTargetForControlEvents(a, hear, CCControlEventTouchDown | CCControlEventValueChanged | 512);
    // Events 1 and 256 were registered by one call, yet each invocation must carry its single
    // event and not the mask.
    for (const CCControlEvent event : {CCControlEventTouchDown, CCControlEventValueChanged}) {
        const CCArray* list = control->invocationsForControlEvent(event);
        ASSERT_EQ(list->count(), 1u) << event;
        const auto* invocation = list->get<CCInvocation>(0);
        ASSERT_TRUE(invocation);
        EXPECT_EQ(invocation->getTarget(), static_cast<CCObject*>(a.get()));
        EXPECT_EQ(invocation->getControlEvent(), event);
    }
    // The nine events run from 1 to 1 << 8 = 256, so 512 is a tenth bit and registers nothing.
    EXPECT_EQ(control->invocationsForControlEvent(512)->count(), 0u);
    // The list was handed out before the registration and shows it all the same, so it is no copy.
    EXPECT_EQ(downs->count(), 1u);

    // The list is the control's own: what is put in it is delivered, and what is taken out is not.
    downs->addObject(CCInvocation::create(b, hear, CCControlEventTouchDown));
    control->sendActionsForControlEvents(CCControlEventTouchDown);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a 1", "b 1"));
    // Takes out a's invocation, the first in the list. It still hears 256, which is kept in a list
    // of its own.
    downs->removeObjectAtIndex(0);
    control->sendActionsForControlEvents(CCControlEventTouchDown | CCControlEventValueChanged);
    // Events are sent from the lowest bit up, so 1 comes before 256.
    EXPECT_THAT(heard, ElementsAre("b 1", "a 256"));
}

// Keeps a button titled "Go" with the label and background that it starts with, for comparison
// once its tables have been changed.
class ButtonTables : public ControlParts {
protected:
    void SetUp() override
    {
        button = add(CCControlButton::create("Go", "Arial", 12));
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the bodies may use
        // the button unchecked.
        ASSERT_TRUE(button);
        label = button->getTitleLabel();
        background = button->getBackgroundSprite();
    }

    // Builds a dictionary from pairs of a state and an object. The fold over the comma inserts
    // them from left to right, and setObject takes the object before the key.
    template <class... Entries>
    static CCDictionary* table(Entries... entries)
    {
        CCDictionary* made = CCDictionary::create();
        (made->setObject(entries.second, entries.first), ...);
        return made;
    }

    /// The key and object of each entry, in order. Every key is a number.
    static std::vector<std::pair<std::intptr_t, CCObject*>> entries(const CCDictionary* table)
    {
        // Plain pairs, so that a matcher can compare a whole table at once, including that it has
        // no further entries.
        std::vector<std::pair<std::intptr_t, CCObject*>> found;
        for (const CCDictElement& entry : *table) {
            EXPECT_EQ(entry.getStrKey(), "");
            found.emplace_back(entry.getIntKey(), entry.getObject());
        }
        return found;
    }

    // Takes a node because that is how the button answers its label. The node must be a label, as
    // the cast gives null for anything else.
    static std::string text(CCNode* node) { return dynamic_cast<CCLabelProtocol*>(node)->getString(); }

    CCControlButton* button = nullptr;
    CCNode* label = nullptr;
    CCScale9Sprite* background = nullptr;
};

// Each table holds just the states that were given a value, keyed by the state's number. States
// that merely fall back to the normal one have no entry.
TEST_F(ButtonTables, TheGettersGiveEachStatesEntryUnderItsValue)
{
    button->setTitleColorForState(ccc3(10, 20, 30), CCControlStateSelected);
    button->setTitleForState(CCString::create("Held"), CCControlStateHighlighted);

    const CCDictionary* titles = button->getTitleTable();
    // "Go" from the button's creation and "Held" from above; the selected and disabled states are
    // absent.
    ASSERT_EQ(titles->count(), 2u);
    EXPECT_EQ(titles->get<CCString>(CCControlStateNormal)->text(), "Go");
    EXPECT_EQ(titles->get<CCString>(CCControlStateHighlighted)->text(), "Held");

    const CCDictionary* colors = button->getTitleColorTable();
    ASSERT_EQ(colors->count(), 2u);
    ASSERT_TRUE(colors->get<CCColor3bObject>(CCControlStateNormal));
    // No colour was set for the normal state: white is there from the start.
    EXPECT_EQ(colors->get<CCColor3bObject>(CCControlStateNormal)->getValue(), ccWHITE);
    ASSERT_TRUE(colors->get<CCColor3bObject>(CCControlStateSelected));
    EXPECT_EQ(colors->get<CCColor3bObject>(CCControlStateSelected)->getValue(), ccc3(10, 20, 30));

    // The normal state has the number 1, and the entry is the very object that the button shows.
    EXPECT_THAT(entries(button->getTitleLabelTable()), ElementsAre(std::pair<std::intptr_t, CCObject*>(1, label)));
    EXPECT_THAT(entries(button->getBackgroundSpriteTable()),
                ElementsAre(std::pair<std::intptr_t, CCObject*>(1, background)));

    // A copy: changing it changes nothing in the button.
    button->getTitleTable()->removeObjectForKey(CCControlStateNormal);
    EXPECT_EQ(button->getTitleForState(CCControlStateNormal)->text(), "Go");
}

// A new table takes effect at once if it changes what the current state shows. If it does not, it
// is stored without a new layout.
TEST_F(ButtonTables, ANewTableOfTitlesOrColoursShowsAtOnceWhereTheStateShowsAnother)
{
    // Held because the table set next drops this string from the button, and it is used again
    // further down.
    const Ref<CCString> go = button->getTitleForState(CCControlStateNormal);
    button->setTitleTable(table(std::pair(CCControlStateNormal, CCString::create("Stop")),
                                std::pair(CCControlStateHighlighted, CCString::create("Held"))));
    EXPECT_EQ(button->getCurrentTitle()->text(), "Stop");
    EXPECT_EQ(text(label), "Stop");
    // The button has a single label, which the highlighted state borrows and fills with its own
    // title.
    button->setHighlighted(true);
    EXPECT_EQ(text(label), "Held");
    button->setHighlighted(false);

    button->setTitleColorTable(table(std::pair(CCControlStateNormal, CCColor3bObject::create(ccc3(200, 0, 0)))));
    EXPECT_EQ(button->getCurrentTitleColor(), ccc3(200, 0, 0));
    EXPECT_EQ(label->getColor(), ccc3(200, 0, 0));
    // Null empties the table, and the colour falls back to white although no entry says so.
    button->setTitleColorTable(nullptr);
    EXPECT_EQ(button->getCurrentTitleColor(), ccWHITE);
    EXPECT_EQ(button->getTitleColorTable()->count(), 0u);

    // A table that changes only what another state shows leaves the button's layout alone, which would show the
    // title label of its state again.
    const auto shown = makeRef<CCLabelTTF>();
    button->setTitleLabel(shown);
    button->setTitleTable(table(std::pair(CCControlStateNormal, button->getTitleForState(CCControlStateNormal)),
                                std::pair(CCControlStateSelected, go.get())));
    button->setTitleColorTable(table(std::pair(CCControlStateDisabled, CCColor3bObject::create(ccBLACK))));
    // Neither table changed the normal state. The first passes back the same title and adds one
    // for the selected state; the second has a colour for the disabled state alone, so the normal
    // one remains white.
    EXPECT_EQ(button->getTitleLabel(), shown);
    // The table was still stored, with the very string object that it was given.
    EXPECT_EQ(button->getTitleForState(CCControlStateSelected), go);
}

// Gives the button tables of nodes, which it has to adopt: fitting entries become children, unfit
// ones are refused with a message, and the nodes they replace are let go.
TEST_F(ButtonTables, ANewTableOfLabelsOrBackgroundsBecomesTheButtonsChildren)
{
    // Has to exist before the tables are set, in order to catch the messages about refused
    // entries.
    const LogCapture log;
    auto* normal = CCLabelTTF::create("Stop", "Arial", 12);
    auto* held = CCLabelTTF::create("Held", "Arial", 12);
    auto* elsewhere = CCLabelTTF::create("Elsewhere", "Arial", 12);
    // Gives this label a parent, the scene, which makes it unfit for the table.
    add(elsewhere);
    button->setTitleLabelTable(
        table(std::pair(CCControlStateNormal, normal), std::pair(CCControlStateHighlighted, held),
              std::pair(CCControlStateSelected, picture()), std::pair(CCControlStateDisabled, elsewhere)));

    // The label that the button was created with is no longer its child.
    EXPECT_EQ(label->getParent(), nullptr);
    // The scene is the button's parent too, so the refused label has stayed where it was.
    EXPECT_EQ(elsewhere->getParent(), button->getParent());
    // Of four entries, the picture is no label and `elsewhere` has a parent, which leaves two.
    EXPECT_EQ(button->getTitleLabelTable()->count(), 2u);
    for (CCNode* each : {static_cast<CCNode*>(normal), static_cast<CCNode*>(held)}) {
        EXPECT_EQ(each->getParent(), button);
        // Labels at 1 lie above the backgrounds, which are checked to be at 0 below.
        EXPECT_EQ(each->getZOrder(), 1);
    }
    EXPECT_EQ(button->getTitleLabel(), normal);
    EXPECT_TRUE(normal->isVisible());
    // Both labels are children now, so the one for the other state has to be hidden.
    EXPECT_FALSE(held->isVisible());
    EXPECT_EQ(log.count("is no label"), 1);
    EXPECT_EQ(log.count("without a parent"), 1);

    // Set before the new backgrounds arrive, to show that they take over the size already chosen.
    button->setPreferredSize({90, 30});
    const auto wide = makeRef<CCScale9Sprite>(), pressed = makeRef<CCScale9Sprite>();
    button->setBackgroundSpriteTable(
        table(std::pair(CCControlStateNormal, wide.get()), std::pair(CCControlStateHighlighted, pressed.get())));
    EXPECT_EQ(background->getParent(), nullptr);
    EXPECT_EQ(button->getBackgroundSprite(), wide);
    for (CCScale9Sprite* each : {wide.get(), pressed.get()}) {
        EXPECT_EQ(each->getParent(), button);
        EXPECT_EQ(each->getZOrder(), 0);
        EXPECT_EQ(each->getPreferredSize(), CCSize(90, 30));
    }
    EXPECT_EQ(button->getContentSize(), CCSize(90, 30));
    // Both tables now have an entry for this state, so neither part falls back to the normal one.
    button->setHighlighted(true);
    EXPECT_EQ(button->getTitleLabel(), held);
    EXPECT_EQ(button->getBackgroundSprite(), pressed);

    // Without a table the button has no labels; the label it shows goes too.
    button->setTitleLabelTable(nullptr);
    EXPECT_EQ(button->getTitleLabel(), nullptr);
    EXPECT_EQ(held->getParent(), nullptr);
}

} // namespace
} // namespace curtain::test
