-- A scroll view to drag in any direction, and a table of 100,000 rows that gets by with a handful of cells.

local showcase = require("showcase")

local place = showcase.place

local VIEW = CCSize(222, 236)
local ROWS, ROW_HEIGHT = 100000, 34

local function addBoard(root)
    local SQUARES, SIDE = 8, 64
    local view = place(root, CCScrollView:create(VIEW), 12, 38)
    view:setContentSize(CCSize(SQUARES * SIDE, SQUARES * SIDE))
    for row = 0, SQUARES - 1 do
        for column = 0, SQUARES - 1 do
            local shade = (row + column) % 2 == 0 and 150 or 210
            local color = ccc4(90 + 18 * column, 60 + 12 * row, 200 - 14 * column, shade)
            local square = place(view, CCLayerColor:create(color, SIDE, SIDE), column * SIDE, row * SIDE)
            showcase.label(square, string.char(65 + column) .. row + 1, SIDE / 2, SIDE / 2, 16)
        end
    end

    local caption = showcase.label(root, "", 123, 20)
    view:registerScriptHandler(function()
        local offset = view:getContentOffset()
        caption:setString(("Drag or fling: %d, %d"):format(-offset.x, -offset.y))
    end, CCScrollView.kScrollViewScroll)
    view:setContentOffset(ccp(-96, -96))
end

local function newCell()
    local cell = CCTableViewCell:new()
    cell.background = place(cell, CCLayerColor:create(ccc4(255, 255, 255, 30), VIEW.width, ROW_HEIGHT - 2), 0, 1)
    cell.label = showcase.label(cell, "", VIEW.width / 2, ROW_HEIGHT / 2, 15)
    return cell
end

local function addList(root)
    local caption = showcase.label(root, "Tap one of 100,000 rows", 357, 20)
    local list = place(root, CCTableView:create(VIEW), 246, 38)
    local cellsMade = 0
    local handlers = {
        kNumberOfCellsInTableView = function() return ROWS end,
        kTableCellSizeForIndex = function() return ROW_HEIGHT, VIEW.width end,
        kTableCellSizeAtIndex = function(_, index)
            local cell = list:dequeueCell()
            if not cell then
                cell, cellsMade = newCell(), cellsMade + 1
            end
            cell.label:setString("Row " .. index + 1)
            return cell
        end,
        kTableCellHighLight = function(_, cell) cell.background:setOpacity(100) end,
        kTableCellUnhighLight = function(_, cell) cell.background:setOpacity(30) end,
        kTableCellTouched = function(_, cell)
            caption:setString(("Row %d, in one of %d cells"):format(cell:getIdx() + 1, cellsMade))
        end,
    }
    for event, handler in pairs(handlers) do
        list:registerScriptHandler(handler, CCTableView[event])
    end
    list:setVerticalFillOrder(kCCTableViewFillTopDown)
    list:reloadData()
end

local function build(root)
    addBoard(root)
    addList(root)
end

return {title = "Views", build = build}
