-- A tree of turning squares. Drag the big one.

local showcase = require("showcase")

local COLORS = {ccc4(232, 176, 64, 255), ccc4(214, 72, 88, 255), ccc4(96, 176, 214, 255)}

local function addSquare(parent, x, y, side, depth)
    local square = CCLayerColor:create(COLORS[depth], side, side)
    square:ignoreAnchorPointForPosition(false)
    square:setPosition(x, y)
    parent:addChild(square)
    showcase.everyFrame(square, function(dt) square:setRotation(square:getRotation() + 20 * depth * dt) end)

    if depth < #COLORS then
        for _, corner in ipairs({{0, 0}, {1, 0}, {0, 1}, {1, 1}}) do
            addSquare(square, corner[1] * side, corner[2] * side, side * 0.4, depth + 1)
        end
    end
end

local function build(root)
    local handle = CCNode:create()
    handle:setContentSize(100, 100)
    handle:setPosition(190, 95)
    root:addChild(handle)
    addSquare(handle, 50, 50, 100, 1)

    handle:addNodeEventListener(showcase.TOUCH_EVENT, function(touch)
        if touch.name == "moved" then
            local x, y = handle:getPosition()
            handle:setPosition(x + (touch.x - touch.prevX) / root:getScale(), y + (touch.y - touch.prevY) / root:getScale())
        end
        return true
    end)
    handle:setTouchEnabled(true)
end

return {title = "Nodes", build = build}
