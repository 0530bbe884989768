-- Shapes, a stencil, progress timers and a streak, above a canvas to paint on with a finger.

local showcase = require("showcase")

local GOLD, ROSE, SKY = ccc4f(0.91, 0.69, 0.25, 1), ccc4f(0.84, 0.28, 0.35, 1), ccc4f(0.38, 0.69, 0.84, 1)
local CANVAS = {x = 20, y = 28, width = 440, height = 130}

local place = showcase.place

local function forever(node, action)
    node:runAction(CCRepeatForever:create(action))
end

local function hexagon(radius)
    local corners = CCPointArray:create(6)
    for i = 1, 6 do
        corners:add(ccpMult(ccpForAngle(i * math.pi / 3), radius))
    end
    return corners
end

local function shapes(cell)
    for color, shape in pairs({
        [GOLD] = CCCircleShape:create(36),
        [ROSE] = CCRectShape:create(CCSize(44, 44)),
        [SKY] = CCCircleShape:create(12, true),
    }) do
        shape:setLineColor(color)
        shape:setLineWidth(2)
        forever(place(cell, shape), CCRotateBy:create(8, 360))
    end
end

local function drawNode(cell)
    local face = place(cell, CCDrawNode:create())
    face:drawPolygon(hexagon(36):fetchPoints(), 6, ROSE, 2, GOLD)
    face:drawDot(ccp(-12, 8), 5, GOLD)
    face:drawDot(ccp(12, 8), 5, GOLD)
    face:drawSegment(ccp(-11, -13), ccp(11, -13), 3, GOLD)
end

local function stencil(cell)
    local window = CCPolygonShape:create(hexagon(38))
    window:setFill(true)
    forever(window, CCRotateBy:create(6, -360))

    local stripes = place(place(cell, CCClippingNode:create(window)), CCDrawNode:create())
    for i = -5, 5 do
        stripes:drawSegment(ccp(14 * i - 40, -40), ccp(14 * i + 40, 40), 5, i % 2 == 0 and SKY or GOLD)
    end
end

local function timers(cell)
    local dial = place(cell, CCProgressTimer:create(CCSprite:create("drawing/dial.png")))
    dial:setColor(ccc3(96, 176, 214))
    dial:setScale(1.15)

    local core = place(cell, CCProgressTimer:create(CCSprite:create("drawing/dial.png")))
    core:setColor(ccc3(232, 176, 64))
    core:setScale(0.5)
    core:setType(kCCProgressTimerTypeBar)
    core:setMidpoint(ccp(0, 0))
    core:setBarChangeRate(ccp(0, 1))

    for _, timer in ipairs({dial, core}) do
        forever(timer, CCProgressFromTo:create(2, 0, 100))
    end
end

local function streak(cell)
    local ribbon = CCMotionStreak:create(1.1, 1, 12, ccc3(255, 140, 150), "drawing/ribbon.png")
    cell:addChild(ribbon)
    local time = 0
    showcase.everyFrame(cell, function(dt)
        time = time + dt
        ribbon:setPosition(ccpMult(ccpForAngle(-5 * time), 26 + 6 * math.sin(3 * time)))
    end)
end

local function addCanvas(root)
    local pad = place(root, CCLayerColor:create(ccc4(255, 255, 255, 24), CANVAS.width, CANVAS.height), CANVAS.x, CANVAS.y)
    local canvas = place(pad, CCRenderTexture:create(CANVAS.width, CANVAS.height), CANVAS.width / 2, CANVAS.height / 2)
    canvas:getSprite():getTexture():setAntiAliasTexParameters()

    local function paint(from, to, color)
        local brush = CCDrawNode:create()
        brush:drawSegment(from, to, 3, color)
        canvas:begin()
        brush:visit()
        canvas:endToLua()
    end

    local function wave(x)
        return ccp(x, CANVAS.height / 2 + x / 10 * math.sin(x / 14))
    end
    for x = 20, CANVAS.width - 24, 4 do
        paint(wave(x), wave(x + 4), SKY)
    end

    pad:addNodeEventListener(showcase.TOUCH_EVENT, function(touch)
        if touch.name == "moved" then
            paint(pad:convertToNodeSpace(ccp(touch.prevX, touch.prevY)), pad:convertToNodeSpace(ccp(touch.x, touch.y)), GOLD)
        end
        return true
    end)
    pad:setTouchEnabled(true)
    showcase.label(root, "a render texture: drag to paint", showcase.WIDTH / 2, 15, 13)
end

local function build(root)
    local samples = {{"shapes", shapes}, {"draw node", drawNode}, {"stencil", stencil}, {"timers", timers}, {"streak", streak}}
    for i, sample in ipairs(samples) do
        local x = showcase.WIDTH * (i - 0.5) / #samples
        sample[2](place(root, CCNode:create(), x, 238))
        showcase.label(root, sample[1], x, 183, 13)
    end
    addCanvas(root)
end

return {title = "Drawing", build = build}
