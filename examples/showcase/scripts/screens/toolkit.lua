-- A list with a scroll bar, driven by one function. Tapping a row shows it with an outline, and sways the camera.

local showcase = require("showcase")

local place = showcase.place

local VIEW, ROW_HEIGHT = CCSize(200, 250), 36
local PLAYS = {
    "Overture", "Prologue", "First act", "Interlude", "Second act", "Interval", "Third act", "Duet", "Chorus", "Finale",
    "Epilogue", "Encore", "Curtain call",
}

local function addPoster(root)
    local poster = place(root, CCNode:create(), 355, 150)
    return function(title)
        local STROKE = 2
        poster:removeAllChildrenWithCleanup(true)
        local label = CCLabelTTF:create(title, showcase.FONT, 36)
        label:setColor(showcase.GOLD)
        local heading = place(poster, CCNode:create())
        place(heading, UIUtil:createStroke(label, STROKE, ccc3(40, 4, 8)), -STROKE, -STROKE)
        place(heading, label)

        heading:getCamera():setEyeXYZ(-3, 0, 1)
        heading:runAction(CCEaseSineOut:create(CCCameraEyeAction:create(0.4, true, 3, 0, 0)))
        heading:runAction(LuaCallFuncInterval:create(0.4, function(progress)
            if progress ~= "start" then heading:setScale(0.6 + 0.4 * progress) end
        end))
    end
end

local function newCell()
    local cell = CCTableViewCell:new()
    cell.background = place(cell, CCLayerColor:create(ccc4(255, 255, 255, 30), VIEW.width - 16, ROW_HEIGHT - 2), 0, 1)
    cell.label = showcase.label(cell, "", VIEW.width / 2 - 8, ROW_HEIGHT / 2, 15)
    return cell
end

-- Made of a plain patch from the middle of a slider's picture.
local function strip(picture)
    local sprite = CCScale9Sprite:create(picture, CCRect(40, 3, 3, 3))
    sprite:setPreferredSize(CCSize(8, 30))
    return sprite
end

local function build(root)
    local show = addPoster(root)
    show(PLAYS[1])

    local events = {
        numberOfCells = function() return #PLAYS end,
        cellSize = function() return CCSize(VIEW.width, ROW_HEIGHT) end,
        cellAtIndex = function(index, spare)
            local cell = spare or newCell()
            cell.label:setString(PLAYS[index + 1])
            return cell
        end,
        cellHighlight = function(cell) cell.background:setOpacity(100) end,
        cellUnhighlight = function(cell) cell.background:setOpacity(30) end,
        cellTouched = function(cell) show(PLAYS[cell:getIdx() + 1]) end,
    }
    local handler = LuaEventHandler:create(function(name, _, ...)
        if events[name] then return events[name](...) end
    end)

    local list = place(root, LuaTableView:createWithHandler(handler, VIEW), 24, 20)
    list:setVerticalFillOrder(kCCTableViewFillTopDown)
    list:setBounceable(false)
    list:setScrollTrack(strip("controls/track.png")):setScrollBar(strip("controls/fill.png"))
    list:setScrollNode(CCNode:create()):reloadData()
end

return {title = "Toolkit", build = build}
