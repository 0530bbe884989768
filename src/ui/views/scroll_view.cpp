// The scroll view's content, offset, zoom and drawing. What fingers do to it has a file of its own.

#include "ui/views/scroll_view.h"

#include "scene/actions/instant_actions.h"
#include "scene/actions/move_actions.h"
#include "scene/actions/timing_actions.h"
#include "scene/drawing/scissor_clip.h"

#include <algorithm>
#include <optional>

namespace curtain {

namespace {

constexpr float kAnimationDuration = 0.15f;
/// How far a fling may overshoot, as a share of the view size.
constexpr float kInsetRatio = 0.2f;
constexpr char kZoomKey[] = "zoomScale";

/// Where the limits cross, the lower one wins.
float limit(float value, float low, float high)
{
    return std::max(low, std::min(high, value));
}

// With its anchor in the corner, a node's position is where that corner lies, and scaling does not
// shift it. The offset arithmetic below relies on both.
void anchorAtCorner(CCNode& node)
{
    node.setIgnoreAnchorPointForPosition(false);
    node.setAnchorPoint(CCPointZero);
}

} // namespace

CCScrollView* CCScrollView::create()
{
    return createWith(&CCScrollView::init);
}

CCScrollView* CCScrollView::create(const CCSize& viewSize, CCNode* container)
{
    return createWith(&CCScrollView::initWithViewSize, viewSize, container);
}

bool CCScrollView::initWithViewSize(const CCSize& viewSize, CCNode* container)
{
    // The layer sets a content size, which must not reach a container that the view has already.
    const Ref<CCNode> content = container ? container : CCLayer::create();
    // `content` is held above, so a container that is already a child of the view lives through
    // this.
    removeAllChildren();
    if (!CCLayer::init() || !adoptContainer(*content))
        return false;
    content->setPosition(CCPointZero);
    // Sets the node's own size; the overridden `setContentSize` would size the container instead.
    setViewSize(viewSize);
    setTouchEnabled(true);
    setTouchSwallowEnabled(false);

    m_delegate = nullptr;
    m_scriptHandlers.clear();
    m_direction = kCCScrollViewDirectionBoth;
    m_bounceable = m_clippingToBounds = true;
    m_minInset = m_maxInset = CCPointZero;
    m_minScale = m_maxScale = 1;
    m_touchLength = 0;
    return true;
}

// The container

bool CCScrollView::adoptContainer(CCNode& container)
{
    if (!canAddChild(&container))
        return false;
    // Must come before `addChild`, which knows the container by this member and would otherwise
    // put the node inside the old one.
    m_container = &container;
    addChild(&container);
    return true;
}

void CCScrollView::setContainer(CCNode* container)
{
    const Ref<CCNode> held = container;
    // The new container may be a child of the old one, so it is taken out first; `held` keeps it
    // alive meanwhile.
    m_container->removeChild(container);
    // The present container is still a child here, and may be passed again: it is removed and
    // adopted anew.
    if (!hasChild(container) && !canAddChild(container))
        return;
    removeAllChildrenWithCleanup(true);
    adoptContainer(*container);
}

// An empty node takes the place of a removed container, so `m_container` can be used without a
// null check. As it is not yet a child, `getContainer` still answers null.
void CCScrollView::childRemoved(CCNode& child)
{
    if (&child == m_container)
        m_container = makeRef<CCNode>();
}

void CCScrollView::addChild(CCNode* child, int zOrder, int tag)
{
    if (!child)
        return;
    anchorAtCorner(*child);
    if (child == m_container) {
        CCLayer::addChild(child, zOrder, tag);
        return;
    }
    if (!getContainer())
        addChild(m_container);
    m_container->addChild(child, zOrder, tag);
}

// Without a container the size is dropped.
void CCScrollView::setContentSize(const CCSize& size)
{
    if (const Ref<CCNode> content = getContainer()) {
        content->setContentSize(size);
        updateInset();
    }
}

// For a window 200 wide and content 500 wide at scale 1, the offsets at rest run from -300 to 0;
// the inset of 40 widens that to -340 to 40.
void CCScrollView::updateInset()
{
    const CCPoint inset(getViewSize() * kInsetRatio);
    m_maxInset = maxContainerOffset() + inset;
    m_minInset = minContainerOffset() - inset;
}

// The offset at which the content's top right corner meets the window's. Content 300 wide at scale
// 2 in a window of 200 gives 200 - 600 = -400; content smaller than the window gives a positive
// value.
CCPoint CCScrollView::minContainerOffset() const
{
    const CCPoint scale(m_container->getScaleX(), m_container->getScaleY());
    return CCPoint(getViewSize()) - ccpCompMult(CCPoint(getContentSize()), scale);
}

// In a window 200 high, content 150 high has a low of 50 and a high of 0. Raising the upper limit
// to 50 makes y rest at 50, the top; across, lowering the lower limit to 0 makes x rest at the
// left.
CCPoint CCScrollView::limitOffset(CCPoint offset) const
{
    // Content that is smaller than the window rests at its left and at its top.
    const CCPoint low = minContainerOffset();
    const CCPoint high = maxContainerOffset();
    if (m_direction != kCCScrollViewDirectionVertical)
        offset.x = limit(offset.x, std::min(low.x, high.x), high.x);
    if (m_direction != kCCScrollViewDirectionHorizontal)
        offset.y = limit(offset.y, low.y, std::max(low.y, high.y));
    return offset;
}

bool CCScrollView::isNodeVisible(CCNode* node) const
{
    // The window in the container's space, where its children's boxes lie: at an offset of -100
    // and a zoom of 2, a window 200 wide covers 50 to 150.
    const CCRect window = CCRect(-getContentOffset(), getViewSize()) / getZoomScale();
    return node && window.intersectsRect(node->boundingBox());
}

void CCScrollView::pause(CCObject*)
{
    m_container->pauseSchedulerAndActions();
    for (CCNode* child : m_container->children())
        child->pauseSchedulerAndActions();
}

void CCScrollView::resume(CCObject*)
{
    for (CCNode* child : m_container->children())
        child->resumeSchedulerAndActions();
    m_container->resumeSchedulerAndActions();
}

// Scrolling

void CCScrollView::tellDelegate(void (CCScrollViewDelegate::*event)(CCScrollView*))
{
    if (CCScrollViewDelegate* delegate = m_delegate)
        (delegate->*event)(this);
}

int CCScrollView::getScriptHandler(int event) const
{
    const auto found = m_scriptHandlers.find(event);
    return found == m_scriptHandlers.end() ? 0 : found->second.id();
}

void CCScrollView::setContentOffset(const CCPoint& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    const CCPoint low = minContainerOffset();
    const CCPoint high = maxContainerOffset();
    // A view that bounces takes any offset, so that drags and flings can pass the ends; they keep
    // bounds of their own. The animated path has returned before this limit.
    m_container->setPosition(m_bounceable ? offset
                                          : CCPoint(limit(offset.x, low.x, high.x), limit(offset.y, low.y, high.y)));
    tellDelegate(&CCScrollViewDelegate::scrollViewDidScroll);
}

void CCScrollView::setContentOffsetInDuration(const CCPoint& offset, float duration)
{
    if (!getContainer())
        return;
    // Moves add up, so two at once would both miss their goal.
    if (CCAction* running = m_scrollAnimation)
        m_container->stopAction(running);
    // The container runs this action and may outlive the view, so the view is held weakly.
    CCCallFunc* stopped = CCCallFunc::create([watched = Weak(this)] {
        if (const Ref<CCScrollView> view = watched.get())
            view->animatedScrollStopped();
    });
    // The whole sequence is remembered, not the move alone, so stopping it also drops the closing
    // call.
    m_scrollAnimation = m_container->runAction(CCSequence::create({CCMoveTo::create(duration, offset), stopped}));
    // The move sets the container's position directly, past `setContentOffset`, so this timer
    // tells the delegate of the scrolling.
    scheduleSelector(&CCScrollView::animatedScrollStep);
}

void CCScrollView::animatedScrollStep(float)
{
    // The move is gone when a script has stopped the container's actions.
    if (m_dragging || !m_scrollAnimation)
        unscheduleSelector(&CCScrollView::animatedScrollStep);
    else
        tellDelegate(&CCScrollViewDelegate::scrollViewDidScroll);
}

// Comes after the move in the sequence, so the delegate hears once more with the content at its
// goal.
void CCScrollView::animatedScrollStopped()
{
    unscheduleSelector(&CCScrollView::animatedScrollStep);
    tellDelegate(&CCScrollViewDelegate::scrollViewDidScroll);
}

// Zooming

void CCScrollView::setZoomLimits(float minScale, float maxScale)
{
    m_minScale = minScale;
    m_maxScale = maxScale;
}

void CCScrollView::setZoomScale(float scale)
{
    if (scale == getZoomScale())
        return;
    // The delegate is called below and may let go of the view.
    const Ref<CCScrollView> self = this;
    // Since a second finger landed the length is not 0, and the zoom centres on the middle of the
    // pinch; otherwise on that of the window.
    const CCPoint centre = m_touchLength != 0 ? m_touchPoint : CCPoint(getViewSize() / 2);
    // Notes which point of the content lies under the centre, to bring it back there after
    // scaling. From zoom 1 to 2 at offset 0 with the centre at 100, that point lands at 200, so
    // the shift is -100.
    const CCPoint underCentre = CCPointApplyAffineTransform(centre, m_container->parentToNodeTransform());
    m_container->setScale(limit(scale, m_minScale, m_maxScale));
    const CCPoint shift = centre - CCPointApplyAffineTransform(underCentre, m_container->nodeToParentTransform());

    tellDelegate(&CCScrollViewDelegate::scrollViewDidZoom);
    // The offset is read again after the delegate's call, so a scroll made there is kept.
    setContentOffset(getContentOffset() + shift);
}

void CCScrollView::setZoomScale(float scale, bool animated)
{
    setZoomScaleInDuration(scale, animated ? kAnimationDuration : 0);
}

// The tween hands its values to `updateTweenValue`, so each step goes through `setZoomScale` and
// keeps the limits and the centre.
void CCScrollView::setZoomScaleInDuration(float scale, float duration)
{
    if (duration <= 0)
        setZoomScale(scale);
    else if (scale != getZoomScale())
        runAction(CCActionTween::create(duration, kZoomKey, getZoomScale(), scale));
}

void CCScrollView::updateTweenValue(float value, const std::string& key)
{
    if (key == kZoomKey)
        setZoomScale(value);
}

// Drawing

CCRect CCScrollView::getViewRect()
{
    CCPoint extent(getViewSize());
    for (const CCNode* node = this; node; node = node->getParent())
        extent = ccpCompMult(extent, {node->getScaleX(), node->getScaleY()});
    // A negative scale mirrors the view, and its corner is then the right or upper edge. A corner
    // at 300 with an extent of -200 gives a rectangle from 100 to 300.
    const CCPoint mirrored(std::min(extent.x, 0.f), std::min(extent.y, 0.f));
    return {convertToWorldSpace(CCPointZero) + mirrored, {std::abs(extent.x), std::abs(extent.y)}};
}

void CCScrollView::visitContents()
{
    // Declared outside the condition so that the clip lasts until the contents are drawn.
    std::optional<ScissorClip> clip;
    if (m_clippingToBounds)
        clip.emplace(getViewRect());
    CCLayer::visitContents();
}

} // namespace curtain
