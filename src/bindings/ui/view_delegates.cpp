/*
 * Forwards the events of scroll and table views to Lua functions and turns their answers into
 * native values. The scroll delegate starts a handler through the script engine. The table
 * delegate and the data source share executeTableViewEvent, which pushes the table and the
 * arguments, runs the handler and collects its results in an array. Notifications ask for 0
 * results, while the data source asks for 1 or 2 and falls back to 0, an empty size or null.
 */
#include "bindings/ui/view_delegates.h"

#include "base/array.h"
#include "base/boxed.h"
#include "base/saturate.h"
#include "script/host/lua_engine.h"

namespace curtain {

namespace {

/// Calls the table's handler with the table and the further arguments. Its results come last one first.
template <class... Args>
Ref<CCArray> executeTableViewEvent(CCTableView* table, CCTableView::ScriptEvent event, int resultCount,
                                   const Args&... args)
{
    // Made before any check, so callers get an array, possibly empty, and can ask it for a result
    // without testing it first.
    auto results = makeRef<CCArray>();
    CCLuaStack* stack = CCLuaEngine::currentStack();
    // The table is null when a caller's dynamic_cast fails, so it is tested before its handler is
    // looked up. Handler 0 means that none is registered.
    if (const int handler = stack && table ? table->getScriptHandler(event) : 0) {
        // Created before the push so that it covers the arguments as well as whatever the call
        // leaves.
        const LuaStackGuard guard(stack->luaState());
        stack->pushValues(table, args...);
        // The table counts as an argument too: with an index the total is 1 + 1 = 2.
        stack->executeFunctionReturnArray(handler, 1 + sizeof...(Args), resultCount, results);
    }
    return results;
}

class LuaScrollViewDelegate : public CCScrollViewDelegate {
    void scrollViewDidScroll(CCScrollView* view) override { send(view, CCScrollView::kScrollViewScroll); }
    void scrollViewDidZoom(CCScrollView* view) override { send(view, CCScrollView::kScrollViewZoom); }
    void scrollViewTouchEnded(CCScrollView* view) override { send(view, CCScrollView::kScrollViewStop); }

    static void send(const CCScrollView* view, CCScrollView::ScriptEvent event)
    {
        // The view must not be null. Unlike table events, this call does not pass the view on to
        // the handler.
        if (const int handler = view->getScriptHandler(event); handler && scriptEngine())
            scriptEngine()->executeEvent(handler, "");
    }
};

// The scroll callbacks deliver a CCScrollView, but the handlers belong to CCTableView, hence the
// casts. For any other view the cast gives null and nothing runs.
class LuaTableViewDelegate : public CCTableViewDelegate {
    void scrollViewDidScroll(CCScrollView* view) override
    {
        executeTableViewEvent(dynamic_cast<CCTableView*>(view), CCTableView::kTableViewScroll, 0);
    }
    void scrollViewDidZoom(CCScrollView* view) override
    {
        executeTableViewEvent(dynamic_cast<CCTableView*>(view), CCTableView::kTableViewZoom, 0);
    }
    void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override
    {
        executeTableViewEvent(table, CCTableView::kTableCellTouched, 0, cell);
    }
    void tableCellHighLight(CCTableView* table, CCTableViewCell* cell) override
    {
        executeTableViewEvent(table, CCTableView::kTableCellHighLight, 0, cell);
    }
    void tableCellUnhighLight(CCTableView* table, CCTableViewCell* cell) override
    {
        executeTableViewEvent(table, CCTableView::kTableCellUnhighLight, 0, cell);
    }
    void tableCellWillRecycle(CCTableView* table, CCTableViewCell* cell) override
    {
        executeTableViewEvent(table, CCTableView::kTableCellWillRecycle, 0, cell);
    }
};

class LuaTableViewDataSource : public CCTableViewDataSource {
    unsigned numberOfCellsInTableView(CCTableView* table) override
    {
        const auto results = executeTableViewEvent(table, CCTableView::kNumberOfCellsInTableView, 1);
        const auto* count = results->get<CCDouble>(0);
        // Lua numbers are doubles, and a plain cast of one outside the range of unsigned, such as
        // -1, would be undefined.
        return count ? saturate<unsigned>(count->getValue()) : 0;
    }

    /// Handlers answer the height first, then the width.
    CCSize tableCellSizeForIndex(CCTableView* table, unsigned index) override
    {
        const auto results = executeTableViewEvent(table, CCTableView::kTableCellSizeForIndex, 2, index);
        // A handler that returns 40, 200 leaves 200 at 0 and 40 at 1, giving a cell 200 wide and
        // 40 high.
        const auto* width = results->get<CCDouble>(0);
        const auto* height = results->get<CCDouble>(1);
        if (!width || !height)
            return CCSizeZero;
        return {static_cast<float>(width->getValue()), static_cast<float>(height->getValue())};
    }

    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned index) override
    {
        // This event asks for the cell itself, despite its name; the size comes from
        // kTableCellSizeForIndex. The index is passed on unchanged, so 0 stays 0 in Lua.
        const auto results = executeTableViewEvent(table, CCTableView::kTableCellSizeAtIndex, 1, index);
        // The array is released on return. The extra reference, given to the autorelease pool,
        // keeps the cell alive until the caller can retain it.
        return Ref(results->get<CCTableViewCell>(0)).autorelease();
    }
};

} // namespace

CCScrollViewDelegate* scriptScrollViewDelegate()
{
    // Created on first use and not deleted, so views may keep the raw pointer; callers must not
    // delete it.
    static auto* delegate = new LuaScrollViewDelegate;
    return delegate;
}

CCTableViewDelegate* scriptTableViewDelegate()
{
    static auto* delegate = new LuaTableViewDelegate;
    return delegate;
}

CCTableViewDataSource* scriptTableViewDataSource()
{
    static auto* dataSource = new LuaTableViewDataSource;
    return dataSource;
}

} // namespace curtain
