#include "ui/widgets/touch_group.h"

#include "ui/widgets/ui_helper.h"

namespace curtain::ui {

namespace {

struct Candidate {
    Ref<Widget> widget;
    /// Neither it nor anything that it is in is hidden or disabled.
    bool shows;
};

/// Topmost first. Another group further down gets its own touches.
void collectWidgets(CCNode& node, bool parentShows, std::vector<Candidate>& found)
{
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!widget && dynamic_cast<TouchGroup*>(&node))
        return;
    const bool shows = parentShows && node.isVisible() && (!widget || widget->isEnabled());
    const ChildList::Nodes& children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        collectWidgets(**child, shows, found);
    if (widget)
        found.push_back({widget, shows});
}

} // namespace

bool TouchGroup::init()
{
    if (!m_root) {
        m_root = makeRef<Widget>();
        m_root->setAnchorPoint(CCPointZero);
        addChild(m_root);
    }
    CCLayer::init();
    setTouchEnabled(isRunning());
    return true;
}

void TouchGroup::setContentSize(const CCSize& size)
{
    CCLayer::setContentSize(size);
    if (m_root)
        m_root->setSize(size);
}

void TouchGroup::addWidget(Widget* widget)
{
    if (m_root)
        m_root->addChild(widget);
}

void TouchGroup::removeWidget(Widget* widget)
{
    if (m_root)
        m_root->removeChild(widget);
}

void TouchGroup::clear()
{
    if (m_root)
        m_root->removeAllChildren();
}

Widget* TouchGroup::getWidgetByTag(int tag) const
{
    return UIHelper::seekWidgetByTag(m_root, tag);
}

Widget* TouchGroup::getWidgetByName(const std::string& name) const
{
    return UIHelper::seekWidgetByName(m_root, name);
}

void TouchGroup::onEnter()
{
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    CCLayer::onEnter();
}

void TouchGroup::onExit()
{
    const Ref<TouchGroup> self = this;
    setTouchEnabled(false);
    CCLayer::onExit();
    // The scene tells a node that has left nothing more, and a widget would stay pressed.
    ccTouchCancelled(Ref(m_touch), nullptr);
}

Ref<Widget> TouchGroup::chooseWidget(const CCTouch& touch) const
{
    std::vector<Candidate> candidates;
    if (m_root)
        collectWidgets(*m_root, true, candidates);
    Ref<Widget> chosen;
    // Hidden widgets are told too, or a text field that was hidden while in use would keep the keyboard.
    for (const auto& [widget, shows] : candidates) {
        if (!chosen && shows && widget->takesTouchAt(touch.glLocation()))
            chosen = widget;
        else
            widget->didNotSelectSelf();
    }
    return chosen;
}

bool TouchGroup::holds(const CCNode& node) const
{
    const CCNode* ancestor = &node;
    while (ancestor && ancestor != this)
        ancestor = ancestor->getParent();
    return ancestor != nullptr;
}

bool TouchGroup::ccTouchCaptureBegan(CCTouch* touch, CCNode* target)
{
    // The group covers the window. Refused only in ccTouchBegan, the touch would be swallowed all the same.
    if (touch && target == this && !chooseWidget(*touch))
        return false;
    return CCLayer::ccTouchCaptureBegan(touch, target);
}

bool TouchGroup::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    const Ref<Widget> widget = touch ? chooseWidget(*touch) : nullptr;
    if (!widget)
        return false;
    m_touch = touch;
    m_touchedWidgets.push_back(widget);
    return widget->onTouchBegan(touch, event);
}

void TouchGroup::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    for (Widget* widget : Widget::Widgets(m_touchedWidgets))
        widget->onTouchMoved(touch, event);
}

void TouchGroup::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (!touch)
        return;
    const Ref<TouchGroup> self = this;
    for (Widget* widget : std::exchange(m_touchedWidgets, {})) {
        if (holds(*widget))
            widget->onTouchEnded(touch, event);
        else
            widget->onTouchCancelled(touch, event);
    }
}

void TouchGroup::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    if (!touch)
        return;
    for (Widget* widget : std::exchange(m_touchedWidgets, {}))
        widget->onTouchCancelled(touch, event);
}

} // namespace curtain::ui
