// What fingers do to a scroll view: the drag, the fling that follows it, and the pinch.

#include "stage/device.h"
#include "stage/egl_view.h"
#include "ui/views/scroll_view.h"

#include <algorithm>

namespace curtain {

namespace {

constexpr std::size_t kMaxTouches = 3;
constexpr float kDragThresholdInInches = 7.f / 160;
/// How far a finger may pull the content past its ends, in points.
constexpr float kMaxOvershoot = 100;
/// What is left of a fling's speed after each frame.
constexpr float kDecelerationRate = 0.97f;

bool hasReachedLimit(float value, float low, float high)
{
    return !(low < value && value < high);
}

} // namespace

void CCScrollView::setTouchEnabled(bool enabled)
{
    CCLayer::setTouchEnabled(enabled);
    if (!enabled) {
        m_touches.clear();
        m_dragging = m_touchMoved = false;
    }
}

void CCScrollView::onExit()
{
    CCLayer::onExit();
    // The scene tells a node that has left nothing more about its touches.
    for (CCTouch* touch : std::vector(m_touches))
        ccTouchCancelled(touch, nullptr);
}

bool CCScrollView::isTracking(const CCTouch* touch) const
{
    return std::ranges::find(m_touches, touch, &Ref<CCTouch>::get) != m_touches.end();
}

void CCScrollView::dropTouch(const CCTouch* touch)
{
    std::erase_if(m_touches, [&](const CCTouch* tracked) { return tracked == touch; });
    if (m_touches.empty())
        m_dragging = m_touchMoved = false;
}

float CCScrollView::fingerDistance() const
{
    return ccpDistance(m_container->convertTouchToNodeSpace(m_touches[0]),
                       m_container->convertTouchToNodeSpace(m_touches[1]));
}

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!touch || !isVisible() || m_touches.size() >= kMaxTouches || m_touchMoved
        || !getViewRect().containsPoint(touch->glLocation()))
        return false;
    if (!isTracking(touch))
        m_touches.emplace_back(touch);

    if (m_touches.size() == 1) {
        m_touchPoint = convertTouchToNodeSpace(touch);
        m_touchLength = 0;
        m_scrollDistance = m_previousScrollDistance = CCPointZero;
        m_dragging = true;
    } else if (m_touches.size() == 2) {
        m_touchPoint = ccpMidpoint(convertTouchToNodeSpace(m_touches[0]), convertTouchToNodeSpace(m_touches[1]));
        m_touchLength = fingerDistance();
        m_dragging = false;
    }
    return true;
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (!isVisible() || !isTracking(touch))
        return;
    if (m_touches.size() == 1 && m_dragging)
        dragTo(convertTouchToNodeSpace(touch));
    else if (m_touches.size() == 2 && !m_dragging)
        setZoomScale(getZoomScale() * fingerDistance() / m_touchLength);
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    const Ref<CCScrollView> self = this;
    if (isVisible() && isTracking(touch)) {
        if (m_touches.size() == 1 && m_touchMoved)
            startFling();
        // The delegate can still ask whether the finger had moved.
        std::erase(m_touches, touch);
        tellDelegate(&CCScrollViewDelegate::scrollViewTouchEnded);
    }
    dropTouch(touch);
}

void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent*)
{
    dropTouch(touch);
}

CCPoint CCScrollView::alongDirection(const CCPoint& move) const
{
    return {m_direction == kCCScrollViewDirectionVertical ? 0 : move.x,
            m_direction == kCCScrollViewDirectionHorizontal ? 0 : move.y};
}

bool CCScrollView::isBeyondDragThreshold(const CCPoint& move) const
{
    const CCEGLView& view = *CCEGLView::sharedOpenGLView();
    const float pixels = move.getLength() * (view.getScaleX() + view.getScaleY()) / 2;
    return pixels / static_cast<float>(CCDevice::getDPI()) >= kDragThresholdInInches;
}

void CCScrollView::dragTo(const CCPoint& point)
{
    CCPoint move = alongDirection(point - m_touchPoint);
    if (!m_touchMoved) {
        if (!isBeyondDragThreshold(move))
            return;
        // The content starts from here, rather than jumping to catch up with the finger.
        move = CCPointZero;
    }
    m_touchPoint = point;
    m_touchMoved = true;
    if (!getViewRect().containsPoint(convertToWorldSpace(point)))
        return;

    // One limit at most, the vertical ones first. Content lower than the window rests above the upper limit, so a
    // finger cannot pull it up. An axis that does not scroll keeps its place, which it would lose to a limit.
    CCPoint offset = getContentOffset() + move;
    const CCPoint low = minContainerOffset() - CCPoint(kMaxOvershoot, kMaxOvershoot);
    const CCPoint high = maxContainerOffset() + CCPoint(kMaxOvershoot, kMaxOvershoot);
    const bool scrollsAcross = m_direction != kCCScrollViewDirectionVertical;
    const bool scrollsUp = m_direction != kCCScrollViewDirectionHorizontal;
    bool isLimited = true;
    if (scrollsUp && offset.y > high.y)
        offset.y = high.y;
    else if (scrollsUp && offset.y < low.y)
        offset.y = low.y;
    else if (scrollsAcross && offset.x > high.x)
        offset.x = high.x;
    else if (scrollsAcross && offset.x < low.x)
        offset.x = low.x;
    else
        isLimited = false;
    if (isLimited)
        m_scrollDistance = CCPointZero;
    else
        m_previousScrollDistance = std::exchange(m_scrollDistance, move);
    setContentOffset(offset);
}

void CCScrollView::startFling()
{
    // A finger often jerks or stalls as it lifts; the step before that is nearer to what was meant.
    const float change = std::abs(m_previousScrollDistance.y - m_scrollDistance.y);
    if (change > 50 || (change > 20 && std::abs(m_scrollDistance.y) < 10))
        m_scrollDistance = m_previousScrollDistance;
    scheduleSelector(&CCScrollView::decelerateStep);
}

void CCScrollView::decelerateStep(float)
{
    if (m_dragging) {
        unscheduleSelector(&CCScrollView::decelerateStep);
        return;
    }
    const Ref<CCScrollView> self = this;
    const CCPoint low = m_bounceable ? m_minInset : minContainerOffset();
    const CCPoint high = m_bounceable ? m_maxInset : maxContainerOffset();
    const CCPoint offset = getContentOffset() + m_scrollDistance;
    m_scrollDistance = m_scrollDistance * kDecelerationRate;
    setContentOffset(offset);

    const bool isSpent = std::abs(m_scrollDistance.x) <= 1 && std::abs(m_scrollDistance.y) <= 1;
    if (isSpent || hasReachedLimit(offset.x, low.x, high.x) || hasReachedLimit(offset.y, low.y, high.y)) {
        unscheduleSelector(&CCScrollView::decelerateStep);
        settleContainer();
    }
}

void CCScrollView::settleContainer()
{
    const CCPoint rest = limitOffset(getContentOffset());
    if (m_direction != kCCScrollViewDirectionNone && rest != getContentOffset())
        setContentOffset(rest, true);
}

} // namespace curtain
