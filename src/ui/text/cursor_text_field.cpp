#include "ui/text/cursor_text_field.h"

#include "stage/director.h"
#include "stage/touch_dispatcher.h"
#include "ui/text/text_parts.h"

namespace curtain {

namespace {

constexpr float kCursorWidth = 4;
/// A touch that ends further than this from its start, along either axis, was a drag.
constexpr float kTapTolerance = 20;

bool isTap(const CCTouch& touch)
{
    const CCPoint move = touch.viewLocation() - touch.startViewLocation();
    return std::abs(move.x) <= kTapTolerance && std::abs(move.y) <= kTapTolerance;
}

CCTouchDispatcher& touchDispatcher()
{
    return *CCDirector::sharedDirector()->getTouchDispatcher();
}

} // namespace

/// The scene offers a node only the touches that land on it. This sees all of them first, and swallows none.
class CursorTextField::OutsideTaps : public CCObject, public CCTouchDelegate {
public:
    explicit OutsideTaps(CursorTextField* field)
        : m_field(field)
    {
    }

    bool ccTouchBegan(CCTouch*, CCEvent*) override { return true; }

    void ccTouchEnded(CCTouch* touch, CCEvent*) override
    {
        if (const Ref<CursorTextField> field = m_field.get(); field && isTap(*touch) && !field->isInRect(touch))
            field->detachWithIME();
    }

private:
    Weak<CursorTextField> m_field;
};

CursorTextField* CursorTextField::create(const std::string& fontName, float fontSize)
{
    return createWithPlaceHolder("", fontName, fontSize);
}

CursorTextField* CursorTextField::createWithPlaceHolder(const std::string& placeHolder, const std::string& fontName,
                                                        float fontSize)
{
    return createWith(&CursorTextField::initWithFont, placeHolder, fontName, fontSize);
}

CursorTextField::CursorTextField()
    : m_cursor(createBar())
    , m_outsideTaps(makeRef<OutsideTaps>(this))
{
}

bool CursorTextField::initWithFont(const std::string& placeHolder, const std::string& fontName, float fontSize)
{
    if (!initWithPlaceHolder(placeHolder, CCSizeZero, kCCTextAlignmentLeft, fontName, fontSize))
        return false;
    m_cursor->setTextureRect({0, 0, kCursorWidth, std::trunc(fontSize)});
    addChild(m_cursor);
    setDelegate(this);
    return true;
}

void CursorTextField::setPassword(bool password)
{
    m_password = password;
    updateShownText();
}

std::string CursorTextField::shownInput() const
{
    return m_password ? std::string(getString().size(), '*') : CCTextFieldTTF::shownInput();
}

void CursorTextField::setColor(const ccColor3B& color)
{
    CCTextFieldTTF::setColor(color);
    m_cursor->setColor(color);
}

/// Keeps the cursor level with the text, whose height is not known while the field is empty.
void CursorTextField::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize)
{
    CCTextFieldTTF::setTextureRect(rect, rotated, untrimmedSize);
    m_cursor->setPositionY(untrimmedSize.height / 2);
}

void CursorTextField::onEnter()
{
    setTouchEnabled(true);
    touchDispatcher().addTargetedDelegate(m_outsideTaps, 0, false);
    startBlinking(*m_cursor);
    CCTextFieldTTF::onEnter();
}

void CursorTextField::onExit()
{
    m_cursor->stopAllActions();
    detachWithIME();
    touchDispatcher().removeDelegate(m_outsideTaps);
    setTouchEnabled(false);
    CCTextFieldTTF::onExit();
}

// Touches

CCRect CursorTextField::getRect() const
{
    return {-ccpCompMult(CCPoint(m_designedSize), getAnchorPoint()), m_designedSize};
}

/// Takes in the designed rectangle, which is usually larger than the text.
CCRect CursorTextField::getCascadeBoundingBox()
{
    const CCRect designed(getRect().origin + getAnchorPointInPoints(), m_designedSize);
    CCRect box = CCRectApplyAffineTransform(designed, nodeToWorldTransform());
    if (const CCRect content = CCTextFieldTTF::getCascadeBoundingBox(); content != CCRectZero)
        box.unionWithRect(content);
    return box;
}

bool CursorTextField::isInRect(CCTouch* touch)
{
    return m_designedSize != CCSizeZero && getRect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool CursorTextField::ccTouchBegan(CCTouch*, CCEvent*)
{
    return true;
}

void CursorTextField::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    if (touch && isTap(*touch) && isInRect(touch) && attachWithIME())
        m_cursor->setVisible(true);
}

// Input

void CursorTextField::moveCursorToEnd()
{
    m_cursor->setPositionX(getString().empty() ? 0 : getContentSize().width);
}

void CursorTextField::didDetachWithIME()
{
    m_cursor->setVisible(false);
}

bool CursorTextField::vetoAttachWithIME(CCTextFieldTTF*)
{
    moveCursorToEnd();
    return false;
}

bool CursorTextField::vetoInsertText(CCTextFieldTTF*, std::string_view text)
{
    if (text == "\n")
        return false;
    if (m_maxLength >= 0 && getString().size() + text.size() <= static_cast<std::size_t>(m_maxLength)) {
        setString(getString() + std::string(text));
        moveCursorToEnd();
    }
    return true;
}

bool CursorTextField::vetoDeleteBackward(CCTextFieldTTF*, std::string_view lastCharacter)
{
    if (getString().size() < lastCharacter.size())
        return false;
    setString(getString().substr(0, getString().size() - lastCharacter.size()));
    moveCursorToEnd();
    return true;
}

} // namespace curtain
