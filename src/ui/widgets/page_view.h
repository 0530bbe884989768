#pragma once

#include "ui/widgets/scrolling_layout.h"

namespace curtain::ui {

enum class PageViewEventType : int { Turning };

/// Pages of the view's own size, side by side. A drag past half the width turns a page, and the listener hears when
/// the view has come to rest on another. A null page, one that has a parent, and an index out of range change nothing.
class PageView : public ScrollingLayout {
public:
    static PageView* create() { return makeAutoreleased<PageView>(); }

    std::string getDescription() const override { return "PageView"; }

    void addPage(Layout* page) { insertPage(page, pageCount()); }
    void insertPage(Layout* page, int index);
    /// Past the last page, `createPage` has the widget put on a new last page.
    void addWidgetToPage(Widget* widget, int pageIndex, bool createPage);
    void removePage(Layout* page);
    void removePageAtIndex(int index) { removePage(getPage(index)); }
    void removeAllPages();

    Layout* getPage(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    CCArray* getPages() { return m_pages.array(); }

    void scrollToPage(int index);
    /// The page that the view is on, or on its way to.
    int getCurPageIndex() const { return m_currentPage; }
    void addEventListenerPageView(Listener<PageViewEventType> listener) { m_listener = std::move(listener); }

    ScrollDirection getDirection() const override { return ScrollDirection::Horizontal; }
    void setLayoutType(LayoutType) override {}
    /// A layout becomes a page.
    void appendWidget(Widget& child) override;
    Widgets childWidgets() const override;

protected:
    Ref<Widget> duplicate() const override;
    void sizeChanged() override;
    void childRemoved(CCNode& child) override;

    CCPoint contentPosition() const override { return {m_firstPageX, 0}; }
    void placeContent(const CCPoint& position) override;
    CCRect contentRange() const override;
    bool mayOverscroll() const override { return true; }
    void dropped(const CCPoint& velocity) override;
    void glideEnded() override;

private:
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int nearestIndex(int index) const { return std::max(0, std::min(index, pageCount() - 1)); }
    CCPoint positionOfPage(int index) const { return {-static_cast<float>(index) * getSize().width, 0}; }
    void turnTo(int index);

    Roster<Layout> m_pages;
    int m_currentPage = 0;
    /// Where the view last came to rest.
    int m_settledPage = 0;
    float m_firstPageX = 0;
    Listener<PageViewEventType> m_listener;
};

} // namespace curtain::ui
