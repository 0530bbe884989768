#pragma once

#include "stage/ime_dispatcher.h"
#include "ui/controls/control_button.h"
#include "ui/text/line_editor.h"

namespace curtain {

class EditBoxField;

/// Names the event that ends the editing.
enum KeyboardReturnType : int {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone = 1,
    kKeyboardReturnTypeSend = 2,
    kKeyboardReturnTypeSearch = 3,
    kKeyboardReturnTypeGo = 4,
};

/// A button that edits a line of text when tapped. Its script handler hears "began", "changed", and when it loses the
/// keyboard, for whatever reason, its return event and "ended".
class CCEditBox : public CCControlButton, public CCIMEDelegate {
public:
    /// Any of the backgrounds may be null; the box is invisible without a normal one.
    static CCEditBox* create(const CCSize& size, CCScale9Sprite* normal, CCScale9Sprite* pressed = nullptr,
                             CCScale9Sprite* disabled = nullptr);

    /// In pixels, when an on-screen keyboard last came up; 0 before that.
    static int lastKeyboardHeight();

    CCEditBox();
    ~CCEditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const;
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const;

    /// The font of the text and of the placeholder. A name or a size by itself waits for the other.
    void setFont(const std::string& name, int size);
    void setFontName(const std::string& name);
    void setFontSize(int size);
    void setFontColor(const ccColor3B& color);
    /// The font of the placeholder alone, which waits in the same way.
    void setPlaceholderFont(const std::string& name, int size);
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(int size);
    void setPlaceholderFontColor(const ccColor3B& color);

    void setInputMode(EditBoxInputMode mode);
    void setInputFlag(EditBoxInputFlag flag);
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }

    /// Negative is no limit. A new box has none, although it answers 0.
    void setMaxLength(int length);
    int getMaxLength() const { return m_maxLength; }

    void openKeyboard();
    void closeKeyboard();

    /// On, the view moves out of the way of an on-screen keyboard. Off, the handler hears "keyboardshow" and
    /// "keyboardhide" instead.
    void setAutoScreenUp(bool enabled) { m_autoScreenUp = enabled; }
    /// By how much the keyboard last covered the box.
    float getKeyBoardHeight() const { return m_adjustHeight; }

    void registerScriptEditBoxHandler(ScriptHandler handler) { m_handler = std::move(handler); }
    void unregisterScriptEditBoxHandler() { m_handler = {}; }

    void setContentSize(const CCSize& size) override;
    void onExit() override;

    void keyboardWillShow(const CCIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(const CCIMEKeyboardNotificationInfo& info) override;

private:
    friend class EditBoxField;

    bool initWithSizeAndBackground(const CCSize& size, CCScale9Sprite* background);
    void onTap(CCObject* sender, CCControlEvent event);
    void sendEvent(const char* name);
    void moveView(float duration, float distance);

    std::unique_ptr<EditBoxField> m_field;
    ScriptHandler m_handler;
    struct FontSetting {
        std::string name;
        /// -1 until it is set.
        int size = -1;
    };
    using FontSetter = void (EditBoxField::*)(const std::string& name, int size);
    void changeFont(FontSetting& font, FontSetter apply, const std::string* name, const int* size);

    FontSetting m_font;
    FontSetting m_placeholderFont;
    int m_maxLength = 0;
    KeyboardReturnType m_returnType = kKeyboardReturnTypeDefault;
    bool m_autoScreenUp = true;
    float m_adjustHeight = 0;
};

} // namespace curtain
