#pragma once

#include "scene/labels/text_field_ttf.h"

namespace curtain {

/// A one-line text field with a blinking cursor. A tap inside its designed rectangle opens the keyboard, and a tap
/// anywhere else closes it. The limit and the password mask count bytes, which scripts rely on.
class CursorTextField : public CCTextFieldTTF, public CCTextFieldDelegate {
public:
    static CursorTextField* create(const std::string& fontName, float fontSize);
    static CursorTextField* createWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                                  float fontSize);

    CursorTextField();

    /// Zero at first, so that no tap opens the keyboard.
    const CCSize& getDesignedSize() const { return m_designedSize; }
    void setDesignedSize(const CCSize& size) { m_designedSize = size; }
    /// The designed rectangle, measured from the anchor point.
    CCRect getRect() const;

    /// A text that would go beyond this is dropped whole, so below 0 nothing can be typed.
    int getMaxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

    bool isPassword() const { return m_password; }
    void setPassword(bool password);

    void setColor(const ccColor3B& color) override;
    using CCSprite::setTextureRect;
    void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize) override;
    CCRect getCascadeBoundingBox() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

    void didDetachWithIME() override;
    bool vetoAttachWithIME(CCTextFieldTTF* sender) override;
    bool vetoInsertText(CCTextFieldTTF* sender, std::string_view text) override;
    bool vetoDeleteBackward(CCTextFieldTTF* sender, std::string_view lastCharacter) override;

protected:
    std::string shownInput() const override;

private:
    class OutsideTaps;

    bool initWithFont(const std::string& placeHolder, const std::string& fontName, float fontSize);
    bool isInRect(CCTouch* touch);
    void moveCursorToEnd();

    Ref<CCSprite> m_cursor;
    Ref<OutsideTaps> m_outsideTaps;
    CCSize m_designedSize;
    int m_maxLength = 30;
    bool m_password = false;
};

} // namespace curtain
