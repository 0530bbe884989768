local actions = require("actions")
local at, moveRight = actions.at, actions.moveRight

test("instant actions show, hide and place, and their reverses do what they can to undo it", function()
    local node = actions.node()
    for i, case in ipairs({
        {CCHide:create(), false}, {CCShow:create(), true}, {CCShow:create():reverse(), false},
        {CCHide:create():reverse(), true}, {CCToggleVisibility:create(), false},
        {CCToggleVisibility:create():reverse(), true},
    }) do
        expect.equal(at(0, case[1], node):isVisible(), case[2], "case " .. i)
    end
    expect.equal({at(0, CCPlace:create(ccp(3, 4)):reverse()):getPosition()}, {3, 4})
end)

test("a node that removes itself loses its actions, unless told to keep them", function()
    for _, case in ipairs({{CCRemoveSelf:create(), 0}, {CCRemoveSelf:create(false):reverse(), 1}}) do
        local node = at(1, case[1])
        expect.equal({node:getParent(), node:numberOfRunningActions()}, {nil, case[2]})
        node:stopAllActions()
    end
end)

test("a script function gets the node or nothing, and lives as long as the last copy of its action", function()
    local seen, alive = {}, setmetatable({}, {__mode = "v"})
    local node = actions.node()
    for i, class in ipairs({CCCallFunc, CCCallFuncN}) do
        alive[i] = function(...) seen[i] = {select("#", ...), ...} end
        node:runAction(actions.sequence(CCDelayTime:create(1), actions.copy(class:create(alive[i]))))
    end
    stage.step()
    collectgarbage()
    actions.finish(node)
    expect.equal(seen, {{0}, {1, node}})
    collectgarbage()
    expect.equal(alive, {})
end)

test("a speed scales the time of its action, also on the way", function()
    local node, speed = actions.node(), CCSpeed:create(moveRight(2, 100), 2)
    node:runAction(speed)
    stage.step(2, 0.25)
    expect.near(node:getPositionX(), 25)
    speed:setSpeed(0)
    stage.step(2, 0.25)
    expect.near({node:getPositionX(), speed:getSpeed()}, {25, 0})
    speed:setSpeed(3)
    expect.near({actions.finish(node, 0.25), node:getPositionX()}, {2, 100})
end)

test("a follow centres the followed node, within the world", function()
    local world = CCRect(0, 0, 960, 640)
    for i, case in ipairs({
        {{100, 50}, {}, {140, 110}},
        {{10, 10}, {world}, {0, 0}},
        {{500, 900}, {world}, {-260, -320}},
        {{500, 900}, {CCRect(0, 0, 960, 100)}, {-260, 110}},
        {{500, 900}, {CCRect(0, 0, 200, 100)}, {1, 2}},
    }) do
        local view, follow = actions.node(1, 2), CCFollow:create(actions.node(unpack(case[1])), unpack(case[2]))
        view:runAction(follow)
        stage.step()
        expect.equal({follow:isBoundarySet(), {view:getPosition()}}, {#case[2] > 0, case[3]}, "case " .. i)
    end
end)

test("a follow may drop its limits, and ends when the followed node leaves", function()
    local view, hero = actions.node(), actions.node(10, 10)
    local follow = CCFollow:create(hero, CCRect(0, 0, 200, 100))
    view:runAction(follow)
    follow:setBoudarySet(false)
    stage.step(3)
    expect.equal({view:getPosition()}, {230, 150})
    hero:removeFromParentAndCleanup(true)
    expect.equal(actions.finish(view), 1)
end)

test("an orbit moves the eye over a sphere", function()
    local function eyeOf(node)
        local x, y, z = node:getCamera():getEyeXYZ(0, 0, 0)
        return {x / CCCamera:getZEye(), y / CCCamera:getZEye(), z / CCCamera:getZEye()}
    end
    local orbit = CCOrbitCamera:create(1, 1, 2, 0, 120, 90, 120)
    expect.error("not running", orbit.sphericalRadius, orbit, 0, 0, 0)
    local node = at(0.5, orbit)
    expect.near(eyeOf(node), {-1.5, math.sqrt(3) / 2, 1})
    expect.near({orbit:sphericalRadius(9, 9, 9)}, {2, math.rad(60), math.rad(150)})

    local onwards = CCOrbitCamera:create(1, 0 / 0, 0, 0 / 0, 30, 0 / 0, 30)
    expect.near(eyeOf(at(1, onwards, node)), {-2, 0, 0})
    expect.near(eyeOf(at(1, onwards:reverse(), node)), {-1.5, math.sqrt(3) / 2, 1})
end)

test("scripts drive the action manager", function()
    local manager, node = CCDirector:sharedDirector():getActionManager(), actions.node()
    local move = moveRight(1, 100)
    move:setTag(0)
    manager:addAction(move, node, true)
    stage.step(2, 0.25)
    expect.equal({node:getPositionX(), manager:getActionByTag(-1, node)}, {0, move})

    manager:resumeTarget(node)
    local paused = manager:pauseAllRunningActions()
    expect.equal({paused:count(), manager:pauseAllRunningActions():count()}, {1, 0})
    manager:resumeTargets(paused)
    stage.step(2, 0.25)
    expect.equal(node:getPositionX(), 25)

    manager:removeAction(nil)
    manager:removeActionByTag(0, node)
    expect.equal(manager:numberOfRunningActionsInTarget(node), 0)
end)
