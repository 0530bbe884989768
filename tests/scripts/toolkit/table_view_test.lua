local kit = require("kit")

-- A table with a window of 100 by 200 at (100, 50), whose cells are 100 square, from the bottom up. `answers` overrides
-- the handler's by event name. The events are recorded as "name" or "name index".
local function tableView(count, answers)
    local heard = {}
    answers = setmetatable(answers or {}, {__index = {
        numberOfCells = function() return count end,
        cellSize = function() return CCSize(100, 100) end,
        cellAtIndex = function(_, _, spare) return not spare and CCTableViewCell:new() or nil end,
    }})
    local handler = LuaEventHandler:create(function(name, view, subject, ...)
        table.insert(heard, type(subject) == "userdata" and name .. " " .. subject:getIdx() or name)
        if answers[name] then return answers[name](view, subject, ...) end
    end)
    local view = kit.add(LuaTableView:createWithHandler(handler, CCSize(100, 200)), 100, 50)
    stage.step()

    -- The events that match since the last call.
    return view, function(pattern)
        local matching = {}
        for i, event in ipairs(heard) do
            matching[#matching + 1], heard[i] = event:find(pattern or "") and event or nil, nil
        end
        return table.concat(matching, ", ")
    end
end

local TOUCHES = "^cell[THU]"

local function strip(width, height)
    local sprite = CCScale9Sprite:create("images/quarters.png")
    sprite:setPreferredSize(CCSize(width, height))
    return sprite
end

local function placement(sprite)
    local size = sprite:getPreferredSize()
    return {sprite:getPositionX(), sprite:getPositionY(), size.width, size.height, sprite:getAnchorPoint().x}
end

test("the handler's answers make the table, and a wrong one means nothing", function()
    local function fail() error("spoilt") end
    for _, case in ipairs({
        {{}, height = 300},
        {{numberOfCells = function() end}, height = 100},
        {{numberOfCells = function() return false end}, height = 0},
        {{numberOfCells = function() return -1 end}, height = 0},
        {{numberOfCells = function() return true end}, height = 100},
        {{numberOfCells = fail}, height = 0, fails = true},
        {{cellSize = function() return ccp(100, 100) end}, height = 0},
        {{cellAtIndex = function() return CCNode:create() end}, height = 300, empty = true},
    }) do
        local view = tableView(3, case[1])
        expect.equal(view:getContentSize().height, case.height)
        expect.equal(stage.takeErrors() > 0, case.fails or false)
        if case.height > 0 then expect.equal(view:getContainer():getChildrenCount() == 0, case.empty or false) end
    end
    expect.equal(LuaTableView:createWithHandler(LuaEventHandler:create(), nil):getViewSize(), {width = 0, height = 0})
end)

test("an answer may stand for an instance, and an error in reading it is a script error", function()
    local view = tableView(3, {cellSize = function() return {[".c_instance"] = CCSize(100, 70)} end})
    expect.equal(view:getContentSize().height, 210)

    local strict = setmetatable({}, {__index = function(_, key) error("no field " .. key) end})
    tableView(1, {cellSize = function() return strict end, cellAtIndex = function() return strict end})
    assert(stage.takeErrors() > 0)
end)

test("scrolling is reported twice, and reuses the cell that the handler was offered", function()
    local view, heard = tableView(10)
    view:setContentOffset(ccp(0, -50))
    local leaving = view:cellAtIndex(0)
    heard()
    view:setContentOffset(ccp(0, -60))
    expect.equal(heard(), "numberOfCells, scroll, scroll")
    view:setContentOffset(ccp(0, -150))
    expect.equal(heard("^cell"), "cellWillRecycle 0, cellAtIndex")
    expect.equal(view:cellAtIndex(3), leaving)
    view:setZoomScale(2)
    expect.equal(heard("zoom"), "zoom")
end)

test("a tap, a drag and a slip are told apart, and each ends the highlight once", function()
    local touchedAt
    local view, heard = tableView(10, {
        cellTouched = function(_, cell, touch) touchedAt = cell:convertTouchToNodeSpace(touch) end,
    })
    view:setContentOffset(ccp(0, 0))
    stage.tap(150, 80)
    expect.equal(heard(TOUCHES), "cellHighlight 0, cellTouchBegan 0, cellTouched 0, cellUnhighlight 0")
    expect.near(touchedAt, {x = 50, y = 30})

    stage.tap(300, 80)
    stage.touch("began", 150, 149)
    stage.touch("ended", 150, 151)
    expect.equal(heard(TOUCHES),
        "cellHighlight 0, cellTouchBegan 0, cellTouched 1, cellUnhighlight 1, cellUnhighlight 0")

    stage.drag(150, 230, 150, 180)
    expect.equal(heard(TOUCHES), "cellHighlight 1, cellTouchBegan 1, cellUnhighlight 1, cellTouchEnded 1")
end)

test("blank space is no cell, and a table that was hidden under a finger works again", function()
    local view, heard = tableView(1)
    stage.tap(150, 80)
    expect.equal({heard(TOUCHES), stage.logged("LuaTableView.touchEnded cell is null 150.0")}, {"", 1})

    stage.touch("began", 150, 200)
    view:setVisible(false)
    stage.touch("ended", 150, 200)
    expect.equal(heard("Touched"), "")
    view:setVisible(true)
    stage.tap(150, 200)
    expect.equal(heard("Touched"), "cellTouched 0")
end)

test("a handler may destroy its table from any event", function()
    for _, event in ipairs({"cellHighlight", "cellTouchBegan", "cellTouched", "cellUnhighlight"}) do
        local view = tableView(5, {[event] = function(view) view:removeFromParentAndCleanup(true) end})
        stage.tap(150, 100)
        stage.step()
        assert(tolua.isnull(view), event)
    end
end)

test("a table goes with a bar that lies inside its scroll node", function()
    local view, holder, bar = tableView(5), CCNode:create(), strip(4, 50)
    holder:addChild(bar)
    view:setScrollNode(holder):setScrollBar(bar)
    stage.step()
    view:removeFromParentAndCleanup(true)
    assert(tolua.isnull(view) and tolua.isnull(bar))
end)

test("the bar shows the window's share of the content, and follows it", function()
    local view, bar, knob = tableView(10), strip(10, 50), CCNode:create()
    view:setViewSize(CCSize(100, 400))
    view:setScrollBar(bar):setScrollOffset(-2):reloadData()
    expect.near(placement(bar), {98, 0, 10, 160, 1}, nil, "without a scroll node")
    view:setScrollNode(knob):reloadData()
    expect.near({bar:getPositionY(), knob:getPositionY()}, {840, -600})
    view:setContentOffset(ccp(0, 0))
    expect.near({bar:getPositionY(), knob:getPositionY()}, {0, 400})

    view:setViewSize(CCSize(100, 1000))
    expect.equal(view:reloadData() and bar:isVisible(), false)
end)

test("a track puts margins around the bar, which further reloads do not change", function()
    local view, bar, track = tableView(10), strip(20, 6), strip(30, 10)
    view:setDirection(kCCScrollViewDirectionHorizontal)
    view:setViewSize(CCSize(400, 100))
    view:setScrollNode(CCNode:create()):setScrollBar(bar):setScrollTrack(track)
    for _ = 1, 2 do
        view:reloadData():setContentOffset(ccp(-300, 0))
        expect.near({placement(bar), placement(track)}, {{420, 98, 150, 6, 0}, {300, 100, 400, 10, 0}})
    end

    view:setScrollBar(bar):setScrollTrack()
    expect.equal({bar:getChildrenCount(), track:getChildrenCount(), track:getParent()}, {1, 0, view:getContainer()})
    expect.equal({bar:getZOrder(), track:getZOrder()}, {255, 254})
end)
