-- What scripts see of the views' own functions: the overloads that the arguments choose, the names that hide the
-- node's, and the numbers that come back.

test("the arguments choose among the overloads, and the views' own names hide the node's", function()
    local view = CCScrollView:create(CCSize(100, 100))
    local tableView = CCTableView:create(CCSize(100, 100))
    for _, case in ipairs({
        {"setZoomScale", view, 2, "x"},
        {"addChild", view, CCNode:create(), true},
        {"setContentSize", view, 10, 20},
        {"setContentSize", tableView, 10, 20},
        {"create", CCScrollView, 100},
        {"getScriptHandler", view},
        {"unregisterAllScriptHandler", tableView, 1},
    }) do
        local name, receiver = case[1], case[2]
        expect.error("error in function '" .. name .. "'.", receiver[name], unpack(case, 2))
    end

    view:setZoomScale(1)
    view:setZoomScale(1, nil)
    view:setDirection(kCCScrollViewDirectionNone)
    expect.equal({view:getDirection(), kCCScrollViewDirectionNone}, {-1, -1})
    tableView:setVerticalFillOrder(kCCTableViewFillBottomUp)
    expect.equal(tableView:getVerticalFillOrder(), 1)
end)

test("a cell's index is unsigned, and one that has none is the largest", function()
    local cell = CCTableViewCell:new()
    cell:setObjectID(5.9)
    expect.equal({cell:getIdx(), cell:getObjectID()}, {5, 5})
    cell:setIdx(-1)
    expect.equal(cell:getObjectID(), 0)
    cell:reset()
    expect.equal(cell:getIdx(), 4294967295)
end)

test("a table view's handlers go one code at a time, or all at once", function()
    local view = CCTableView:create(CCSize(100, 100))
    for code = 0, 8 do
        expect.equal(view:getScriptHandler(code), 0)
        view:registerScriptHandler(function() end, code)
        assert(view:getScriptHandler(code) ~= 0)
    end
    view:unregisterScriptHandler(CCTableView.kTableCellTouched)
    view:unregisterScriptHandler(CCTableView.kTableCellTouched)
    expect.equal(view:getScriptHandler(CCTableView.kTableCellTouched), 0)
    assert(view:getScriptHandler(CCTableView.kTableCellHighLight) ~= 0)
    view:unregisterAllScriptHandler()
    for code = 0, 8 do
        expect.equal(view:getScriptHandler(code), 0)
    end
end)
