-- A pendulum swings into a stack of boxes. A touch drops a ball.

local showcase = require("showcase")

local function build(root)
    local world = CCPhysicsWorld:create(0, -300)
    root:addChild(world)
    world:addChild(world:createDebugNode())

    local walls = CCPhysicsBody:defaultStaticBody(world)
    walls:addSegmentShape(ccp(10, 10), ccp(470, 10), 4)
    walls:addSegmentShape(ccp(10, 10), ccp(10, 280), 4)
    walls:addSegmentShape(ccp(470, 10), ccp(470, 280), 4)
    walls:setFriction(1)
    walls:setElasticity(0.8)
    world:addBody(walls)

    for row = 0, 4 do
        for column = 0, 4 - row do
            local box = world:createBoxBody(1, 26, 26)
            box:setPosition(270 + column * 28 + row * 14, 28 + row * 27)
            box:setFriction(0.7)
        end
    end

    local bob = world:createCircleBody(12, 20)
    bob:setPosition(45, 230)
    walls:pinJoint(bob, CCPhysicsVector:create(240, 270), CCPhysicsVector:create(0, 0))

    world:setContentSize(showcase.WIDTH, showcase.HEIGHT - showcase.TITLE_HEIGHT)
    world:addNodeEventListener(showcase.TOUCH_EVENT, function(touch)
        local ball = world:createCircleBody(2, 12)
        ball:setPosition(world:convertToNodeSpace(ccp(touch.x, touch.y)))
        ball:setElasticity(0.7)
    end)
    world:setTouchEnabled(true)
    world:start()
end

return {title = "Physics", build = build}
