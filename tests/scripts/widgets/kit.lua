-- What the widgets' tests share.

local kit = {
    -- 16 x 16, in quarters: red and green on top, blue at the bottom left.
    PICTURE = "images/quarters.png",
    RED = {255, 0, 0},
    GREEN = {0, 255, 0},
    BLUE = {0, 0, 255},
    BLACK = {0, 0, 0},
}

-- Makes the quarters of the picture known as the sprite frames "red", "green" and "blue", each 4 x 4.
function kit.addFrames()
    for name, corner in pairs({red = {2, 2}, green = {10, 2}, blue = {2, 10}}) do
        local frame = CCSpriteFrame:create(kit.PICTURE, CCRect(corner[1], corner[2], 4, 4))
        CCSpriteFrameCache:sharedSpriteFrameCache():addSpriteFrame(frame, name)
    end
end

-- A widget of the class with that size, whose lower left corner is at the point.
function kit.box(class, x, y, width, height)
    local widget = class:create()
    local anchor = widget:getAnchorPoint()
    widget:ignoreContentAdaptWithSize(false)
    widget:setSize(CCSize(width, height))
    widget:setPosition(CCPoint(x + anchor.x * width, y + anchor.y * height))
    return widget
end

function kit.paint(layout, color)
    layout:setBackGroundColorType(LAYOUT_COLOR_SOLID)
    layout:setBackGroundColor(ccc3(unpack(color)))
    return layout
end

function kit.corner(widget)
    return {widget:getLeftInParent(), widget:getBottomInParent()}
end

-- Puts the widgets on the stage in a touch group, and draws them.
function kit.show(...)
    local group = TouchGroup:create()
    for _, widget in ipairs({...}) do group:addWidget(widget) end
    stage.scene():addChild(group)
    stage.step()
    return group
end

-- Answers a function that takes the events heard since it was last called, but for those of the ignored type.
function kit.listen(widget, addListener, ignored)
    local heard = {}
    widget[addListener](widget, function(sender, event)
        assert(sender == widget)
        if event ~= ignored then heard[#heard + 1] = event end
    end)
    return function()
        local taken = heard
        heard = {}
        return taken
    end
end

function kit.touches(widget)
    return kit.listen(widget, "addTouchEventListener", TOUCH_EVENT_MOVED)
end

return kit
