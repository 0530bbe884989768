-- Eases race each other on the left, and a troupe performs on the right. Tap a performer to send it off for a moment.

local showcase = require("showcase")

local GOLD, RED, BLUE = showcase.GOLD, showcase.RED, showcase.BLUE
local sequence = showcase.sequence

local function thereAndBack(action)
    return CCRepeatForever:create(sequence(action, CCDelayTime:create(0.3), action:reverse(), CCDelayTime:create(0.3)))
end

local function addSquare(root, color, side, x, y)
    local square = CCLayerColor:create(ccc4(color.r, color.g, color.b, 255), side, side)
    square:setIgnoreAnchorPointForPosition(false)
    return showcase.place(root, square, x, y)
end

local function addRace(root)
    local lanes = {
        {"Linear", CCActionEase}, {"Sine", CCEaseSineInOut}, {"Exponential", CCEaseExponentialInOut},
        {"Back", CCEaseBackInOut}, {"Elastic", CCEaseElasticOut}, {"Bounce", CCEaseBounceOut},
    }
    for i, lane in ipairs(lanes) do
        local y = 300 - 44 * i
        showcase.place(root, CCLayerColor:create(ccc4(255, 255, 255, 50), 100, 2), 110, y - 1)
        showcase.label(root, lane[1], 10, y):setAnchorPoint(0, 0.5)
        addSquare(root, GOLD, 14, 110, y):runAction(thereAndBack(lane[2]:create(CCMoveBy:create(1.5, ccp(100, 0)))))
    end
end

local function loop()
    local points = CCPointArray:create(5)
    for _, point in ipairs({ccp(0, 0), ccp(18, 16), ccp(0, 32), ccp(-18, 16), ccp(0, 0)}) do
        points:add(point)
    end
    return CCCardinalSplineBy:create(1.5, points, 0)
end

local function addTroupe(root)
    local acts = {
        {"Jump", CCJumpBy:create(1.5, ccp(0, 0), 30, 2)},
        {"Spin", CCSpawn:createWithTwoActions(CCRotateBy:create(1.5, 360), CCScaleBy:create(1.5, 1.5))},
        {"Spline", loop()},
        {"Skew", CCSkewBy:create(1.5, 35, 15)},
        {"Fade", CCFadeOut:create(1.5)},
        {"Orbit", CCOrbitCamera:create(1.5, 1, 0, 0, 180, 0, 0)},
    }
    for i, act in ipairs(acts) do
        local x, y = 290 + 72 * ((i - 1) % 3), i <= 3 and 215 or 90
        local performer = addSquare(root, i % 2 == 0 and RED or BLUE, 28, x, y)
        showcase.label(root, act[1], x, y - 40)
        performer:runAction(thereAndBack(act[2]))

        -- A layer would hear the whole screen, so a plain node of the performer's size hears its taps.
        local area = CCNode:create()
        area:setContentSize(performer:getContentSize())
        area:addNodeEventListener(showcase.TOUCH_EVENT, function(touch)
            if touch.name == "ended" then
                performer:runAction(sequence(CCBlink:create(0.4, 3), CCHide:create(), CCDelayTime:create(1), CCShow:create()))
            end
            return true
        end)
        area:setTouchEnabled(true)
        performer:addChild(area)
    end
end

local function build(root)
    addRace(root)
    addTroupe(root)
end

return {title = "Actions", build = build}
