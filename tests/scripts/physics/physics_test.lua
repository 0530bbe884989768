local BALL, FLOOR = 1, 2

local function newWorld(gravity)
    local world = CCPhysicsWorld:create(0, gravity or -100)
    stage.scene():addChild(world)
    return world
end

local function run(world, seconds)
    for _ = 1, seconds * 100 do world:step(0.01) end
end

local function addBall(world, x, y)
    local ball = world:createCircleBody(1, 10)
    ball:setPosition(x, y)
    ball:setCollisionType(BALL)
    return ball
end

-- Its top is at 0.
local function addFloor(world)
    local floor = world:createBoxBody(0, 400, 20)
    floor:setPosition(0, -10)
    floor:setCollisionType(FLOOR)
    return floor
end

test("a body falls, carries its node and comes to rest", function()
    local world = newWorld()
    local ball, node = addBall(world, 0, 100), CCNode:create()
    addFloor(world)
    ball:bind(node)
    ball:setAngleVelocity(math.pi / 2)
    run(world, 1)
    expect.near({ball:getVelocity()}, {0, -100})
    expect.near({node:getPositionY(), node:getRotation()}, {50, 90}, 1)
    run(world, 2)
    expect.near(ball:getPositionY(), 10, 0.2)
end)

test("a started world steps by its own interval until it leaves the stage", function()
    CCDirector:sharedDirector():setAnimationInterval(0.1)
    local world = newWorld()
    local ball = addBall(world, 0, 0)
    world:start()
    stage.step(3)
    world:retain()
    world:removeFromParentAndCleanup(false)
    stage.scene():addChild(world)
    world:release()
    stage.step(3)
    expect.near({ball:getVelocity()}, {0, -30})
end)

test("forces last until they are reset, within the speed limits", function()
    local world = newWorld(0)
    local box = world:createPolygonBody(2, {0, 0, 0, 6, 6, 6, 6, 0}, -3, -3)
    expect.near(box:getInertia(), 12)
    box:applyForce(10, 0, 0, -3)
    run(world, 1)
    expect.near({box:getAngleVelocity(), box:getVelocity()}, {-2.5, 5, 0})
    box:setVelocityLimit(6)
    box:setAngleVelocityLimit(1)
    run(world, 1)
    expect.near({box:getAngleVelocity(), box:getVelocity()}, {-1, 6, 0})
    box:resetForces()
    box:applyImpulse(CCPhysicsVector:create(-8, 0))
    run(world, 1)
    expect.near({box:getVelocity()}, {2, 0})
end)

test("groups, layers and sensors let shapes pass", function()
    local cases = {
        function(ball, floor) ball:setCollisionGroup(3) floor:setCollisionGroup(3) end,
        function(ball, floor) ball:setCollisionLayers(1) floor:setCollisionLayers(6) end,
        function(ball) ball:setIsSensor(true) end,
        function(_, floor) floor:removeShapeAtIndex(0) end,
    }
    for i, prepare in ipairs(cases) do
        local world = newWorld()
        local ball = addBall(world, 0, 15)
        prepare(ball, addFloor(world))
        run(world, 1)
        assert(ball:getPositionY() < -30, i)
    end
end)

test("each joint holds its body until it is broken", function()
    local cases = {
        [PIN_JOINT] = {30, function(hook, ball) return hook:pinJoint(ball) end},
        [SLIDE_JOINT] = {45, function(hook, ball) return hook:slideJoint(ball, 0, 45) end},
        [PIVOT_JOINT] = {30, function(hook, ball) return hook:pivotJoint(ball, CCPhysicsVector:create(0, -5)) end},
        [DAMPED_SPRING] = {25, function(hook, ball) return hook:dampedSpringJoint(ball, 20, 20, 8) end},
    }
    for kind, case in pairs(cases) do
        local world = newWorld()
        local hook, ball = CCPhysicsBody:defaultStaticBody(world), addBall(world, 0, -30)
        local joint = case[2](hook, ball)
        run(world, 4)
        expect.near({joint:getJointType(), ball:getPositionY()}, {kind, -case[1]}, 0.3)

        local held = ball:getJointsWith(hook)
        joint:breakJoint()
        joint:breakJoint()
        run(world, 1)
        assert(ball:getPositionY() < -70 and held:count() == 1 and not joint:getBodyA())
        held:removeAllObjects()
        expect.error("invalid 'self' in function 'getBodyA'", joint.getBodyA, joint)
    end
end)

test("a listener hears a contact from the side of its first type, and may refuse it", function()
    for _, types in ipairs({{BALL, FLOOR, -1}, {FLOOR, BALL, 1}}) do
        local world, phases, kept = newWorld(), {}, nil
        local ball = addBall(world, 5, 12)
        addFloor(world)
        world:addCollisionScriptListener(error, types[1], types[2])
        world:addCollisionScriptListener(function(phase, event)
            phases[#phases + 1], kept = phase, event
            expect.equal(event:getBody1():getCollisionType(), types[1])
            if phase == "begin" then
                expect.near({event:getNormal(0), event:getPoint(0)}, {{x = 0, y = types[3]}, {x = 5, y = 0}}, 0.2)
                expect.error("no such point", event.getDepth, event, 1)
            end
        end, types[1], types[2])
        run(world, 1.5)
        expect.equal(phases, {"begin", "separate"})
        assert(ball:getPositionY() < -30)
        expect.error("after its listener has returned", kept.getCount, kept)
    end
end)

test("a listener may remove its own bodies, and the last request wins", function()
    local world, separated = newWorld(), false
    local ball, floor = addBall(world, 0, 12), addFloor(world)
    stage.step()
    world:addCollisionScriptListener(function(phase, event)
        if phase == "begin" then
            event:getBody1():removeSelf()
            world:removeBody(floor)
            world:addBody(floor)
            floor:removeShape(floor:addCircleShape(500))
            expect.error("cannot step", world.step, world, 1)
        end
        separated = separated or phase == "separate"
        return true
    end, BALL, FLOOR)
    run(world, 1)
    stage.step()
    expect.equal({separated, tolua.isnull(ball), world:getAllBodies():count()}, {true, true, 1})

    world:removeAllCollisionListeners()
    local second = addBall(world, 0, 12)
    run(world, 1)
    expect.near(second:getPositionY(), 10, 0.2)
end)

test("a sleeping body stays, with those that it touches, until it is woken", function()
    local world = newWorld()
    local floor, lower, upper = addFloor(world), addBall(world, 0, 10), addBall(world, 0, 30)
    local hanging = addBall(world, 100, 30)
    upper:slideJoint(hanging, 0, 1000)
    run(world, 0.2)
    lower:sleep()
    local height = hanging:getPositionY()
    run(world, 1)
    expect.equal({upper:isSleeping(), hanging:getPositionY()}, {true, height})
    lower:activate()
    run(world, 1)
    expect.near(hanging:getPositionY(), 10, 0.2)
    expect.error("static", floor.sleep, floor)
end)

test("a listener may push a sleeping body, and end its event", function()
    local world = newWorld()
    addFloor(world)
    local sleeper, bystander = addBall(world, 0, 10), addBall(world, 100, 10)
    run(world, 0.2)
    sleeper:sleep()
    bystander:sleep()
    addBall(world, 0, 50)
    world:addCollisionScriptListener(function(phase, event)
        if phase == "begin" then
            sleeper:applyImpulse(-20, 0)
            bystander:setVelocity(20, 0)
        end
        event:release()
        return true
    end, BALL, BALL)
    run(world, 1)
    assert(sleeper:getPositionX() < -1 and bystander:getPositionX() > 101)
    expect.near(bystander:getPositionY(), 10, 0.5)
end)

test("what the simulation cannot use is an error, and what runs away is held in range", function()
    local world = newWorld()
    local ball = addBall(world, 0, 0)
    for _, vertexes in ipairs({{}, {0, 0, 0, 10, 10}, {0, 0, 5, 5, 9, 9}, {0, 0, 0, 10, 2, 2, 10, 0}}) do
        expect.error("convex", ball.addPolygonShape, ball, vertexes)
    end
    expect.error("mass", ball.setMass, ball, -1)
    expect.error("no such shape", ball.removeShapeAtIndex, ball, 1)
    expect.error("out of range", ball.setPosition, ball, 0 / 0, 0)
    expect.error("one world", ball.pinJoint, ball, addBall(newWorld(), 0, 0))

    addFloor(world):dampedSpringJoint(ball, 100, 1e9, -1e9)
    run(world, 5)
    assert(math.abs(ball:getPositionY()) <= 1e10)

    local wheel = addBall(world, 500, 500)
    wheel:setInertia(1e-20)
    addFloor(world):pivotJoint(wheel, CCPhysicsVector:create(0, 0), CCPhysicsVector:create(8, 8))
    world:step(0.01)
    world:setDamping(100)
    world:step(1000)
    assert(math.abs(wheel:getPositionY()) <= 1e10)
end)

test("a body outlives its world", function()
    local world = newWorld()
    local ball = addBall(world, 3, 4)
    ball:retain()
    world:removeSelf()
    stage.step()
    ball:addCircleShape(4)
    ball:removeSelf()
    expect.equal({ball:getPosition()}, {3, 4})
end)

test("vectors turn and measure", function()
    local vector = CCPhysicsVector:create(3, 4)
    vector:rotate(CCPhysicsVector:createForRotation(90))
    expect.near({vector:getValue()}, {-4, 3})
    expect.near({vector:sum(), vector:cross(1, 0), vector:dist(0, 0), vector:rperp():getValue()}, {7, -3, 5, 3, 4})
    expect.near(CCPhysicsVector:create(ccp(0, 1)):rotation(), -90)
end)

test("the debug node shows the shapes where they are", function()
    local world = newWorld(0)
    local box = world:createBoxBody(1, 40, 40)
    world:addChild(world:createDebugNode())
    stage.step()
    box:setPosition(100, 100)
    stage.step()
    assert(stage.pixel(100, 100) > 150)
    expect.pixel(5, 5, {0, 0, 0})
end)
