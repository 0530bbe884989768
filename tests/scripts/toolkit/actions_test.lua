local kit = require("kit")

local function eye(node)
    return {node:getCamera():getEyeXYZ(0, 0, 0)}
end

local function run(action)
    local node = kit.add(CCNode:create())
    node:getCamera():setEyeXYZ(1, 2, 3)
    node:runAction(action)
    stage.step(1, 0)
    return node
end

test("a function is told of the start and of every step, and is released with the action", function()
    local calls, record = kit.recorder()
    local node = run(LuaCallFuncInterval:create(2, record))
    stage.step(3, 1)
    expect.equal(calls, {{"start", node}, {0, node}, {0.5, node}, {1, node}})

    local isReleased = kit.watchFunction(function(f) run(LuaCallFuncInterval:create(1, f)) end)
    expect.equal(isReleased(), false)
    stage.step(1, 1)
    expect.equal(isReleased(), true)
end)

test("a function may remove its target at the start or half way", function()
    for _, moment in ipairs({"start", 0.5}) do
        local action = LuaCallFuncInterval:create(2, function(now, target)
            if now == moment then target:removeFromParentAndCleanup(true) end
        end)
        local node = run(CCSequence:createWithTwoActions(action, CCDelayTime:create(1)))
        stage.step(2, 1)
        assert(tolua.isnull(node), moment)
    end
end)

test("the eye moves by the offset, and carries along what else moves it", function()
    local node = run(CCCameraEyeAction:create(1, true, 0, 0, 10))
    stage.step(1, 0.5)
    expect.near(eye(node), {1, 2, 8})
    node:getCamera():setEyeXYZ(6, 2, 8)
    stage.step(1, 0.5)
    expect.near(eye(node), {6, 2, 13})
end)

test("an eye action may be given its start, and unless relative adds the eye to its offset in each run", function()
    local action = CCCameraEyeAction:create(1, false, 0, 0, 10):setStart(100, 0, 0)
    action:retain()
    for _ = 1, 2 do
        local node = run(action)
        expect.near(eye(node), {100, 0, 0})
        stage.step(1, 1)
        expect.near(eye(node), {101, 2, 13})
    end
    action:release()
end)
