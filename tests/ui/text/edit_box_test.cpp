// What scripts cannot do to an edit box: edit keys, input methods and the on-screen keyboard.

#include "base/main_thread.h"
#include "scene/labels/label_ttf.h"
#include "support/fake_script_engine.h"
#include "support/stage/stage_test.h"
#include "ui/text/edit_box.h"

namespace curtain::test {
namespace {

using platform::EditKey;

class EditBoxTest : public StageTest {
protected:
    // The box comes from its member initializer, which runs before this body, so each test starts
    // with the keyboard open on it.
    EditBoxTest() { box->openKeyboard(); }

    /// 100 by 40, from x = 100.
    CCEditBox* addBox(float bottom)
    {
        CCEditBox* added = add(CCEditBox::create({100, 40}, nullptr));
        // The position is the middle of the box, hence half the height on top of its lower edge.
        added->setPosition(150, bottom + 20);
        return added;
    }

    static EAGLView& surface() { return *EAGLView::sharedEGLView(); }

    // Goes through the first responder, so a box has to have the keyboard open.
    static void press(std::initializer_list<EditKey> keys)
    {
        for (const EditKey key : keys)
            surface().firstResponder()->pressEditKey(key);
    }

    /// A keyboard that is 120 high.
    static void notify(KeyboardNotification::Name name)
    {
        // The frames count y downwards: the keyboard starts below the view at 320 and ends at 200,
        // where its 120 reach the bottom edge.
        surface().onUIKeyboardNotification({name, {0, 320, 480, 120}, {0, 200, 480, 120}});
    }

    /// How many pixels of the box's row are lit from one x up to another.
    int ink(int from, int to)
    {
        // Draws first, so that the pixels show the edits made since the last frame.
        drawFrame();
        int count = 0;
        for (int x = from; x < to; ++x) {
            for (int y = 50; y < 90; ++y)
                count += pixelAt(x, y).r > 128;
        }
        return count;
    }

    CCEditBox* box = addBox(50);
};

TEST_F(EditBoxTest, EditsAtTheCaretByWholeCharacters)
{
    typeText("a中😀d");
    // Left and Backspace take out the emoji as one character. Backspace at the start does nothing,
    // then Right steps over the "a" and Delete removes the character after it.
    press({EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Right, EditKey::Delete});
    EXPECT_EQ(box->getText(), "ad");

    platform::setClipboardText("b\r\nc");
    // The caret is still after the "a", and the line break of the clipboard comes in as a single
    // space. Delete and Right at the end change nothing.
    press({EditKey::Paste, EditKey::End, EditKey::Delete, EditKey::Right});
    typeText("e");
    EXPECT_EQ(box->getText(), "ab cde");

    press({EditKey::Return});
    EXPECT_FALSE(isKeyboardOpen());
}

TEST_F(EditBoxTest, ShowsACompositionWithoutTakingItIn)
{
    surface().firstResponder()->setMarkedText("nihao");
    // Return during a composition neither takes the marked text in nor stops the typing below.
    press({EditKey::Return});
    EXPECT_GT(ink(115, 160), 50);
    EXPECT_EQ(box->getText(), "");

    typeText("你");
    EXPECT_EQ(box->getText(), "你");
    // The typed character replaces the composition, whose wider drawing has to be gone.
    EXPECT_EQ(ink(132, 200), 0);
}

TEST_F(EditBoxTest, KeepsTheCaretOfALongTextInTheBox)
{
    // Spaces leave no ink, so whatever is lit is either the three letters or the caret.
    typeText("HHH" + std::string(40, ' '));
    EXPECT_EQ(ink(90, 190), 0);
    EXPECT_GT(ink(190, 200), 20) << "the caret";

    press({EditKey::Home});
    EXPECT_GT(ink(110, 145), 50);
    EXPECT_EQ(ink(160, 220), 0);

    // With the keyboard closed, a text that is too long is cut off inside the right edge of the
    // box, which is at 200.
    box->setText(std::string(40, 'H'));
    box->closeKeyboard();
    EXPECT_GT(ink(180, 195), 20);
    EXPECT_EQ(ink(195, 480), 0);
}

TEST_F(EditBoxTest, MovesTheViewClearOfTheKeyboard)
{
    using Name = KeyboardNotification::Name;
    CCEditBox* lower = addBox(0);
    CCEditBox* clear = addBox(125);
    notify(Name::WillShow);
    notify(Name::DidShow);
    // The view moves by the keyboard's height less the box's lower edge, plus 4: 120 - 50 + 4 =
    // 74. A box at 125 would come to -1 and reports 0. DidShow after WillShow does not move the
    // view again.
    EXPECT_EQ(surface().frame().origin.y, -74);
    EXPECT_EQ(clear->getKeyBoardHeight(), 0);
    EXPECT_EQ(CCEditBox::lastKeyboardHeight(), 120);

    lower->openKeyboard();
    // The move for the newly opened box is seen once posted tasks have run; its lower edge is 0,
    // which gives 124.
    runPostedTasks();
    EXPECT_EQ(surface().frame().origin.y, -124);

    notify(Name::WillHide);
    EXPECT_EQ(surface().frame().origin.y, 0);
}

TEST_F(EditBoxTest, CanLeaveMakingRoomToItsHandler)
{
    FakeScriptEngine& engine = FakeScriptEngine::install();
    CCEditBox* idle = addBox(0);
    std::string heard;
    for (CCEditBox* each : {box, idle}) {
        each->setAutoScreenUp(false);
        each->registerScriptEditBoxHandler(engine.handler(
            [&](const ScriptCall& call) { heard += (call.object == box ? " " : " idle ") + call.name; }));
    }
    notify(KeyboardNotification::Name::WillShow);
    // The height is still worked out for the handler to use, while the view itself stays where it
    // is.
    EXPECT_EQ(box->getKeyBoardHeight(), 74);
    EXPECT_EQ(surface().frame().origin.y, 0);
    notify(KeyboardNotification::Name::WillHide);

    box->unregisterScriptEditBoxHandler();
    // The handler of the box was made first, so it is number 1.
    EXPECT_FALSE(engine.holds(1));
    box->closeKeyboard();
    // Showing is told only to the box that has the keyboard, hiding to both, the idle one first.
    // Closing after the handler is unregistered adds nothing.
    EXPECT_EQ(heard, " keyboardshow idle keyboardhide keyboardhide");
}

TEST_F(EditBoxTest, APlaceholderFontWaitsForItsOtherHalfAndLeavesTheTextAlone)
{
    // Finds a label by its exact string, so both texts must be set before it is called.
    const auto labelOf = [&](const std::string& text) -> CCLabelTTF* {
        for (CCNode* child : box->children()) {
            if (auto* label = dynamic_cast<CCLabelTTF*>(child); label && label->getString() == text)
                return label;
        }
        return nullptr;
    };
    box->setText("x");
    box->setPlaceHolder("Name");
    const CCLabelTTF* text = labelOf("x");
    const CCLabelTTF* placeholder = labelOf("Name");
    ASSERT_TRUE(text && placeholder);
    const auto fontOf = [](const CCLabelTTF* label) { return std::pair(label->getFontName(), label->getFontSize()); };
    const auto textFont = fontOf(text);

    // A size alone changes nothing until a name arrives, and then both apply together;
    // setPlaceholderFont brings both at once.
    box->setPlaceholderFontSize(18);
    EXPECT_NE(placeholder->getFontSize(), 18);
    box->setPlaceholderFontName("Courier");
    EXPECT_EQ(fontOf(placeholder), std::pair(std::string("Courier"), 18.f));
    box->setPlaceholderFont("Arial", 9);
    EXPECT_EQ(fontOf(placeholder), std::pair(std::string("Arial"), 9.f));
    EXPECT_EQ(fontOf(text), textFont);
}

} // namespace
} // namespace curtain::test
