-- A table with a window of 100 by 100 at (100, 100), whose cells are 100 wide and 40 high and carry their row as their
-- tag. The list that is answered with it holds the rows, and counts and records what the table asks and tells.
local function tableView(count, fillOrder)
    local list = {rows = {}, made = 0, heard = {}}
    for row = 1, count do list.rows[row] = row - 1 end

    local view = CCTableView:create(CCSize(100, 100))
    view:setPosition(100, 100)
    view:setVerticalFillOrder(fillOrder or kCCTableViewFillTopDown)
    view:registerScriptHandler(function() return #list.rows end, CCTableView.kNumberOfCellsInTableView)
    view:registerScriptHandler(function() return 40, 100 end, CCTableView.kTableCellSizeForIndex)
    view:registerScriptHandler(function(asking, index)
        local cell = asking:dequeueCell()
        if not cell then
            cell, list.made = CCTableViewCell:new(), list.made + 1
        end
        cell:setTag(list.rows[index + 1])
        return cell
    end, CCTableView.kTableCellSizeAtIndex)
    for _, name in ipairs({"Touched", "HighLight", "UnhighLight", "WillRecycle"}) do
        view:registerScriptHandler(function(_, cell) table.insert(list.heard, name .. " " .. cell:getIdx()) end,
            CCTableView["kTableCell" .. name])
    end
    view:reloadData()
    stage.scene():addChild(view)
    stage.step()
    return view, list
end

-- The cells in use by index, as "index=row@y" with y measured in the window.
local function shown(view)
    local container, cells = view:getContainer(), {}
    for i = 1, container:getChildrenCount() do
        cells[i] = container:getChildren():objectAtIndex(i - 1)
    end
    table.sort(cells, function(a, b) return a:getIdx() < b:getIdx() end)
    for i, cell in ipairs(cells) do
        expect.equal(view:cellAtIndex(cell:getIdx()), cell)
        cells[i] = ("%d=%d@%d"):format(cell:getIdx(), cell:getTag(), cell:getPositionY() + container:getPositionY())
    end
    return table.concat(cells, " ")
end

test("a table starts at its top, in either fill order, or at its left", function()
    local view = tableView(10, kCCTableViewFillBottomUp)
    expect.equal({view:getContentSize(), view:getContentOffset()}, {{width = 100, height = 400}, {x = 0, y = -300}})
    expect.equal(shown(view), "7=7@-20 8=8@20 9=9@60")
    view:setVerticalFillOrder(kCCTableViewFillTopDown)
    expect.equal(shown(view), "0=0@60 1=1@20 2=2@-20")

    view:setDirection(kCCScrollViewDirectionHorizontal)
    view:reloadData()
    view:setContentOffset(ccp(-250, 0))
    expect.equal(view:getContentSize(), {width = 1000, height = 100})
    expect.equal(shown(view), "2=2@60 3=3@60")
    expect.equal(view:cellAtIndex(3):getPositionX(), 300)
end)

test("a cell that leaves the window is used again for the one that enters", function()
    local view, list = tableView(10)
    local first = view:cellAtIndex(0)
    view:setContentOffset(ccp(0, -255))
    expect.equal(shown(view), "1=1@65 2=2@25 3=3@-15")
    expect.equal({list.heard, list.made, view:cellAtIndex(3)}, {{"WillRecycle 0"}, 3, first})

    list.rows[3] = 42
    view:updateCellAtIndex(2)
    view:updateCellAtIndex(10)
    expect.equal(shown(view), "1=1@65 2=42@25 3=3@-15")
end)

test("100,000 rows scroll with a handful of cells", function()
    local view, list = tableView(100000)
    stage.drag(150, 110, 150, 190, 2)
    stage.step(120)
    assert(view:cellAtIndex(0) == nil and view:getContentOffset().y > view:minContainerOffset().y + 1000)
    view:setContentOffset(ccp(0, 0))
    expect.equal(shown(view), "99997=99997@80 99998=99998@40 99999=99999@0")
    expect.equal(list.made, 4)
end)

test("inserting and removing renumber the cells and leave the content where it is", function()
    -- The list grows or shrinks at its top, above a window that stays 170 to 270 up the container.
    for _, case in ipairs({
        {insert = 4, shown = "4=99@70 5=4@30 6=5@-10"},
        {insert = 0, shown = "4=3@70 5=4@30 6=5@-10"},
        {insert = 10, shown = "4=4@70 5=5@30 6=6@-10"},
        {remove = 4, shown = "2=2@70 3=3@30 4=5@-10"},
        {remove = 0, shown = "2=3@70 3=4@30 4=5@-10"},
        {remove = 9, offset = 0, shown = "6=6@80 7=7@40 8=8@0"},
    }) do
        local view, list = tableView(10)
        view:setContentOffset(ccp(0, case.offset or -170))
        if case.insert then
            table.insert(list.rows, case.insert + 1, 99)
            view:insertCellAtIndex(case.insert)
        else
            table.remove(list.rows, case.remove + 1)
            view:removeCellAtIndex(case.remove)
        end
        expect.equal({shown(view), view:getContentSize().height, view:getContentOffset().y},
            {case.shown, #list.rows * 40, case.offset or -170})
    end
end)

test("the zoom handler hears of a zoom, with the table, before the scroll", function()
    local view = tableView(10)
    local heard = {}
    view:registerScriptHandler(function(asking) heard[#heard + 1] = asking == view and "Zoom" end,
        CCTableView.kTableViewZoom)
    view:registerScriptHandler(function() heard[#heard + 1] = "Scroll" end, CCTableView.kTableViewScroll)
    view:setZoomScale(2)
    view:setZoomScale(1)
    expect.equal(heard, {"Zoom", "Scroll"})
end)

test("an empty table is silent, and takes and loses a first row", function()
    local view, list = tableView(0)
    view:registerScriptHandler(error, CCTableView.kTableViewScroll)
    view:setContentOffset(ccp(0, 10))
    expect.equal({shown(view), view:getContentSize()}, {"", {width = 0, height = 0}})
    view:unregisterScriptHandler(CCTableView.kTableViewScroll)

    list.rows[1] = 7
    view:insertCellAtIndex(0)
    expect.equal(shown(view), "0=7@10")
    list.rows[1] = nil
    view:removeCellAtIndex(0)
    expect.equal({shown(view), view:dequeueCell():getIdx()}, {"", 4294967295})
end)

test("a tap touches the cell under it; a drag, a cancellation and blank space touch none", function()
    local view, list = tableView(10)
    stage.tap(150, 140)
    stage.drag(150, 170, 150, 180, 1)
    stage.touch("began", 150, 110)
    stage.touch("cancelled", 150, 110)
    stage.tap(250, 140)
    expect.equal(list.heard,
        {"HighLight 1", "UnhighLight 1", "Touched 1", "HighLight 0", "UnhighLight 0", "HighLight 2", "UnhighLight 2"})

    view:setContentOffset(ccp(0, -330))
    list.heard = {}
    stage.tap(150, 190)
    expect.equal(list.heard, {})
end)

test("a cell that is recycled under the finger is not reported as touched", function()
    local view, list = tableView(10)
    stage.touch("began", 150, 140)
    view:reloadData()
    list.heard = {}
    stage.touch("ended", 150, 140)
    expect.equal(list.heard, {})
end)

test("answers of the wrong kind count as none, and a count may change unannounced", function()
    local view, list = tableView(2)
    for row = 3, 50 do list.rows[row] = row - 1 end
    view:setContentOffset(ccp(0, 1010))
    expect.equal(shown(view), "24=24@90 25=25@50 26=26@10 27=27@-30")

    for _, case in ipairs({
        {CCTableView.kTableCellSizeAtIndex, function() return CCLayer:create() end, height = 2000},
        {CCTableView.kNumberOfCellsInTableView, function() return 3.9 end, height = 120},
        {CCTableView.kTableCellSizeForIndex, function() return 40, "100" end, height = 0},
        {CCTableView.kNumberOfCellsInTableView, function() return "3" end, height = 0},
    }) do
        view:registerScriptHandler(case[2], case[1])
        view:reloadData()
        expect.equal({shown(view), view:getContentSize().height}, {"", case.height})
    end
end)

test("any handler may reload the table or destroy it", function()
    for event = 0, 8 do
        for _, action in ipairs({"reloadData", "removeSelf"}) do
            local view = tableView(10)
            view:registerScriptHandler(function(self) self[action](self) return 40, 40 end, event)
            stage.tap(150, 140)
            stage.drag(150, 110, 150, 190, 2)
            stage.step(3)
            stage.scene():removeAllChildren()
        end
    end
end)

test("a table made by new works once it is initialised and given its data source", function()
    local view = CCTableView:new()
    view:reloadData()
    assert(view:initWithViewSize(CCSize(50, 50)))
    expect.error("'setDataSource'", view.setDataSource, view, 1)
    view:setDataSource()
    view:registerScriptHandler(function() return 3 end, CCTableView.kNumberOfCellsInTableView)
    view:registerScriptHandler(function() return 20, 10 end, CCTableView.kTableCellSizeForIndex)
    view:_updateContentSize()
    expect.equal(view:getContentSize(), {width = 50, height = 60})
    view:unregisterAllScriptHandler()
    expect.equal(view:getScriptHandler(CCTableView.kNumberOfCellsInTableView), 0)
    view:delete()
    assert(tolua.isnull(view))
end)

test("a table that cannot be made gives no value, not even nil", function()
    local taken = CCNode:create()
    stage.scene():addChild(taken)
    expect.equal(select("#", CCTableView:create(CCSize(50, 50), taken)), 0)
    expect.equal(select("#", CCTableView:create(CCSize(50, 50), CCNode:create())), 1)
end)
