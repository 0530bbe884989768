#include "ui/text/edit_box_field.h"

#include "base/main_thread.h"
#include "base/utf8.h"
#include "gfx/texture.h"
#include "scene/labels/label_ttf.h"
#include "ui/text/edit_box.h"
#include "ui/text/text_parts.h"

#include <algorithm>

namespace curtain {

namespace {

using platform::EditKey;

/// Between the text and the left and right edges of the box.
constexpr float kPadding = 5;
constexpr float kCaretWidth = 2;
constexpr int kZOrder = 9999;

const char* returnEvent(KeyboardReturnType type)
{
    constexpr const char* kEvents[] = {"return", "returnDone", "returnSend", "returnSearch", "returnGo"};
    return kEvents[type >= kKeyboardReturnTypeDefault && type <= kKeyboardReturnTypeGo ? type : 0];
}

/// Tells the input method where the caret is, for it to list its candidates there.
void pointInputMethodAt(CCNode& caret, EAGLView& surface)
{
    const CCEGLView& view = *CCEGLView::sharedOpenGLView();
    const CCPoint scale(view.getScaleX(), view.getScaleY());
    const CCRect world =
        CCRectApplyAffineTransform({CCPointZero, caret.getContentSize()}, caret.nodeToWorldTransform());
    const CCPoint topLeft = ccpCompMult({world.getMinX(), world.getMaxY()}, scale) + view.getViewPortRect().origin;
    surface.window().setTextInputArea(
        {{topLeft.x, surface.surfaceSize().height - topLeft.y}, CCSize(ccpCompMult(CCPoint(world.size), scale))});
}

/// The view may have to make room again, for the box that has just taken over an open keyboard.
void repeatKeyboardNotification()
{
    if (EAGLView* view = EAGLView::sharedEGLView())
        view->doAnimationWhenAnotherEditBeClicked();
}

} // namespace

EditBoxField::EditBoxField(CCEditBox& box, const CCSize& size)
    : m_box(box)
    , m_label(CCLabelTTF::create("", "Helvetica", std::trunc(size.height / 2)))
    , m_placeholder(CCLabelTTF::create("", "Helvetica", m_label->getFontSize()))
    , m_caret(createBar())
    , m_underline(createBar())
{
    m_placeholder->setColor({166, 166, 166});
    for (CCSprite* part : std::initializer_list<CCSprite*>{m_label, m_placeholder, m_caret, m_underline}) {
        part->setAnchorPoint({0, 0.5f});
        box.addChild(part, kZOrder);
    }
    refresh();
}

EditBoxField::~EditBoxField()
{
    // A box that is dying tells its handler nothing.
    m_editing = false;
    closeKeyboard();
}

// Looks

void EditBoxField::setFont(const std::string& name, int size)
{
    m_label->setFontName(name);
    m_label->setFontSize(static_cast<float>(size));
    setPlaceholderFont(name, size);
}

void EditBoxField::setPlaceholderFont(const std::string& name, int size)
{
    m_placeholder->setFontName(name);
    m_placeholder->setFontSize(static_cast<float>(size));
    refresh();
}

void EditBoxField::setFontColor(const ccColor3B& color)
{
    for (CCSprite* part : std::initializer_list<CCSprite*>{m_label, m_caret, m_underline})
        part->setColor(color);
}

void EditBoxField::setPlaceHolder(const std::string& text)
{
    m_placeholder->setString(text);
    refresh();
}

const std::string& EditBoxField::getPlaceHolder() const
{
    return m_placeholder->getString();
}

void EditBoxField::setPlaceholderFontColor(const ccColor3B& color)
{
    m_placeholder->setColor(color);
}

std::string EditBoxField::shown(std::string_view text) const
{
    if (!m_editor.isSecure())
        return std::string(text);
    std::string bullets;
    for (std::size_t count = countCharacters(text); count > 0; --count)
        bullets += "●";
    return bullets;
}

float EditBoxField::widthOf(std::string_view shownText) const
{
    return measureLabel(shownText, m_label->getFontName(), m_label->getFontSize()).width;
}

/// Shows as much of the label as the box has room for, from a distance into its text on.
void EditBoxField::showPart(CCLabelTTF& label, float from) const
{
    const CCSize box = m_box.getContentSize();
    const CCSize whole = label.getString().empty() ? CCSizeZero : label.getTexture()->getContentSize();
    const float width = std::max(0.f, std::min(whole.width - from, box.width - 2 * kPadding));
    label.setTextureRect({from, 0, width, whole.height});
    label.setPosition(kPadding, box.height / 2);
}

void EditBoxField::refresh()
{
    const std::string_view text = m_editor.text();
    const std::string beforeComposition = shown(text.substr(0, m_editor.caret()));
    const std::string beforeCaret = beforeComposition + shown(m_composition);
    m_label->setString(beforeCaret + shown(text.substr(m_editor.caret())));
    m_label->setVisible(!m_label->getString().empty());
    m_placeholder->setVisible(m_label->getString().empty());
    m_caret->setVisible(m_editing);
    m_underline->setVisible(!m_composition.empty());

    if (m_editing)
        placeCaret(widthOf(beforeComposition), widthOf(beforeCaret));
    else
        m_scroll = 0;
    showPart(*m_label, m_scroll);
    showPart(*m_placeholder, 0);
}

/// From distances into the text, which scrolls just enough to keep the caret in the box.
void EditBoxField::placeCaret(float compositionStart, float caret)
{
    const CCSize box = m_box.getContentSize();
    const float room = box.width - 2 * kPadding;
    const float hidden = widthOf(m_label->getString()) - room;
    m_scroll = std::max({0.f, caret - room, std::min({m_scroll, caret, hidden})});

    const float height = std::min(m_label->getFontSize() * 1.2f, box.height);
    m_caret->setTextureRect({0, 0, kCaretWidth, height});
    m_caret->setPosition(kPadding + caret - m_scroll - kCaretWidth / 2, box.height / 2);
    startBlinking(*m_caret);

    const float start = std::max(compositionStart, m_scroll);
    m_underline->setTextureRect({0, 0, caret - start, 1});
    m_underline->setPosition(kPadding + start - m_scroll, (box.height - height) / 2);

    if (EAGLView* view = EAGLView::sharedEGLView())
        pointInputMethodAt(*m_caret, *view);
}

// The keyboard. A handler may do anything to the box, so it is held around every event.

bool EditBoxField::hasKeyboard() const
{
    const EAGLView* view = EAGLView::sharedEGLView();
    return view && view->firstResponder() == this;
}

void EditBoxField::openKeyboard()
{
    EAGLView* view = EAGLView::sharedEGLView();
    if (!view || hasKeyboard())
        return;
    const Ref<CCEditBox> held = &m_box;
    // A text field that still took the keyboard for its own would close it on this box later.
    if (CCIMEDelegate* textField = CCIMEDispatcher::sharedDispatcher()->getCurrentDelegate())
        textField->detachWithIME();
    view->makeFirstResponder(*this);
    if (!hasKeyboard() || std::exchange(m_editing, true))
        return;

    m_editor.press(EditKey::End);
    refresh();
    if (view->isKeyboardShown())
        postToMainThread(repeatKeyboardNotification);
    m_box.sendEvent("began");
}

void EditBoxField::closeKeyboard()
{
    if (hasKeyboard())
        EAGLView::sharedEGLView()->resignFirstResponder();
}

void EditBoxField::didResignFirstResponder()
{
    if (!std::exchange(m_editing, false))
        return;
    const Ref<CCEditBox> held = &m_box;
    m_composition.clear();
    m_caret->stopAllActions();
    refresh();
    m_box.sendEvent(returnEvent(m_box.getReturnType()));
    m_box.sendEvent("ended");
}

void EditBoxField::insertText(const std::string& text)
{
    m_composition.clear();
    if (text == "\n")
        closeKeyboard();
    else
        didEdit(m_editor.type(text));
}

void EditBoxField::setMarkedText(const std::string& text)
{
    m_composition = text;
    refresh();
}

void EditBoxField::pressEditKey(EditKey key)
{
    // While an input method is composing, these keys are meant for it.
    if (!m_composition.empty())
        return;
    if (key == EditKey::Return)
        closeKeyboard();
    else
        didEdit(m_editor.press(key));
}

void EditBoxField::didEdit(bool changed)
{
    const Ref<CCEditBox> held = &m_box;
    if (changed) {
        // The handler sees the text before it is cut, and is not told of the cut.
        m_box.sendEvent("changed");
        m_editor.cutToLimit();
    }
    refresh();
}

} // namespace curtain
