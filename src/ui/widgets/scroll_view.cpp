#include "ui/widgets/scroll_view.h"

#include "ui/widgets/proportions.h"

namespace curtain::ui {

namespace {

// In points and seconds.
constexpr float kSlowestFling = 50;
constexpr float kFastestFling = 4000;
constexpr float kFlingDeceleration = 1500;
constexpr float kBounceDuration = 0.3f;
/// Rounding leaves the content this near to an end that it has been put at.
constexpr float kEdgeTolerance = 0.01f;

ScrollViewEventType eventAfter(ScrollViewEventType first, std::size_t offset)
{
    return static_cast<ScrollViewEventType>(static_cast<std::size_t>(first) + offset);
}

} // namespace

ScrollView::ScrollView()
    : m_inner(makeRef<Layout>())
{
    CCNode::addChild(m_inner, 0, kCCNodeTagInvalid);
}

Ref<Widget> ScrollView::duplicate() const
{
    const auto copy = makeRef<ScrollView>();
    copy->copyScrollProperties(*this);
    return copy;
}

void ScrollView::copyScrollProperties(const ScrollView& model)
{
    copyLayoutProperties(model);
    m_direction = model.m_direction;
    m_bounceEnabled = model.m_bounceEnabled;
    m_inertiaEnabled = model.m_inertiaEnabled;
    m_listener = model.m_listener;
    setInnerContainerSize(model.m_wantedInnerSize);
}

void ScrollView::sortAllChildren()
{
    ScrollingLayout::sortAllChildren();
    m_inner->sortAllChildren();
}

// The inner container

void ScrollView::setInnerContainerSize(const CCSize& size)
{
    m_wantedInnerSize = size;
    resizeInnerContainer();
}

void ScrollView::sizeChanged()
{
    ScrollingLayout::sizeChanged();
    resizeInnerContainer();
}

void ScrollView::resizeInnerContainer()
{
    const CCSize size = covering(m_wantedInnerSize, getSize());
    const float viewGrowth = getSize().height - std::exchange(m_placedForHeight, getSize().height);
    const CCPoint shift(0, viewGrowth - (size.height - m_inner->getSize().height));
    m_inner->setSize(size);
    shiftContent(shift);
}

CCRect ScrollView::contentRange() const
{
    const CCSize spare = covering(m_inner->getSize() - getSize(), CCSizeZero);
    return {-CCPoint(spare), spare};
}

std::array<float, 4> ScrollView::overshoots() const
{
    const CCRect range = contentRange();
    const auto [x, y] = contentPosition();
    return {range.getMinY() - y, y - range.getMaxY(), x - range.getMaxX(), range.getMinX() - x};
}

bool ScrollView::isOverscrolled() const
{
    return std::ranges::max(overshoots()) > kEdgeTolerance;
}

// Scrolling

CCPoint ScrollView::positionOf(const ScrollTarget& target)
{
    // The content may be about to change its size.
    sortAllChildren();
    const CCRect range = contentRange();
    const CCPoint present = contentPosition();
    return clampedToRange({target.x ? range.getMaxX() - range.size.width * *target.x / 100 : present.x,
                           target.y ? range.getMinY() + range.size.height * *target.y / 100 : present.y});
}

void ScrollView::jumpTo(const ScrollTarget& target)
{
    stopGlide();
    placeContent(positionOf(target));
}

void ScrollView::scrollTo(const ScrollTarget& target, float duration, bool decelerating)
{
    glideTo(positionOf(target), duration, decelerating);
}

void ScrollView::moveContent(const CCPoint& position)
{
    if (position == contentPosition())
        return;
    const auto before = overshoots();
    placeContent(position);
    const auto after = overshoots();

    raise(m_listener, ScrollViewEventType::Scrolling);
    for (std::size_t end = 0; end < after.size(); ++end) {
        if (before[end] < -kEdgeTolerance && after[end] >= -kEdgeTolerance)
            raise(m_listener, eventAfter(ScrollViewEventType::ScrollToTop, end));
    }
}

void ScrollView::pressed()
{
    if (!isOverscrolled())
        stopGlide();
}

void ScrollView::dropped(const CCPoint& velocity)
{
    if (isOverscrolled())
        return bounceBack();
    const float speed = std::min(velocity.getLength(), kFastestFling);
    if (!m_inertiaEnabled || !(speed >= kSlowestFling))
        return;
    // Cut short by an end, the glide still starts at the finger's speed.
    const CCPoint start = contentPosition();
    const CCPoint rest = resisted(start + velocity.normalize() * (speed * speed / (2 * kFlingDeceleration)));
    glideTo(rest, 2 * rest.getDistance(start) / speed, true);
}

void ScrollView::bounceBack()
{
    if (!isOverscrolled())
        return;
    const auto past = overshoots();
    glideTo(clampedToRange(contentPosition()), kBounceDuration, true);
    for (std::size_t end = 0; end < past.size(); ++end) {
        if (past[end] > kEdgeTolerance)
            raise(m_listener, eventAfter(ScrollViewEventType::BounceTop, end));
    }
}

} // namespace curtain::ui
