/*
 * Checks who receives typed text, keyboard news and key presses, and what happens when delegates
 * come and go meanwhile. Typist acts as both kinds of delegate and writes its events to the
 * journal after its name. Reactions set with journal.on() run inside the delivery itself, which
 * lets the tests change the delegates in mid-walk.
 */
#include "journal.h"
#include "stage/ime_dispatcher.h"
#include "stage/keypad_dispatcher.h"

namespace curtain::test {
namespace {

struct Typist : CCObject, CCIMEDelegate, CCKeypadDelegate {
    explicit Typist(std::string name)
        : name(std::move(name))
    {
    }

    void write(std::string_view event) const { journal.write(name + ' ' + std::string(event)); }

    bool canAttachWithIME() override { return willing; }
    bool canDetachWithIME() override { return willing; }
    void didAttachWithIME() override { write("attached"); }
    void didDetachWithIME() override { write("detached"); }
    void insertText(std::string_view text) override { write(text); }
    void deleteBackward() override { write("delete"); }
    void keyboardWillShow(const CCIMEKeyboardNotificationInfo&) override { write("shows"); }
    void onBackKeyClicked() override { write("back"); }

    std::string name;
    bool willing = true;
};

TEST(TextInput, GoesToTheOneDelegateThatOwnsTheKeyboard)
{
    CCIMEDispatcher* dispatcher = CCIMEDispatcher::sharedDispatcher();
    const auto first = makeRef<Typist>("first");
    auto second = makeRef<Typist>("second");
    EXPECT_TRUE(first->attachWithIME());
    EXPECT_FALSE(second->detachWithIME());

    // The owner must agree to let go and the newcomer to take over. A refusal by either leaves
    // first attached and writes nothing.
    for (Typist* refusing : {first.get(), second.get()}) {
        refusing->willing = false;
        EXPECT_FALSE(second->attachWithIME());
        refusing->willing = true;
    }
    // Empty text is not delivered, or a bare "first " would be in the journal.
    dispatcher->dispatchInsertText("");
    dispatcher->dispatchInsertText("好");
    EXPECT_TRUE(second->attachWithIME());
    dispatcher->dispatchDeleteBackward();
    // Destroys the owner. The keyboard does not fall back to first, so nobody hears "lost".
    second = nullptr;
    dispatcher->dispatchInsertText("lost");
    EXPECT_THAT(journal.take(),
                ElementsAre("first attached", "first 好", "first detached", "second attached", "second delete"));
}

TEST(TextInput, KeyboardNewsReachesEveryDelegateThatStillLives)
{
    const auto a = makeRef<Typist>("a");
    auto b = makeRef<Typist>("b");
    const auto c = makeRef<Typist>("c");
    // Delegates are walked newest first, so b dies just before its turn.
    journal.on("c shows", [&] { b = nullptr; });
    CCIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow({});
    EXPECT_THAT(journal.take(), ElementsAre("c shows", "a shows"));
}

TEST(Keypad, ChangesDuringAKeyPressCountFromTheNext)
{
    const auto dispatcher = makeRef<CCKeypadDispatcher>();
    const auto a = makeRef<Typist>("a");
    auto b = makeRef<Typist>("b");
    dispatcher->addDelegate(a);
    dispatcher->addDelegate(b);
    journal.on("a back", [&] {
        // The exchange gives up the test's own reference, so b hears this press only because the
        // dispatcher still holds it. The second entry for a counts from the next press, which a
        // then hears twice.
        dispatcher->removeDelegate(std::exchange(b, nullptr));
        dispatcher->addDelegate(a);
    });
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_THAT(journal.take(), ElementsAre("a back", "b back", "a back", "a back"));
}

} // namespace
} // namespace curtain::test
