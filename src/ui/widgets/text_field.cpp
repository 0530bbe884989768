/*
 * Lets the user type into a label and reports it from the frame update. Input, the label that owns
 * the keyboard, cuts text to the limit, masks it for passwords and only notes each event in a
 * flag; update() then measures again and raises the noted events on the listener. Updates are
 * scheduled in onEnter() and stopped in onExit(), so events noted outside that time wait.
 */
#include "ui/widgets/text_field.h"

#include "base/utf8.h"
#include "ui/widgets/proportions.h"

namespace curtain::ui {

namespace {

using enum TextFieldEventType;

// Events noted in the same frame are raised in this order. The list's length also sizes Input's
// flags, which are indexed by the event's value, so each event needs a value below 4.
constexpr TextFieldEventType kEventsInOrder[] = {AttachWithIME, DetachWithIME, InsertText, DeleteBackward};

struct InputRules {
    bool maxLengthEnabled = false;
    int maxLength = 0;
    std::string passwordStyleText = "*";
};

} // namespace

/// The label that owns the keyboard. It notes what happens, for the widget to report.
class TextField::Input : public CCTextFieldTTF {
public:
    bool& pending(TextFieldEventType event) { return m_pending.at(static_cast<std::size_t>(event)); }

    void setString(const std::string& text) override
    {
        // A negative limit counts as 0.
        const auto limit = static_cast<std::size_t>(std::max(rules.maxLength, 0));
        CCTextFieldTTF::setString(rules.maxLengthEnabled ? std::string(utf8Prefix(text, limit)) : text);
    }

    void insertText(std::string_view text) override
    {
        const std::size_t before = getString().size();
        CCTextFieldTTF::insertText(text);
        pending(InsertText) |= getString().size() != before;
    }

    void deleteBackward() override
    {
        // Looked at before the call: afterwards the text would be empty as well when its last
        // character has just gone.
        pending(DeleteBackward) |= !getString().empty();
        CCTextFieldTTF::deleteBackward();
    }

    void didAttachWithIME() override { pending(AttachWithIME) = true; }
    void didDetachWithIME() override { pending(DetachWithIME) = true; }

    using CCTextFieldTTF::updateShownText;

    InputRules rules;

protected:
    std::string shownInput() const override
    {
        if (!isSecureTextEntry())
            return getString();
        std::string shown;
        // One mask character for each typed one, and just the first of the style text: three
        // characters with the style "*#" show as "***".
        for (int count = getCharCount(); count > 0; --count)
            shown += utf8Prefix(rules.passwordStyleText, 1);
        return shown;
    }

private:
    std::array<bool, std::size(kEventsInOrder)> m_pending{};
};

TextField::TextField()
    : SystemFontWidget(makeRef<Input>())
{
    setTouchEnabled(true);
}

TextField::Input& TextField::input() const
{
    return static_cast<Input&>(*m_label);
}

CCTextFieldTTF* TextField::getVirtualRenderer()
{
    return &input();
}

Ref<Widget> TextField::duplicate() const
{
    const auto copy = makeRef<TextField>();
    copy->m_touchAreaEnabled = m_touchAreaEnabled;
    copy->m_touchSize = m_touchSize;
    copy->m_listener = m_listener;
    // Events still pending are not part of the rules and stay with the original.
    copy->input().rules = input().rules;
    copy->setPasswordEnabled(isPasswordEnabled());
    copy->setPlaceHolder(getPlaceHolder());
    // The text may be from before the limit was set.
    copy->setMaxLengthEnabled(false);
    copy->copyText(*this);
    copy->setMaxLengthEnabled(isMaxLengthEnabled());
    return copy;
}

void TextField::setPlaceHolder(const std::string& text)
{
    input().setPlaceHolder(text);
    measure();
}

const std::string& TextField::getPlaceHolder() const
{
    return input().getPlaceHolder();
}

void TextField::setMaxLength(int length)
{
    input().rules.maxLength = length;
}

int TextField::getMaxLength() const
{
    return input().rules.maxLength;
}

void TextField::setMaxLengthEnabled(bool enabled)
{
    input().rules.maxLengthEnabled = enabled;
}

bool TextField::isMaxLengthEnabled() const
{
    return input().rules.maxLengthEnabled;
}

void TextField::setPasswordEnabled(bool enabled)
{
    input().setSecureTextEntry(enabled);
    measure();
}

bool TextField::isPasswordEnabled() const
{
    return input().isSecureTextEntry();
}

void TextField::setPasswordStyleText(const std::string& text)
{
    // An empty style would leave a password with nothing to show for what is typed.
    if (text.empty())
        return;
    input().rules.passwordStyleText = text;
    input().updateShownText();
    measure();
}

const std::string& TextField::getPasswordStyleText() const
{
    return input().rules.passwordStyleText;
}

bool TextField::isPending(TextFieldEventType event) const
{
    return input().pending(event);
}

void TextField::setPending(TextFieldEventType event, bool pending)
{
    input().pending(event) = pending;
}

void TextField::attachWithIME()
{
    // Attaching it again would count as giving the keyboard up first.
    if (CCIMEDispatcher::sharedDispatcher()->getCurrentDelegate() != &input())
        input().attachWithIME();
}

void TextField::didNotSelectSelf()
{
    input().detachWithIME();
}

bool TextField::hitTest(const CCPoint& point)
{
    if (!m_touchAreaEnabled)
        return Widget::hitTest(point);
    // The area is laid around the anchor point: 200 by 60 with an anchor of 0.5, 0.5 starts at
    // -100, -30.
    return CCRect(-share(m_anchorPoint, m_touchSize), m_touchSize).containsPoint(convertToNodeSpace(point));
}

bool TextField::onTouchBegan(CCTouch* touch, CCEvent* event)
{
    const Ref<TextField> self = this;
    if (!Widget::onTouchBegan(touch, event))
        return false;
    // Calls made from Widget::onTouchBegan() may have taken the field off the scene, and then it
    // must not claim the keyboard.
    if (isRunning())
        attachWithIME();
    return true;
}

void TextField::onEnter()
{
    scheduleUpdate();
    Widget::onEnter();
}

void TextField::onExit()
{
    const Ref<TextField> self = this;
    unscheduleUpdate();
    didNotSelectSelf();
    Widget::onExit();
}

void TextField::update(float delta)
{
    const Ref<TextField> self = this;
    // Measured ahead of the events, so that a listener finds the new size.
    if (isPending(InsertText) || isPending(DeleteBackward))
        measure();
    for (const TextFieldEventType event : kEventsInOrder) {
        // The flag is cleared before the call, so an event that the listener itself causes is kept
        // rather than wiped. Two insertions between updates raise one event.
        if (std::exchange(input().pending(event), false))
            raise(m_listener, event);
    }
    Widget::update(delta);
}

} // namespace curtain::ui
