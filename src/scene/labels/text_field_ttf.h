#pragma once

#include "scene/labels/label_ttf.h"
#include "stage/ime_dispatcher.h"

namespace curtain {

class CCTextFieldTTF;

/// Watches a text field. Each operation answers true to refuse the step.
class CCTextFieldDelegate {
public:
    virtual ~CCTextFieldDelegate() = default;

    virtual bool vetoAttachWithIME(CCTextFieldTTF* /*sender*/) { return false; }
    virtual bool vetoDetachWithIME(CCTextFieldTTF* /*sender*/) { return false; }
    /// The return key comes as a text of its own, "\n". The delegate may edit the field here.
    virtual bool vetoInsertText(CCTextFieldTTF* /*sender*/, std::string_view /*text*/) { return false; }
    virtual bool vetoDeleteBackward(CCTextFieldTTF* /*sender*/, std::string_view /*lastCharacter*/) { return false; }
    virtual bool vetoDraw(CCTextFieldTTF* /*sender*/) { return false; }
};

/// A label that collects what is typed while it owns the keyboard, and shows a placeholder while it has nothing.
class CCTextFieldTTF : public CCLabelTTF, public CCIMEDelegate {
public:
    static CCTextFieldTTF* textFieldWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                                    float fontSize);
    static CCTextFieldTTF* textFieldWithPlaceHolder(const std::string& placeHolder, const CCSize& dimensions,
                                                    CCTextAlignment alignment, const std::string& fontName,
                                                    float fontSize);

    bool initWithPlaceHolder(const std::string& placeHolder, const CCSize& dimensions, CCTextAlignment alignment,
                             const std::string& fontName, float fontSize);

    /// These also open and close the keyboard.
    bool attachWithIME() override;
    bool detachWithIME() override;

    virtual void setDelegate(CCTextFieldDelegate* delegate) { m_delegate = delegate; }
    virtual CCTextFieldDelegate* getDelegate() const { return m_delegate; }

    /// The input, whatever is shown for it.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_inputText; }
    virtual int getCharCount() const;

    virtual void setPlaceHolder(const std::string& text);
    virtual const std::string& getPlaceHolder() const { return m_placeHolder; }
    virtual void setColorSpaceHolder(const ccColor3B& color) { m_placeHolderColor = color; }
    virtual const ccColor3B& getColorSpaceHolder() const { return m_placeHolderColor; }

    /// Shows a bullet for each character of the input.
    virtual void setSecureTextEntry(bool secure);
    virtual bool isSecureTextEntry() const { return m_secureTextEntry; }

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    /// A line break ends the input: what follows it is dropped, and the field gives up the keyboard.
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    std::string getContentText() override { return m_inputText; }

    void draw() override;

protected:
    /// What is shown for an input that is not empty.
    virtual std::string shownInput() const;
    void updateShownText();

private:
    bool isInsertVetoed(std::string_view text);

    Weak<CCTextFieldDelegate> m_delegate;
    std::string m_inputText;
    std::string m_placeHolder;
    ccColor3B m_placeHolderColor{127, 127, 127};
    bool m_secureTextEntry = false;
};

} // namespace curtain
