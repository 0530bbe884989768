#include "support/stage/stage_test.h"
#include "ui/views/table_view.h"

namespace curtain::test {
namespace {

/// Rows of one height, each a cell from the queue when there is one.
class Rows : public CCTableViewDataSource {
public:
    Rows(unsigned count, float height)
        : m_count(count)
        , m_height(height)
    {
    }

    unsigned numberOfCellsInTableView(CCTableView*) override { return m_count; }
    CCSize tableCellSizeForIndex(CCTableView*, unsigned) override { return {100, m_height}; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned) override
    {
        CCTableViewCell* cell = table->dequeueCell();
        return cell ? cell : makeAutoreleased<CCTableViewCell>();
    }

private:
    unsigned m_count;
    float m_height;
};

using TableViewTest = StageTest;

TEST_F(TableViewTest, RowsOfNoHeightAllShowAtTheEdgeOfTheWindow)
{
    // The last value of the window lies on every boundary, and the search finds the middle one first. That this takes
    // time linear in the rows is the benchmarks' to watch.
    Rows rows(100'001, 0);
    CCTableView* table = add(CCTableView::create(&rows, {100, 100}));
    table->reloadData();
    // Again, from the queue.
    table->reloadData();
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 50'001u);
    EXPECT_NE(table->cellAtIndex(50'000), nullptr);
    EXPECT_EQ(table->cellAtIndex(50'001), nullptr);
}

/// Hands out the same cell for every row.
class OneCell : public Rows {
public:
    using Rows::Rows;
    CCTableViewCell* tableCellAtIndex(CCTableView*, unsigned) override { return cell; }

    Ref<CCTableViewCell> cell = makeRef<CCTableViewCell>();
};

TEST_F(TableViewTest, ACellHandedOutAgainLeavesItsPlaceAndTheQueue)
{
    // Rows 7, 8 and 9 show in turn, so the cell ends at the last.
    OneCell rows(10, 40);
    CCTableView* table = add(CCTableView::create(&rows, {100, 100}));
    table->reloadData();
    EXPECT_EQ(table->cellAtIndex(9), rows.cell);
    EXPECT_EQ(table->cellAtIndex(7), nullptr);
    EXPECT_EQ(table->cellAtIndex(8), nullptr);

    // A reload queues it, and then takes it back for row 7 without dequeuing it.
    table->reloadData();
    EXPECT_EQ(table->cellAtIndex(9), rows.cell);
    EXPECT_EQ(table->dequeueCell(), nullptr);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 1u);
}

} // namespace
} // namespace curtain::test
