#include "support/stage/stage_harness.h"
#include "ui/views/table_view.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

/// Rows of no height, which all show at once, each a cell from the queue when there is one.
class FlatRows : public CCTableViewDataSource {
public:
    explicit FlatRows(unsigned count)
        : m_count(count)
    {
    }

    unsigned numberOfCellsInTableView(CCTableView*) override { return m_count; }
    CCSize tableCellSizeForIndex(CCTableView*, unsigned) override { return {100, 0}; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned) override
    {
        CCTableViewCell* cell = table->dequeueCell();
        return cell ? cell : makeAutoreleased<CCTableViewCell>();
    }

private:
    unsigned m_count;
};

/// Reloads a table whose rows of no height show half at once, from its queue of cells: in time linear in the rows. A
/// search of all the cells in use for each one placed took it quadratic, minutes for 100,001 rows.
void reloadTable(benchmark::State& state)
{
    test::StageHarness stage;
    FlatRows rows(static_cast<unsigned>(state.range(0)));
    CCTableView* table = stage.add(CCTableView::create(&rows, {100, 100}));
    table->reloadData();
    for (auto _ : state)
        table->reloadData();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(reloadTable)->Arg(1'001)->Arg(10'001)->Arg(100'001)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curtain
