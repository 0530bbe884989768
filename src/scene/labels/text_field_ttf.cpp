/*
 * Collects typed text and passes what should be seen to the label it derives from. The input and
 * the placeholder are stored here, while the base class holds only the text on show: the input,
 * its bullets or the placeholder. A change to the input, the placeholder or the secure mode ends
 * in updateShownText. A delegate, if there is one, is asked before the field acts on the keyboard,
 * on typing or on drawing, and can refuse.
 */
#include "scene/labels/text_field_ttf.h"

#include "base/utf8.h"
#include "stage/director.h"
#include "stage/egl_view.h"

namespace curtain {

namespace {

void showKeyboard(bool open)
{
    if (CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView())
        view->setIMEKeyboardState(open);
}

} // namespace

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                                         float fontSize)
{
    return textFieldWithPlaceHolder(placeHolder, CCSizeZero, kCCTextAlignmentLeft, fontName, fontSize);
}

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const std::string& placeHolder, const CCSize& dimensions,
                                                         CCTextAlignment alignment, const std::string& fontName,
                                                         float fontSize)
{
    return createWith(&CCTextFieldTTF::initWithPlaceHolder, placeHolder, dimensions, alignment, fontName, fontSize);
}

bool CCTextFieldTTF::initWithPlaceHolder(const std::string& placeHolder, const CCSize& dimensions,
                                         CCTextAlignment alignment, const std::string& fontName, float fontSize)
{
    // Stored first, because initWithString ends in setString, which already shows the placeholder
    // for an empty input.
    m_placeHolder = placeHolder;
    return initWithString("", fontName, fontSize, dimensions, alignment);
}

bool CCTextFieldTTF::attachWithIME()
{
    if (!CCIMEDelegate::attachWithIME())
        return false;
    showKeyboard(true);
    return true;
}

bool CCTextFieldTTF::detachWithIME()
{
    if (!CCIMEDelegate::detachWithIME())
        return false;
    showKeyboard(false);
    return true;
}

bool CCTextFieldTTF::canAttachWithIME()
{
    return !m_delegate || !m_delegate->vetoAttachWithIME(this);
}

bool CCTextFieldTTF::canDetachWithIME()
{
    return !m_delegate || !m_delegate->vetoDetachWithIME(this);
}

void CCTextFieldTTF::setString(const std::string& text)
{
    m_inputText = text;
    updateShownText();
}

int CCTextFieldTTF::getCharCount() const
{
    return static_cast<int>(countCharacters(m_inputText));
}

void CCTextFieldTTF::setPlaceHolder(const std::string& text)
{
    m_placeHolder = text;
    updateShownText();
}

void CCTextFieldTTF::setSecureTextEntry(bool secure)
{
    m_secureTextEntry = secure;
    updateShownText();
}

std::string CCTextFieldTTF::shownInput() const
{
    if (!m_secureTextEntry)
        return m_inputText;

    std::string bullets;
    // Counts characters, not bytes, so "é" gives one bullet although it takes two bytes.
    for (int count = getCharCount(); count > 0; --count)
        bullets += "\u2022";
    return bullets;
}

void CCTextFieldTTF::updateShownText()
{
    // The qualified call reaches the base version; the field's own setString would come back here
    // without end.
    CCLabelTTF::setString(m_inputText.empty() ? m_placeHolder : shownInput());
}

bool CCTextFieldTTF::isInsertVetoed(std::string_view text)
{
    return m_delegate && m_delegate->vetoInsertText(this, text);
}

void CCTextFieldTTF::insertText(std::string_view text)
{
    // Keeps the field alive to the end of the call, even if the delegate drops the last other
    // reference.
    const Ref<CCTextFieldTTF> held = this;
    // From "ab\ncd" this takes "ab"; the break is then offered on its own and "cd" is dropped.
    const std::string line(text.substr(0, text.find('\n')));
    if (!line.empty()) {
        // A refused line also ends the handling of its line break, so the keyboard stays.
        if (isInsertVetoed(line))
            return;
        // The input is read after the delegate was asked, so edits made there are kept.
        setString(m_inputText + line);
    }
    if (line.size() < text.size() && !isInsertVetoed("\n"))
        detachWithIME();
}

void CCTextFieldTTF::deleteBackward()
{
    if (m_inputText.empty())
        return;

    const Ref<CCTextFieldTTF> held = this;
    const std::size_t start = previousCharacter(m_inputText, m_inputText.size());
    if (!m_delegate || !m_delegate->vetoDeleteBackward(this, m_inputText.substr(start)))
        setString(m_inputText.substr(0, start));
}

void CCTextFieldTTF::draw()
{
    if (m_delegate && m_delegate->vetoDraw(this))
        return;
    if (!m_inputText.empty()) {
        CCLabelTTF::draw();
        return;
    }

    // The placeholder borrows the label's colour for one draw, and the field's own colour is put
    // back afterwards.
    const ccColor3B color = getColor();
    setColor(m_placeHolderColor);
    CCLabelTTF::draw();
    setColor(color);
}

} // namespace curtain
