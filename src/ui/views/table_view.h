#pragma once

#include "ui/views/scroll_view.h"
#include "ui/views/table_view_cell.h"

#include <deque>
#include <optional>

namespace curtain {

class CCTableView;

enum CCTableViewVerticalFillOrder : int { kCCTableViewFillTopDown = 0, kCCTableViewFillBottomUp = 1 };

/// Says what a table view shows.
class CCTableViewDataSource {
public:
    virtual ~CCTableViewDataSource() = default;

    virtual unsigned numberOfCellsInTableView(CCTableView* table) = 0;
    virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned index) = 0;
    /// A cell from `dequeueCell`, or a new one. Null leaves the place empty.
    virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned index) = 0;
};

/// Of a scroll view's events, a table view passes on that it has scrolled or zoomed.
class CCTableViewDelegate : public CCScrollViewDelegate {
public:
    virtual void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
    virtual void tableCellHighLight(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
    virtual void tableCellUnhighLight(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
    virtual void tableCellWillRecycle(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
};

/// A scrolling list of which only the cells in the window exist. A cell that leaves the window waits in a queue for the
/// data source to use it again. The data source and the delegate may change the table from inside any call.
class CCTableView : public CCScrollView, public CCScrollViewDelegate {
public:
    enum ScriptEvent {
        kTableViewScroll = 0,
        kTableViewZoom = 1,
        kTableCellTouched = 2,
        kTableCellHighLight = 3,
        kTableCellUnhighLight = 4,
        kTableCellWillRecycle = 5,
        kTableCellSizeForIndex = 6,
        /// Asks for the cell, not for a size.
        kTableCellSizeAtIndex = 7,
        kNumberOfCellsInTableView = 8,
    };

    /// Every cell is measured at each reload, so a longer list is cut to this.
    static constexpr unsigned kMaxCells = 1 << 21;

    /// Measures the cells, but makes none. Null when the container has another parent.
    static CCTableView* create(CCTableViewDataSource* dataSource, const CCSize& viewSize, CCNode* container = nullptr);

    bool initWithViewSize(const CCSize& viewSize, CCNode* container = nullptr);

    /// Without one the table is empty.
    void setDataSource(CCTableViewDataSource* dataSource) { m_dataSource = dataSource; }
    CCTableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDelegate(CCTableViewDelegate* delegate) { m_tableDelegate = delegate; }
    CCTableViewDelegate* getDelegate() const { return m_tableDelegate; }

    void setVerticalFillOrder(CCTableViewVerticalFillOrder order);
    CCTableViewVerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    /// Measures and makes the cells anew, and jumps back to the top or the left.
    virtual void reloadData();
    void updateCellAtIndex(unsigned index);
    // The data source has gained or lost the row already.
    void insertCellAtIndex(unsigned index);
    void removeCellAtIndex(unsigned index);

    /// Null for a row that is out of sight.
    CCTableViewCell* cellAtIndex(unsigned index) const;
    /// An autoreleased cell that is no longer in use, or null.
    CCTableViewCell* dequeueCell();

    /// Fits the container to the cells as they were last measured.
    void updateContentSize();

    void unregisterAllScriptHandler();

    /// Tells the delegate, and brings the cells in the window up to date.
    void scrollViewDidScroll(CCScrollView* view) override;
    /// Tells the delegate.
    void scrollViewDidZoom(CCScrollView* view) override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    /// Null on blank space.
    CCTableViewCell* cellUnderTouch(CCTouch* touch) const;
    /// The highlighted cell, if any, which it is then up to the caller to unhighlight.
    Ref<CCTableViewCell> takeTouchedCell() { return std::exchange(m_touchedCell, nullptr); }

private:
    using CellEvent = void (CCTableViewDelegate::*)(CCTableView*, CCTableViewCell*);

    bool isHorizontal() const { return getDirection() == kCCScrollViewDirectionHorizontal; }
    bool isTopDown() const { return m_fillOrder == kCCTableViewFillTopDown; }

    unsigned askCellCount();
    CCSize askCellSize(unsigned index);
    void tellDelegateOf(CellEvent event, Ref<CCTableViewCell> cell);

    unsigned measuredCount() const { return static_cast<unsigned>(m_cellPositions.size() - 1); }
    unsigned currentCount();
    void measureCells(unsigned count);
    void resizeContainer();
    float distanceAlongList(const CCPoint& point) const;
    std::optional<unsigned> indexAtDistance(float distance) const;

    void fillWindow();
    void placeCell(CCTableViewCell& cell, unsigned index);
    void attachCell(CCTableViewCell& cell, unsigned index);
    void recycleCell(Ref<CCTableViewCell> cell);
    void recycleCellsOutside(unsigned begin, unsigned end);
    void forgetCell(CCTableViewCell* cell);
    void renumberCells(unsigned first, int step);
    void layOutAgain(unsigned count);
    void unhighlightTouchedCell();

    Weak<CCTableViewDataSource> m_dataSource;
    Weak<CCTableViewDelegate> m_tableDelegate;
    CCTableViewVerticalFillOrder m_fillOrder = kCCTableViewFillBottomUp;
    /// The direction for which the content was last sized.
    CCScrollViewDirection m_oldDirection = kCCScrollViewDirectionNone;

    /// Where each cell starts along the list, and last the length of the whole.
    std::vector<float> m_cellPositions{0};
    std::map<unsigned, Ref<CCTableViewCell>> m_cellsUsed;
    std::deque<Ref<CCTableViewCell>> m_cellsFreed;
    Ref<CCTableViewCell> m_touchedCell;

    bool m_measuring = false;
    int m_nesting = 0;
};

} // namespace curtain
