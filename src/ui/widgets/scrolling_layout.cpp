#include "ui/widgets/scrolling_layout.h"

namespace curtain::ui {

namespace {

/// A finger that has moved no further than this, in points, is still tapping.
constexpr float kDragThreshold = 5;
/// Past its range, the content follows by this share of the distance, and by no more than that share of the view.
constexpr float kOverscrollRate = 0.5f;
constexpr float kOverscrollLimit = 0.25f;
/// The finger's speed is averaged over about this many seconds.
constexpr float kVelocityWindow = 0.05f;

} // namespace

ScrollingLayout::ScrollingLayout()
{
    setTouchEnabled(true);
    setClippingEnabled(true);
}

void ScrollingLayout::onEnter()
{
    scheduleUpdate();
    Layout::onEnter();
}

void ScrollingLayout::onExit()
{
    const Ref<ScrollingLayout> self = this;
    unscheduleUpdate();
    Layout::onExit();
}

CCPoint ScrollingLayout::alongDirection(const CCPoint& vector) const
{
    using enum ScrollDirection;
    const ScrollDirection direction = getDirection();
    return {direction == Horizontal || direction == Both ? vector.x : 0,
            direction == Vertical || direction == Both ? vector.y : 0};
}

CCPoint ScrollingLayout::clampedToRange(const CCPoint& position) const
{
    const CCRect range = contentRange();
    return ccpClamp(position, range.origin, range.origin + CCPoint(range.size));
}

CCPoint ScrollingLayout::resisted(const CCPoint& position) const
{
    const CCPoint inside = clampedToRange(position);
    const CCPoint limit(getSize() * (mayOverscroll() ? kOverscrollLimit : 0));
    return inside + ccpClamp((position - inside) * kOverscrollRate, -limit, limit);
}

void ScrollingLayout::checkChildInfo(TouchEventType phase, Widget* sender, const CCPoint& point)
{
    if (!sender)
        return;
    const Ref<ScrollingLayout> self = this;
    if (phase == TouchEventType::Began) {
        m_drag.reset();
        if (isTouchEnabled())
            pressed();
    } else if (phase == TouchEventType::Moved) {
        const CCPoint finger = convertToNodeSpace(point);
        if (!sender->dragOwner() && isTouchEnabled())
            tryTakingOver(*sender, finger);
        if (m_drag)
            dragTo(finger);
    } else if (const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt)) {
        dropped(drag->velocity);
    }
    Layout::checkChildInfo(phase, sender, point);
}

void ScrollingLayout::tryTakingOver(Widget& sender, const CCPoint& finger)
{
    // A drag that goes mostly the other way is left to a view further out.
    const CCPoint start = convertToNodeSpace(sender.getTouchStartPos());
    const CCPoint along = alongDirection(finger - start);
    if (along.getLength() > kDragThreshold && along.getLength() >= (finger - start - along).getLength()) {
        sender.setDragOwner(*this);
        m_drag = Drag{.finger = start};
    }
}

void ScrollingLayout::dragTo(const CCPoint& finger)
{
    stopGlide();
    const CCPoint step = alongDirection(finger - std::exchange(m_drag->finger, finger));
    const CCPoint wanted = contentPosition() + m_drag->slack + step;
    const CCPoint position = resisted(wanted);
    m_drag->slack = mayOverscroll() ? wanted - position : CCPointZero;
    m_drag->movedThisFrame += step;
    moveContent(position);
}

void ScrollingLayout::shiftContent(const CCPoint& shift)
{
    const CCPoint position = contentPosition() + shift;
    // A finger or a glide brings it back in range by itself.
    placeContent(isMoving() ? position : clampedToRange(position));
    if (m_glide) {
        m_glide->from += shift;
        m_glide->to = clampedToRange(m_glide->to + shift);
    }
}

void ScrollingLayout::glideTo(const CCPoint& position, float duration, bool decelerating)
{
    m_glide = Glide{contentPosition(), position, duration, decelerating};
}

void ScrollingLayout::update(float delta)
{
    const Ref<ScrollingLayout> self = this;
    if (m_drag && delta > 0)
        measureVelocity(delta);
    if (m_glide && delta >= 0)
        advanceGlide(delta);
    Layout::update(delta);
}

void ScrollingLayout::measureVelocity(float delta)
{
    const CCPoint latest = std::exchange(m_drag->movedThisFrame, {}) / delta;
    m_drag->velocity = m_drag->velocity.lerp(latest, std::min(1.f, delta / kVelocityWindow));
}

void ScrollingLayout::advanceGlide(float delta)
{
    m_glide->elapsed += delta;
    const Glide glide = *m_glide;
    if (glide.elapsed < glide.duration) {
        const float time = glide.elapsed / glide.duration;
        moveContent(glide.from.lerp(glide.to, glide.decelerating ? time * (2 - time) : time));
        return;
    }
    stopGlide();
    moveContent(glide.to);
    // A listener may have started another.
    if (!m_glide)
        glideEnded();
}

} // namespace curtain::ui
