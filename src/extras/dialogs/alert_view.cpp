/*
 * Builds the whole alert in the constructor, then turns touches into at most one call of the
 * listener. Showing it adds it to the overlay and registers it for touches, and dismissing undoes
 * both. A click needs a touch that begins and ends on the same button; m_pressed carries the
 * button from one event to the other.
 */
#include "extras/dialogs/alert_view.h"

#include "base/log.h"
#include "scene/labels/label_ttf.h"
#include "stage/director.h"
#include "stage/layer_color.h"
#include "stage/touch_dispatcher.h"

namespace curtain {

namespace {

constexpr float kWidth = 270;
constexpr float kMargin = 12;
constexpr float kButtonHeight = 40;
constexpr float kVeilSide = 10000;

/// Rendered larger than it is shown, to stay sharp in a big window.
CCNode* makeLabel(const std::string& text, const char* font, float size, const ccColor3B& color)
{
    // The text is laid out 492 wide at twice the font size, then scaled by half to the 246 between
    // the margins. Height 0 lets it grow with its lines.
    constexpr float kDetail = 2;
    CCLabelTTF* label = CCLabelTTF::create(text, font, size * kDetail, CCSize((kWidth - 2 * kMargin) * kDetail, 0));
    label->setScale(1 / kDetail);
    label->setColor(color);
    return label;
}

CCNode* makeButton(const std::string& title)
{
    // One unit short of its row, so the panel shows through as a dividing line.
    CCNode* button = CCLayerColor::create({226, 226, 230, 255}, kWidth, kButtonHeight - 1);
    CCNode* label = makeLabel(title, "Helvetica", 17, {0, 102, 230});
    label->setPosition(kWidth / 2, kButtonHeight / 2);
    button->addChild(label);
    return button;
}

} // namespace

AlertView::AlertView(const AlertTexts& texts, Listener listener)
    : m_listener(std::move(listener))
{
    // A run without a screen would otherwise never show what it has stopped for.
    CCEngineLog("[ALERT] {}: {}", texts.title, texts.message);

    CCNode* veil = CCLayerColor::create({0, 0, 0, 110}, kVeilSide, kVeilSide);
    veil->setPosition(-kVeilSide / 2, -kVeilSide / 2);
    addChild(veil);

    // Built from the bottom up.
    CCNode* panel = CCLayerColor::create({246, 246, 248, 255});
    float top = kButtonHeight * static_cast<float>(texts.buttons.size());
    for (const std::string& title : texts.buttons) {
        CCNode* button = m_buttons.emplace_back(makeButton(title));
        // With two buttons top is 80, so the first sits at 40 and the second at 0: the first is
        // uppermost.
        button->setPositionY(top - kButtonHeight * static_cast<float>(m_buttons.size()));
        panel->addChild(button);
    }
    for (CCNode* label :
         {makeLabel(texts.message, "Helvetica", 13, ccBLACK), makeLabel(texts.title, "Helvetica-Bold", 17, ccBLACK)}) {
        label->setAnchorPoint({0.5f, 0});
        label->setPosition(kWidth / 2, top + kMargin);
        panel->addChild(label);
        // The title is placed above the message, however many lines that takes.
        top = label->boundingBox().getMaxY();
    }
    // Only now is the height known. Up to 300 the panel is centred; at 400 its bottom would lie at
    // -200 and is held at -150.
    panel->setContentSize({kWidth, top + kMargin});
    // However long the message, the buttons stay on the screen.
    panel->setPosition(-kWidth / 2, std::max(-(top + kMargin) / 2, -150.f));
    addChild(panel);
}

void AlertView::show()
{
    Dialog::show();
    // The last argument swallows the touches that ccTouchBegan claims, and it claims each one, on
    // a button or not.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void AlertView::dismiss()
{
    // Leaving the dispatcher and the parent may drop the last other references, so this one keeps
    // the object alive to the end.
    const Ref<AlertView> self = this;
    m_pressed.reset();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    Dialog::dismiss();
}

std::optional<int> AlertView::buttonAt(CCTouch* touch)
{
    for (int index = 0; CCNode * button : m_buttons) {
        if (CCRect(CCPointZero, button->getContentSize()).containsPoint(button->convertTouchToNodeSpace(touch)))
            return index;
        ++index;
    }
    return std::nullopt;
}

bool AlertView::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/)
{
    m_pressed = buttonAt(touch);
    return true;
}

void AlertView::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/)
{
    const std::optional<int> button = buttonAt(touch);
    if (!button || button != m_pressed)
        return;
    // Taken out before dismiss, after which this object may be gone; from there on only locals are
    // used.
    const Listener listener = std::exchange(m_listener, nullptr);
    dismiss();
    if (listener)
        listener(*button);
}

} // namespace curtain
