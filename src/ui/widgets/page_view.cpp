/*
 * Shows pages side by side and places them all from one offset, m_firstPageX, which is 0 on the
 * first page and falls by a width per page. turnTo changes m_currentPage at once and starts a
 * glide; m_settledPage follows in glideEnded, and the listener hears only if the two differed.
 */
#include "ui/widgets/page_view.h"

#include "ui/widgets/proportions.h"

namespace curtain::ui {

namespace {

constexpr float kTurnDuration = 0.2f;

} // namespace

Ref<Widget> PageView::duplicate() const
{
    const auto copy = makeRef<PageView>();
    copy->copyLayoutProperties(*this);
    copy->m_listener = m_listener;
    return copy;
}

// Pages

void PageView::insertPage(Layout* page, int index)
{
    if (index < 0 || index > pageCount() || !canAddChild(page))
        return;
    m_pages.insert(*page, static_cast<std::size_t>(index));
    page->setSizeType(Measure::Absolute);
    page->setPositionType(Measure::Absolute);
    page->setSize(getSize());
    placeContent(contentPosition());
    addChild(page);
}

void PageView::addWidgetToPage(Widget* widget, int pageIndex, bool createPage)
{
    if (Layout* page = getPage(pageIndex)) {
        page->addChild(widget);
    } else if (pageIndex >= 0 && createPage && canAddChild(widget)) {
        // The new page goes at the end whatever the index: with 2 pages, index 7 makes page 2.
        const auto newPage = makeRef<Layout>();
        newPage->addChild(widget);
        addPage(newPage);
    }
}

void PageView::appendWidget(Widget& child)
{
    if (auto* page = dynamic_cast<Layout*>(&child))
        addPage(page);
    else
        addChild(&child);
}

Widget::Widgets PageView::childWidgets() const
{
    Widgets widgets = ScrollingLayout::childWidgets();
    // A child that is no page has index -1, the largest unsigned number, and so sorts after the
    // pages.
    std::ranges::stable_sort(widgets, {},
                             [&](const Widget* widget) { return static_cast<unsigned>(m_pages.indexOf(widget)); });
    return widgets;
}

void PageView::removePage(Layout* page)
{
    if (m_pages.indexOf(page) >= 0)
        removeChild(page, true);
}

void PageView::removeAllPages()
{
    const Ref<PageView> self = this;
    const Roster<Layout>::Members pages = m_pages.members();
    for (Layout* page : pages)
        removePage(page);
}

void PageView::childRemoved(CCNode& child)
{
    ScrollingLayout::childRemoved(child);
    if (m_pages.remove(child) < 0)
        return;
    // The roster is already shorter here: on the last of 3 pages, index 2 becomes 1. With no pages
    // left, both are 0.
    m_currentPage = nearestIndex(m_currentPage);
    m_settledPage = nearestIndex(m_settledPage);
    shiftContent(CCPointZero);
}

void PageView::sizeChanged()
{
    ScrollingLayout::sizeChanged();
    for (Layout* page : m_pages.members())
        page->setSize(getSize());
    // The offset depends on the width, so page 2 moves from -600 to -800 when the width grows from
    // 300 to 400. A glide under way was aimed at the old place and is started again.
    placeContent(positionOfPage(m_currentPage));
    if (isMoving())
        turnTo(m_currentPage);
}

// Turning

void PageView::placeContent(const CCPoint& position)
{
    m_firstPageX = position.x;
    for (int index = 0; index < pageCount(); ++index)
        getPage(index)->moveBoxTo(contentPosition() - positionOfPage(index));
}

CCRect PageView::contentRange() const
{
    const CCPoint last = positionOfPage(nearestIndex(pageCount()));
    return {last, {-last.x, 0}};
}

void PageView::scrollToPage(int index)
{
    if (getPage(index))
        turnTo(index);
}

void PageView::turnTo(int index)
{
    m_currentPage = index;
    glideTo(positionOfPage(index), kTurnDuration, false);
}

void PageView::dropped(const CCPoint&)
{
    // At a width of 300, an offset of -460 gives 1.53 and page 2, and -440 gives 1.47 and page 1.
    // Overscroll is clamped to the first or last page.
    turnTo(nearestIndex(saturate(std::round(ratios(-contentPosition(), getSize()).x))));
}

void PageView::glideEnded()
{
    if (std::exchange(m_settledPage, m_currentPage) != m_currentPage)
        raise(m_listener, PageViewEventType::Turning);
}

} // namespace curtain::ui
