/*
 * Keeps a scrolling list filled with cells for its visible stretch alone. Cell sizes are summed
 * into m_cellPositions, a binary search turns the scroll offset into a first and last index, and
 * cells outside that range move from m_cellsUsed to m_cellsFreed. Scrolls, reloads, insertions and
 * removals all lead to fillWindow, which reads the last measurement, so measuring has to come
 * first. The data source and the delegate can call back into the table, so the code looks cells up
 * again after calling out.
 */
#include "ui/views/table_view.h"

#include "base/log.h"
#include "base/scoped_flag.h"

#include <algorithm>

namespace curtain {

namespace {

/// Counts how often the table's callbacks have called back into it. Each round calls out many times, so a handler that
/// always reloads or scrolls would otherwise keep the table busy for good.
class Nesting {
public:
    explicit Nesting(int& depth)
        : m_depth(++depth)
    {
    }
    // A copy would lower the depth twice for one rise.
    Nesting(const Nesting&) = delete;
    ~Nesting() { --m_depth; }

    // The constructor has already counted this round, so four rounds run and a fifth is refused.
    // Scrolling, reloading and laying out share the count, and a reload that goes on to
    // scrollViewDidScroll uses up two.
    bool isTooDeep() const { return m_depth > 4; }

private:
    int& m_depth;
};

} // namespace

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, const CCSize& viewSize, CCNode* container)
{
    CCTableView* table = createWith(&CCTableView::initWithViewSize, viewSize, container);
    if (table) {
        // Has to come before the measuring, since a table without a data source counts no cells.
        table->setDataSource(dataSource);
        table->updateContentSize();
    }
    return table;
}

bool CCTableView::initWithViewSize(const CCSize& viewSize, CCNode* container)
{
    if (!CCScrollView::initWithViewSize(viewSize, container))
        return false;
    m_cellsUsed.clear();
    m_cellsFreed.clear();
    m_touchedCell = nullptr;
    m_fillOrder = kCCTableViewFillBottomUp;
    setDirection(kCCScrollViewDirectionVertical);
    // The table takes the base class's delegate slot itself, so scroll events reach its own
    // handlers, which pass them on to m_tableDelegate.
    CCScrollView::setDelegate(this);
    return true;
}

void CCTableView::setVerticalFillOrder(CCTableViewVerticalFillOrder order)
{
    // exchange returns the old order, so setting the same one again costs nothing.
    if (std::exchange(m_fillOrder, order) != order && !m_cellsUsed.empty())
        reloadData();
}

void CCTableView::unregisterAllScriptHandler()
{
    // Relies on the event values being consecutive; one added after kNumberOfCellsInTableView
    // would be left out.
    for (int event = kTableViewScroll; event <= kNumberOfCellsInTableView; ++event)
        unregisterScriptHandler(event);
}

// Calling out

unsigned CCTableView::askCellCount()
{
    return m_dataSource ? std::min(m_dataSource->numberOfCellsInTableView(this), kMaxCells) : 0;
}

CCSize CCTableView::askCellSize(unsigned index)
{
    return m_dataSource ? m_dataSource->tableCellSizeForIndex(this, index) : CCSizeZero;
}

// The cell is taken as a Ref by value, so it outlives a handler that makes the table let go of it.
// A null cell is ignored, which lets callers pass theirs untested.
void CCTableView::tellDelegateOf(CellEvent event, Ref<CCTableViewCell> cell)
{
    if (CCTableViewDelegate* delegate = m_tableDelegate; delegate && cell)
        (delegate->*event)(this, cell);
}

// Measuring

/// Measures the cells again if the data source has changed its count without saying so.
unsigned CCTableView::currentCount()
{
    // Compares the number alone: sizes that change under the same count go unnoticed until a
    // reload, insertion or removal.
    if (const unsigned count = askCellCount(); count != measuredCount())
        measureCells(count);
    // Not the count just asked for: during a measuring pass measureCells returns at once, and the
    // old positions are still the ones to index.
    return measuredCount();
}

void CCTableView::measureCells(unsigned count)
{
    if (m_measuring)
        return;
    if (count == kMaxCells)
        CCEngineLog("A table view shows no more than {} cells", kMaxCells);
    const ScopedFlag measuring(m_measuring);
    // Built aside and moved in at the end, so a callback during the loop sees the previous
    // measurement whole. There is one entry more than there are cells: sizes 10, 20 and 30 give 0,
    // 10, 30, 60.
    std::vector<float> positions{0};
    positions.reserve(count + 1);
    // Summed in double and narrowed for each entry, so float rounding does not pile up along a
    // long list.
    double length = 0;
    for (unsigned index = 0; index < count; ++index) {
        const CCSize size = askCellSize(index);
        length += isHorizontal() ? size.width : size.height;
        positions.push_back(static_cast<float>(length));
    }
    m_cellPositions = std::move(positions);
}

void CCTableView::updateContentSize()
{
    currentCount();
    resizeContainer();
}

void CCTableView::resizeContainer()
{
    // Starts from the view's size, so that across the list the container is as wide or as high as
    // the view.
    CCSize size = getViewSize();
    (isHorizontal() ? size.width : size.height) = m_cellPositions.back();
    setContentSize(measuredCount() > 0 ? size : CCSizeZero);
    // Moves the offset only if the direction differs from that of the last sizing. An insertion
    // therefore keeps the scroll position, while reloadData forces the jump by storing None
    // beforehand.
    if (std::exchange(m_oldDirection, getDirection()) != getDirection())
        setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
}

/// From a point in the container's space.
float CCTableView::distanceAlongList(const CCPoint& point) const
{
    if (isHorizontal())
        return point.x;
    // The container's y grows upwards. In a top-down list 100 high, a point at y 70 is 30 along
    // the list.
    return isTopDown() ? getContentSize().height - point.y : point.y;
}

/// The first cell for a distance before the list, and none for one beyond it. Of two cells that meet at the distance,
/// the one that the search tries first.
std::optional<unsigned> CCTableView::indexAtDistance(float distance) const
{
    int low = 0;
    // Signed, so that an empty list gives -1 and skips the loop.
    int high = static_cast<int>(measuredCount()) - 1;
    while (low <= high) {
        // With positions 0, 10, 30, 60 and distance 30, middle is 1 and 30 <= 30 returns cell 1,
        // although cell 2 starts there too.
        const int middle = low + (high - low) / 2;
        if (distance < m_cellPositions[middle])
            high = middle - 1;
        else if (distance <= m_cellPositions[middle + 1])
            return middle;
        else
            low = middle + 1;
    }
    // low is still 0 only if each step went left, which means a distance before the list. Distance
    // 70 in the example ends with low at 3 and gives none.
    return low == 0 && measuredCount() > 0 ? std::optional(0u) : std::nullopt;
}

// The cells in use

CCTableViewCell* CCTableView::cellAtIndex(unsigned index) const
{
    const auto found = m_cellsUsed.find(index);
    return found == m_cellsUsed.end() ? nullptr : found->second.get();
}

CCTableViewCell* CCTableView::dequeueCell()
{
    if (m_cellsFreed.empty())
        return nullptr;
    // recycleCell appends at the back, so the cell that has waited longest goes first. The
    // autorelease must precede pop_front, which destroys the queue's Ref.
    CCTableViewCell* cell = m_cellsFreed.front().autorelease();
    m_cellsFreed.pop_front();
    cell->m_isQueued = false;
    return cell;
}

void CCTableView::placeCell(CCTableViewCell& cell, unsigned index)
{
    // A callback may have had a shorter list measured since the index was chosen; the clamp then
    // yields the list's end.
    const float start = m_cellPositions[std::min(index, measuredCount())];
    CCPoint position = isHorizontal() ? CCPoint(start, 0) : CCPoint(0, start);
    if (isTopDown()) {
        const float height = askCellSize(index).height;
        // The position is the cell's lower left corner: content 100 high, start 30 and height 20
        // give y 50. In a horizontal list y was 0, so the cell hangs from the top edge.
        position.y = getContentSize().height - position.y - height;
    }
    cell.setAnchorPoint(CCPointZero);
    cell.setPosition(position);
    cell.setIdx(index);
}

/// A data source that keeps cells of its own may hand out one that is still in use or in the queue.
void CCTableView::forgetCell(CCTableViewCell* cell)
{
    // m_usedAt may come from another table, so it counts only if the entry there holds this very
    // cell.
    if (const auto used = m_cellsUsed.find(cell->m_usedAt); used != m_cellsUsed.end() && used->second == cell) {
        m_cellsUsed.erase(used);
        cell->m_usedAt = CCTableViewCell::kInvalidIndex;
    }
    // A cell in the queue of another table stays marked for that one.
    if (cell->m_isQueued && std::erase_if(m_cellsFreed, [&](const CCTableViewCell* freed) { return freed == cell; }))
        cell->m_isQueued = false;
    if (m_touchedCell == cell)
        m_touchedCell = nullptr;
}

void CCTableView::attachCell(CCTableViewCell& cell, unsigned index)
{
    // Tested before anything changes, so a refused cell leaves the table's records as they were.
    const bool isChild = container().hasChild(&cell);
    if (!isChild && !container().canAddChild(&cell))
        return;
    // Without this a cell could stand at two indices, or be in use and in the queue at once. It
    // also ensures that the displaced cell is never this one.
    forgetCell(&cell);
    // The data source may have had the place filled meanwhile.
    const Ref<CCTableViewCell> displaced = std::exchange(m_cellsUsed[index], &cell);
    cell.m_usedAt = index;
    if (displaced)
        displaced->m_usedAt = CCTableViewCell::kInvalidIndex;
    if (!isChild)
        addChild(&cell);
    container().removeChild(displaced);
}

void CCTableView::recycleCell(Ref<CCTableViewCell> cell)
{
    if (!cell)
        return;
    // A handler may recycle the same cell again from inside the call. The inner round then skips
    // the delegate but does the rest.
    if (!cell->m_beingRecycled) {
        const ScopedFlag recycling(cell->m_beingRecycled);
        tellDelegateOf(&CCTableViewDelegate::tableCellWillRecycle, cell);
    }
    // Also takes out the queue entry that such an inner round made, so the cell is not queued
    // twice.
    forgetCell(cell);
    m_cellsFreed.push_back(cell);
    cell->m_isQueued = true;
    cell->reset();
    container().removeChild(cell, true);
}

void CCTableView::recycleCellsOutside(unsigned begin, unsigned end)
{
    // The indices are collected first because recycling calls the delegate, which may change the
    // map under an iterator. With cells 3 to 8 in use, begin 5 and end 8 collect 3, 4 and 8.
    std::vector<unsigned> leaving;
    for (auto used = m_cellsUsed.begin(); used != m_cellsUsed.end() && used->first < begin; ++used)
        leaving.push_back(used->first);
    for (auto used = m_cellsUsed.rbegin(); used != m_cellsUsed.rend() && used->first >= end; ++used)
        leaving.push_back(used->first);
    // Looked up afresh, as an earlier handler may have removed the cell; recycleCell ignores null.
    for (const unsigned index : leaving)
        recycleCell(cellAtIndex(index));
}

void CCTableView::updateCellAtIndex(unsigned index)
{
    const Ref<CCTableView> self = this;
    if (index >= currentCount())
        return;
    // Goes before the request for a new cell, so that dequeueCell has one to offer.
    recycleCell(cellAtIndex(index));
    // A null cell leaves no entry in m_cellsUsed, so fillWindow asks for this index again at its
    // next run.
    if (const Ref<CCTableViewCell> cell = m_dataSource ? m_dataSource->tableCellAtIndex(this, index) : nullptr) {
        placeCell(*cell, index);
        attachCell(*cell, index);
    }
}

void CCTableView::fillWindow()
{
    if (measuredCount() == 0)
        return;
    const CCPoint bottomLeft = -getContentOffset();
    const CCPoint extent(getViewSize().width / container().getScaleX(), getViewSize().height / container().getScaleY());
    float start = distanceAlongList(bottomLeft);
    float end = distanceAlongList(bottomLeft + extent);
    // Measured from the top, the lower corner is the farther one. For content 500 high, a view of
    // 100 and offset -400, the distances come out as 100 and 0.
    if (isTopDown() && !isHorizontal())
        std::swap(start, end);
    // Past the end of the list the last cell stands in, so an overscrolled list keeps it.
    const unsigned first = indexAtDistance(start).value_or(measuredCount() - 1);
    const unsigned last = indexAtDistance(end).value_or(measuredCount() - 1);

    // Cells that leave on one side are queued in time to be reused on the other.
    recycleCellsOutside(first, last + 1);
    for (unsigned index = first; index <= last; ++index) {
        if (!m_cellsUsed.contains(index))
            updateCellAtIndex(index);
    }
}

void CCTableView::scrollViewDidScroll(CCScrollView*)
{
    const Ref<CCTableView> self = this;
    // Declared after self, so the depth is lowered while the table is still held.
    const Nesting nesting(m_nesting);
    if (nesting.isTooDeep() || currentCount() == 0)
        return;
    // Told before the window is filled, so that whatever the handler changes is taken into
    // account.
    if (m_tableDelegate)
        m_tableDelegate->scrollViewDidScroll(this);
    fillWindow();
}

void CCTableView::scrollViewDidZoom(CCScrollView*)
{
    const Ref<CCTableView> self = this;
    if (m_tableDelegate)
        m_tableDelegate->scrollViewDidZoom(this);
}

// Changes to the list

void CCTableView::reloadData()
{
    const Ref<CCTableView> self = this;
    const Nesting nesting(m_nesting);
    if (nesting.isTooDeep())
        return;
    m_oldDirection = kCCScrollViewDirectionNone;
    // Each used index lies below kInvalidIndex, so this recycles them all.
    recycleCellsOutside(CCTableViewCell::kInvalidIndex, CCTableViewCell::kInvalidIndex);
    measureCells(askCellCount());
    resizeContainer();
    if (measuredCount() > 0)
        scrollViewDidScroll(this);
}

void CCTableView::insertCellAtIndex(unsigned index)
{
    const Ref<CCTableView> self = this;
    const unsigned count = askCellCount();
    if (index >= count)
        return;
    // With 4, 5 and 6 in use, inserting at 5 leaves 4, 6 and 7; fillWindow then asks for the gap.
    renumberCells(index, 1);
    layOutAgain(count);
}

void CCTableView::removeCellAtIndex(unsigned index)
{
    const Ref<CCTableView> self = this;
    const unsigned count = askCellCount();
    // The last row had the index that is now the count.
    if (index > count)
        return;
    recycleCell(cellAtIndex(index));
    // With 4, 5 and 6 in use, removing 5 turns 6 into 5.
    renumberCells(index + 1, -1);
    layOutAgain(count);
}

void CCTableView::renumberCells(unsigned first, int step)
{
    std::map<unsigned, Ref<CCTableViewCell>> renumbered;
    for (const auto& [index, cell] : m_cellsUsed) {
        // A step of -1 works through unsigned wraparound. The removal passes a first of at least
        // 1, so index 0 never moves.
        cell->m_usedAt = index < first ? index : index + step;
        renumbered[cell->m_usedAt] = cell;
    }
    m_cellsUsed = std::move(renumbered);
}

/// The content offset stays where it is.
void CCTableView::layOutAgain(unsigned count)
{
    const Nesting nesting(m_nesting);
    if (nesting.isTooDeep())
        return;
    measureCells(count);
    recycleCellsOutside(0, measuredCount());
    resizeContainer();
    // Iterates over a copy, since placeCell may ask the data source for a size and so let it
    // change the map.
    for (const auto& [index, cell] : std::map(m_cellsUsed))
        placeCell(*cell, index);
    fillWindow();
}

// Touches

CCTableViewCell* CCTableView::cellUnderTouch(CCTouch* touch) const
{
    const float distance = distanceAlongList(container().convertTouchToNodeSpace(touch));
    const std::optional<unsigned> index = indexAtDistance(distance);
    // indexAtDistance answers 0 for a point before the list, so the distance is tested as well.
    return index && distance >= 0 ? cellAtIndex(*index) : nullptr;
}

void CCTableView::unhighlightTouchedCell()
{
    // Taking the cell clears the field before the handler runs, so it is not told twice.
    tellDelegateOf(&CCTableViewDelegate::tableCellUnhighLight, takeTouchedCell());
}

bool CCTableView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    const bool claimed = CCScrollView::ccTouchBegan(touch, event);
    // A second finger ends the highlight, claimed or not.
    if (touchCount() != 1) {
        unhighlightTouchedCell();
    } else if (claimed) {
        m_touchedCell = cellUnderTouch(touch);
        tellDelegateOf(&CCTableViewDelegate::tableCellHighLight, m_touchedCell);
    }
    return claimed;
}

void CCTableView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    const Ref<CCTableView> self = this;
    CCScrollView::ccTouchMoved(touch, event);
    // Once the touch counts as a drag the cell is given up, so its end reports no tap.
    if (isTouchMoved())
        unhighlightTouchedCell();
}

void CCTableView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    const Ref<CCTableView> self = this;
    // Settled before any handler runs, as one could hide or move the table.
    const bool isTap = touch && isVisible() && getViewRect().containsPoint(touch->glLocation());
    // Should the first call have the cell recycled, there is none left for the second.
    tellDelegateOf(&CCTableViewDelegate::tableCellUnhighLight, m_touchedCell);
    if (const auto cell = takeTouchedCell(); isTap)
        tellDelegateOf(&CCTableViewDelegate::tableCellTouched, cell);
    CCScrollView::ccTouchEnded(touch, event);
}

void CCTableView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    CCScrollView::ccTouchCancelled(touch, event);
    unhighlightTouchedCell();
}

} // namespace curtain
