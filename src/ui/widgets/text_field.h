#pragma once

#include "scene/labels/text_field_ttf.h"
#include "ui/widgets/labels.h"

namespace curtain::ui {

enum class TextFieldEventType : int { AttachWithIME, DetachWithIME, InsertText, DeleteBackward };

/// One line of text that a touch opens the keyboard for. What the keyboard does is reported in the next frame.
class TextField : public SystemFontWidget {
public:
    static TextField* create() { return makeAutoreleased<TextField>(); }

    TextField();

    std::string getDescription() const override { return "TextField"; }
    /// Scripts get the node as the class declared here, since its own is private.
    CCTextFieldTTF* getVirtualRenderer() override;

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const;

    /// In characters. It cuts the text when that next changes.
    void setMaxLength(int length);
    int getMaxLength() const;
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const;

    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const;
    /// Its first character is shown for each one of a password. An empty text is ignored.
    void setPasswordStyleText(const std::string& text);
    const std::string& getPasswordStyleText() const;

    /// With the touch area on, a box of the touch size around the anchor takes touches in place of the text.
    void setTouchAreaEnabled(bool enabled) { m_touchAreaEnabled = enabled; }
    void setTouchSize(const CCSize& size) { m_touchSize = size; }
    CCSize getTouchSize() const { return m_touchSize; }

    void attachWithIME();

    /// Whether the next `update` reports the event.
    bool isPending(TextFieldEventType event) const;
    void setPending(TextFieldEventType event, bool pending);
    void addEventListenerTextField(Listener<TextFieldEventType> listener) { m_listener = std::move(listener); }

    bool hitTest(const CCPoint& point) override;
    bool onTouchBegan(CCTouch* touch, CCEvent* event) override;
    /// Gives up the keyboard.
    void didNotSelectSelf() override;

    void onEnter() override;
    void onExit() override;
    void update(float delta) override;

protected:
    Ref<Widget> duplicate() const override;

private:
    class Input;

    Input& input() const;

    bool m_touchAreaEnabled = false;
    CCSize m_touchSize;
    Listener<TextFieldEventType> m_listener;
};

} // namespace curtain::ui
