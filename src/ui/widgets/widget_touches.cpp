// How a widget answers the touches that a TouchGroup gives it.

#include "ui/widgets/layout.h"

namespace curtain::ui {

// The point is in world coordinates. A widget whose size is zero is not hit anywhere, whatever its
// local box says.
bool Widget::hitTest(const CCPoint& point)
{
    return m_size != CCSizeZero && localBox().containsPoint(convertToNodeSpace(point));
}

Widget* Widget::enclosingWidget() const
{
    for (CCNode* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(ancestor))
            return widget;
    }
    return nullptr;
}

bool Widget::clippingParentAreaContainPoint(const CCPoint& point) const
{
    // Climbs through every enclosing widget, since a clipping layout can itself lie inside another
    // one that hides the point. Layouts that do not clip are passed over.
    for (Widget* ancestor = enclosingWidget(); ancestor; ancestor = ancestor->enclosingWidget()) {
        auto* layout = dynamic_cast<Layout*>(ancestor);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(point))
            return false;
    }
    return true;
}

bool Widget::takesTouchAt(const CCPoint& point)
{
    return m_takesTouches && m_enabled && m_visible && hitTest(point) && clippingParentAreaContainPoint(point);
}

bool Widget::keepsTouchAt(const CCPoint& point)
{
    // While another widget owns the drag this is false even with the finger still inside, so that
    // letting go ends as Cancelled and makes no click.
    return (!m_dragOwner || m_dragOwner == this) && takesTouchAt(point);
}

void Widget::checkChildInfo(TouchEventType phase, Widget* sender, const CCPoint& point)
{
    if (const Ref<Widget> parent = enclosingWidget())
        parent->checkChildInfo(phase, sender, point);
}

void Widget::shareTouch(TouchEventType phase, const CCPoint& point)
{
    // Straight to the view that is being dragged: a list that is refilled as it scrolls may have dropped this widget.
    const Ref<Widget> first = m_dragOwner ? m_dragOwner.get() : this;
    if (sharesTouches())
        first->checkChildInfo(phase, this, point);
}

bool Widget::onTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!touch || !takesTouchAt(touch->glLocation()))
        return false;
    // The calls below run outside code, which may drop this widget, so a reference is held until
    // the method returns.
    const Ref<Widget> self = this;
    m_touchStartPos = touch->glLocation();
    m_dragOwner = nullptr;
    setFocused(true);
    shareTouch(TouchEventType::Began, m_touchStartPos);
    raise(m_touchListener, TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(CCTouch* touch, CCEvent*)
{
    if (!touch)
        return;
    const Ref<Widget> self = this;
    m_touchMovePos = touch->glLocation();
    shareTouch(TouchEventType::Moved, m_touchMovePos);
    // Asked after shareTouch, so that a drag owner set during that call already takes the focus
    // away.
    setFocused(keepsTouchAt(m_touchMovePos));
    raise(m_touchListener, TouchEventType::Moved);
}

void Widget::onTouchEnded(CCTouch* touch, CCEvent*)
{
    if (!touch)
        return;
    const CCPoint point = touch->glLocation();
    // The phase is settled here because finishTouch clears the drag owner on which the answer
    // depends.
    finishTouch(keepsTouchAt(point) ? TouchEventType::Ended : TouchEventType::Cancelled, point);
}

void Widget::onTouchCancelled(CCTouch* touch, CCEvent*)
{
    if (touch)
        finishTouch(TouchEventType::Cancelled, touch->glLocation());
}

void Widget::finishTouch(TouchEventType phase, const CCPoint& point)
{
    const Ref<Widget> self = this;
    m_touchEndPos = point;
    setFocused(false);
    shareTouch(phase, point);
    // Cleared only now, since shareTouch needs it to reach the dragged view.
    m_dragOwner = nullptr;
    // A click is reported before the listener hears of the end.
    if (phase == TouchEventType::Ended)
        clicked();
    raise(m_touchListener, phase);
}

} // namespace curtain::ui
