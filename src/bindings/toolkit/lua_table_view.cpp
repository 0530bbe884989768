#include "bindings/toolkit/lua_table_view.h"

#include "base/log.h"

namespace curtain {

namespace {

constexpr int kBarZOrder = 255;
constexpr int kTrackZOrder = 254;

/// The room on each side of the bar, along one axis.
float gap(float track, float bar)
{
    return track > 0 ? (track - bar) / 2 : 0;
}

} // namespace

LuaTableView* LuaTableView::createWithHandler(LuaEventHandler* handler, const CCSize& viewSize, CCNode* container)
{
    auto table = makeRef<LuaTableView>();
    table->m_eventHandler = handler;
    if (!handler || !table->initWithViewSize(viewSize, container))
        return nullptr;
    table->setDataSource(handler);
    table->setDelegate(handler);
    table->reloadData();
    return table.autorelease();
}

LuaTableView::~LuaTableView()
{
    // Held, because one part may be inside another.
    const Ref<CCNode> parts[] = {m_scrollNode.get(), m_scrollBar.sprite.get(), m_scrollTrack.sprite.get()};
    // Without cleanup, which would run script listeners inside a destructor.
    for (CCNode* part : parts) {
        if (container().hasChild(part))
            part->removeAllChildrenWithCleanup(false);
    }
}

void LuaTableView::reloadData()
{
    const Ref<LuaTableView> self = this;
    CCTableView::reloadData();
    layoutScrollBar();
}

void LuaTableView::scrollViewDidScroll(CCScrollView* view)
{
    const Ref<LuaTableView> self = this;
    CCTableView::scrollViewDidScroll(view);
    // Scripts are used to hearing it again once the cells are in place.
    m_eventHandler->scrollViewDidScroll(this);
    updateScrollBar();
}

void LuaTableView::scrollViewDidZoom(CCScrollView*)
{
    m_eventHandler->scrollViewDidZoom(this);
}

// The scroll bar

void LuaTableView::replacePart(Ref<CCNode> previous, CCNode* part, int zOrder)
{
    if (previous == part)
        return;
    if (previous)
        previous->removeAllChildrenWithCleanup(true);
    if (part)
        addChild(part, zOrder);
}

void LuaTableView::replaceStrip(Strip& strip, CCScale9Sprite* sprite, int zOrder)
{
    if (strip.sprite != sprite)
        replacePart(std::exchange(strip, {sprite, {}}).sprite.get(), sprite, zOrder);
}

void LuaTableView::setScrollNode(CCNode* node)
{
    replacePart(std::exchange(m_scrollNode, node).get(), node, kBarZOrder);
}

void LuaTableView::setScrollBar(CCScale9Sprite* bar)
{
    replaceStrip(m_scrollBar, bar, kBarZOrder);
}

void LuaTableView::setScrollTrack(CCScale9Sprite* track)
{
    replaceStrip(m_scrollTrack, track, kTrackZOrder);
}

/// Its thickness and its own length; zero when there is none.
CCPoint LuaTableView::measure(Strip& strip) const
{
    if (!strip.sprite)
        return CCPointZero;
    const CCPoint size = onAxes(CCPoint(strip.sprite->getPreferredSize()));
    strip.ownLength = strip.ownLength.value_or(size.y);
    return {size.x, *strip.ownLength};
}

void LuaTableView::stretch(CCScale9Sprite& sprite, float across, const CCPoint& size) const
{
    const auto [width, height] = onAxes(size);
    sprite.setAnchorPoint({isVertical() ? 1.f : 0.f, 0});
    sprite.setPreferredSize({width, height});
    sprite.setPosition(onAxes({across, 0}));
}

void LuaTableView::moveAlong(CCNode* part, float along) const
{
    if (part)
        part->setPosition(onAxes({onAxes(part->getPosition()).x, along}));
}

void LuaTableView::layoutScrollBar()
{
    CCScale9Sprite* bar = m_scrollBar.sprite;
    CCScale9Sprite* track = m_scrollTrack.sprite;
    if (!bar)
        return;
    const CCPoint view = onAxes(CCPoint(getViewSize()));
    const float content = onAxes(CCPoint(getContentSize())).y;
    const bool scrolls = view.y < content;
    bar->setVisible(scrolls);
    if (track)
        track->setVisible(scrolls);
    if (!scrolls)
        return;

    const CCPoint barSize = measure(m_scrollBar);
    const CCPoint trackSize = measure(m_scrollTrack);
    const float edge = view.x + m_scrollOffset;
    m_scrollBarMargin = gap(trackSize.y, barSize.y);
    stretch(*bar, edge - gap(trackSize.x, barSize.x), {barSize.x, view.y * (view.y / content) - 2 * m_scrollBarMargin});
    if (track)
        stretch(*track, edge, {trackSize.x, view.y});
    updateScrollBar();
}

/// The parts are in the container, so they have to move against the content.
void LuaTableView::updateScrollBar()
{
    CCScale9Sprite* bar = m_scrollBar.sprite;
    const float view = onAxes(CCPoint(getViewSize())).y;
    const float content = onAxes(CCPoint(getContentSize())).y;
    if (!bar || !bar->isVisible() || !m_scrollNode || !m_scrollNode->isVisible() || content <= view)
        return;

    const float offset = onAxes(getContentOffset()).y;
    const float share = std::abs(offset) / (content - view);
    const float barLength = onAxes(CCPoint(bar->getPreferredSize())).y;
    moveAlong(bar, share * (content - barLength) - m_scrollBarMargin);
    moveAlong(m_scrollNode, offset + (1 - share) * view);
    moveAlong(m_scrollTrack.sprite, std::abs(offset));
}

// Touches

bool LuaTableView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    const Ref<LuaTableView> self = this;
    const bool claimed = CCTableView::ccTouchBegan(touch, event);
    if (const Ref<CCTableViewCell> cell = claimed ? cellUnderTouch(touch) : nullptr)
        m_eventHandler->sendCellEvent("cellTouchBegan", this, cell, touch);
    return claimed;
}

void LuaTableView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    const Ref<LuaTableView> self = this;
    if (touch && isVisible())
        reportRelease(*touch);
    // Even a hidden table lets go of the touch, or it would take the next one for a second finger.
    CCScrollView::ccTouchEnded(touch, event);
}

void LuaTableView::reportRelease(CCTouch& touch)
{
    const Ref<CCTableViewCell> highlighted = takeTouchedCell();
    const Ref<CCTableViewCell> cell = cellUnderTouch(&touch);
    const bool tapped = cell && touchCount() == 1 && !isTouchMoved();
    if (cell) {
        m_eventHandler->sendCellEvent(tapped ? "cellTouched" : "cellTouchEnded", this, cell, &touch);
    } else {
        const auto [x, y] = touch.glLocation();
        printLine(fmt::format("LuaTableView.touchEnded cell is null {:f},{:f}", x, y));
    }

    if (tapped)
        m_eventHandler->tableCellUnhighLight(this, cell);
    // A finger can slip off its cell without starting a drag.
    if (highlighted && !(tapped && highlighted == cell))
        m_eventHandler->tableCellUnhighLight(this, highlighted);
}

} // namespace curtain
