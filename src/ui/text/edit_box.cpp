#include "ui/text/edit_box.h"

#include "gfx/sprite_frame.h"
#include "gfx/texture.h"
#include "ui/controls/scale9_sprite.h"
#include "ui/text/edit_box_field.h"

namespace curtain {

namespace {

/// The room that is kept between the box and the keyboard.
constexpr float kKeyboardGap = 4;

int keyboardHeight = 0;

CCScale9Sprite* createInvisibleBackground()
{
    constexpr unsigned kSide = 10;
    const CCSize size(kSide, kSide);
    const auto texture = makeRef<CCTexture2D>();
    texture->initWithData(Bytes(kSide * kSide * 4), kCCTexture2DPixelFormat_RGBA8888, kSide, kSide, size);
    CCScale9Sprite* background =
        CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame::createWithTexture(texture, {CCPointZero, size}));
    if (background)
        background->setOpacity(0);
    return background;
}

} // namespace

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* normal, CCScale9Sprite* pressed,
                             CCScale9Sprite* disabled)
{
    CCEditBox* box =
        createWith(&CCEditBox::initWithSizeAndBackground, size, normal ? normal : createInvisibleBackground());
    if (box && pressed)
        box->setBackgroundSpriteForState(pressed, CCControlStateHighlighted);
    if (box && disabled)
        box->setBackgroundSpriteForState(disabled, CCControlStateDisabled);
    return box;
}

int CCEditBox::lastKeyboardHeight()
{
    return keyboardHeight;
}

CCEditBox::CCEditBox() = default;
CCEditBox::~CCEditBox() = default;

bool CCEditBox::initWithSizeAndBackground(const CCSize& size, CCScale9Sprite* background)
{
    if (!initWithBackground(background))
        return false;
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    m_field = std::make_unique<EditBoxField>(*this, size);
    addTargetForControlEvents(this, controlAction(&CCEditBox::onTap), CCControlEventTouchUpInside);
    return true;
}

void CCEditBox::setContentSize(const CCSize& size)
{
    CCControlButton::setContentSize(size);
    if (m_field)
        m_field->refresh();
}

// Settings

void CCEditBox::setText(const std::string& text)
{
    m_field->editor().setText(text);
    m_field->refresh();
}

const std::string& CCEditBox::getText() const
{
    return m_field->editor().text();
}

void CCEditBox::setPlaceHolder(const std::string& text)
{
    m_field->setPlaceHolder(text);
}

const std::string& CCEditBox::getPlaceHolder() const
{
    return m_field->getPlaceHolder();
}

void CCEditBox::changeFont(FontSetting& font, FontSetter apply, const std::string* name, const int* size)
{
    if (name)
        font.name = *name;
    if (size)
        font.size = *size;
    const bool whole = name && size ? true : name ? font.size != -1 : !font.name.empty();
    if (whole)
        (m_field.get()->*apply)(font.name, font.size);
}

void CCEditBox::setFont(const std::string& name, int size)
{
    changeFont(m_font, &EditBoxField::setFont, &name, &size);
}

void CCEditBox::setFontName(const std::string& name)
{
    changeFont(m_font, &EditBoxField::setFont, &name, nullptr);
}

void CCEditBox::setFontSize(int size)
{
    changeFont(m_font, &EditBoxField::setFont, nullptr, &size);
}

void CCEditBox::setPlaceholderFont(const std::string& name, int size)
{
    changeFont(m_placeholderFont, &EditBoxField::setPlaceholderFont, &name, &size);
}

void CCEditBox::setPlaceholderFontName(const std::string& name)
{
    changeFont(m_placeholderFont, &EditBoxField::setPlaceholderFont, &name, nullptr);
}

void CCEditBox::setPlaceholderFontSize(int size)
{
    changeFont(m_placeholderFont, &EditBoxField::setPlaceholderFont, nullptr, &size);
}

void CCEditBox::setFontColor(const ccColor3B& color)
{
    m_field->setFontColor(color);
}

void CCEditBox::setPlaceholderFontColor(const ccColor3B& color)
{
    m_field->setPlaceholderFontColor(color);
}

void CCEditBox::setInputMode(EditBoxInputMode mode)
{
    m_field->editor().setInputMode(mode);
}

void CCEditBox::setInputFlag(EditBoxInputFlag flag)
{
    m_field->editor().setInputFlag(flag);
    m_field->refresh();
}

void CCEditBox::setMaxLength(int length)
{
    m_maxLength = length;
    m_field->editor().setMaxLength(length);
}

// The keyboard

void CCEditBox::openKeyboard()
{
    m_field->openKeyboard();
}

void CCEditBox::closeKeyboard()
{
    m_field->closeKeyboard();
}

void CCEditBox::onTap(CCObject*, CCControlEvent)
{
    openKeyboard();
}

void CCEditBox::onExit()
{
    CCControlButton::onExit();
    closeKeyboard();
}

void CCEditBox::sendEvent(const char* name)
{
    if (CCScriptEngineProtocol* engine = scriptEngine(); engine && m_handler)
        engine->executeEvent(m_handler.id(), name, this);
}

/// Every box may move the view back, but only the one being edited may move it up.
void CCEditBox::moveView(float duration, float distance)
{
    if (EAGLView* view = EAGLView::sharedEGLView(); view && (distance < 0 || m_field->isEditing()))
        view->doAnimationWhenKeyboardMove(duration, distance);
}

void CCEditBox::keyboardWillShow(const CCIMEKeyboardNotificationInfo& info)
{
    if (info.begin.size.height > 0 && info.end.origin.y > info.begin.origin.y)
        keyboardHeight = saturate(std::round(info.end.size.height * CCEGLView::sharedOpenGLView()->getScaleY()));

    CCRect box = CCRectApplyAffineTransform({CCPointZero, getContentSize()}, nodeToWorldTransform());
    box.origin.y -= kKeyboardGap;
    if (!box.intersectsRect(info.end))
        return;
    m_adjustHeight = info.end.getMaxY() - box.getMinY();
    if (m_autoScreenUp)
        moveView(info.duration, m_adjustHeight);
    else if (m_field->isEditing())
        sendEvent("keyboardshow");
}

void CCEditBox::keyboardWillHide(const CCIMEKeyboardNotificationInfo& info)
{
    if (m_autoScreenUp)
        moveView(info.duration, -m_adjustHeight);
    else
        sendEvent("keyboardhide");
}

} // namespace curtain
