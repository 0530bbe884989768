/*
 * Drives a text field through attaching, typing, deleting and detaching while a delegate notes
 * each question and can refuse it. The fixture's field and delegate are built before its
 * constructor body links them. Tests then read the delegate's notes, the field's text and the
 * keyboard's state.
 */
#include "scene/labels/text_field_ttf.h"
#include "support/stage/stage_test.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

/// Notes what it is asked, and refuses while told to.
struct Doorman : CCObject, CCTextFieldDelegate {
    bool answer(std::string question)
    {
        // Noted before the answer is given, so a refused step is on record too.
        asked.push_back(std::move(question));
        return refuses;
    }

    bool vetoAttachWithIME(CCTextFieldTTF*) override { return answer("attach"); }
    bool vetoDetachWithIME(CCTextFieldTTF*) override { return answer("detach"); }
    bool vetoInsertText(CCTextFieldTTF*, std::string_view text) override { return answer("+" + std::string(text)); }
    bool vetoDeleteBackward(CCTextFieldTTF*, std::string_view text) override { return answer("-" + std::string(text)); }

    bool refuses = false;
    std::vector<std::string> asked;
};

class TextField : public StageTest {
protected:
    TextField() { field->setDelegate(doorman); }

    CCTextFieldTTF* field = add(CCTextFieldTTF::textFieldWithPlaceHolder("Name", "Helvetica", 20));
    Ref<Doorman> doorman = makeRef<Doorman>();
};

TEST_F(TextField, TheDelegateIsAskedAtEveryStep)
{
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(isKeyboardOpen());
    // The field is still empty, so this asks the delegate nothing.
    field->deleteBackward();
    field->insertText("a中");
    field->deleteBackward();
    // The line break is asked about apart from the "b", then closes the keyboard, and the "c"
    // behind it is dropped.
    field->insertText("b\nc");

    EXPECT_THAT(doorman->asked, testing::ElementsAre("attach", "+a中", "-中", "+b", "+\n", "detach"));
    EXPECT_EQ(field->getString(), "ab");
    EXPECT_FALSE(isKeyboardOpen());
}

TEST_F(TextField, ARefusalChangesNothing)
{
    field->setString("a");
    doorman->refuses = true;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(isKeyboardOpen());

    doorman->refuses = false;
    ASSERT_TRUE(field->attachWithIME());
    doorman->refuses = true;
    field->insertText("b\n");
    field->insertText("\n");
    field->deleteBackward();
    EXPECT_FALSE(field->detachWithIME());
    EXPECT_EQ(field->getString(), "a");
    EXPECT_TRUE(isKeyboardOpen());

    // The delegate would still refuse, so the detach succeeds only because a released one is no
    // longer asked.
    doorman = nullptr;
    EXPECT_TRUE(field->detachWithIME());
}

} // namespace
} // namespace curtain::test
