local actions = require("actions")
local at, sequence, spawn, moveRight = actions.at, actions.sequence, actions.spawn, actions.moveRight

-- A list, and a maker of actions that add a word to it.
local function journal()
    local words = {}
    return words, function(word)
        return CCCallFunc:create(function() words[#words + 1] = word end)
    end
end

local function positions(action, frames, dt)
    local node, seen = actions.node(), {}
    node:runAction(action)
    for frame = 1, frames do
        stage.step(1, dt)
        seen[frame] = node:getPositionX()
    end
    return seen, node
end

test("a sequence shares its time out, and so do its copy and its reverse", function()
    local function steps()
        return sequence(moveRight(1, 10), CCDelayTime:create(1), moveRight(2, 100))
    end
    expect.equal(steps():getDuration(), 4)
    expect.near(positions(steps(), 5, 1), {0, 10, 10, 60, 110})
    expect.near(positions(actions.copy(steps()), 5, 1), {0, 10, 10, 60, 110})
    expect.near(positions(steps():reverse(), 5, 1), {0, -50, -100, -100, -110})
    expect.near(positions(sequence(moveRight(2, 10)), 3, 1), {0, 5, 10})
end)

test("a long step finishes every part in order", function()
    local words, say = journal()
    local node = actions.node()
    node:runAction(sequence(say("a"), moveRight(1, 10), say("b"), CCMoveTo:create(1, ccp(0, 5)), say("c")))
    stage.step()
    expect.equal(words, {"a"})
    expect.equal(actions.finish(node, 50), 1)
    expect.equal({words, {node:getPosition()}}, {{"a", "b", "c"}, {0, 5}})
end)

test("time that runs backwards rewinds the second part and starts the first again", function()
    local backwards = CCReverseTime:create(sequence(CCFadeIn:create(1), moveRight(1, 100)))
    local node = at(0, backwards)
    expect.equal({node:getOpacity(), node:getPositionX()}, {255, 100})
    backwards:update(0.75)
    expect.equal({node:getOpacity(), node:getPositionX()}, {127, 0})
    expect.near(at(0.75, backwards:reverse()):getPositionX(), 50)
end)

test("a spawn lasts as long as its longest part, and its reverse ends them together", function()
    local both = spawn(moveRight(2, 100), CCRotateBy:create(0.5, 40))
    expect.equal(both:getDuration(), 2)
    for _, case in ipairs({{both, 0.125, 12.5, 20}, {actions.copy(both), 1, 100, 40}, {both:reverse(), 0.875, -87.5, -20}}) do
        local node = at(case[2], case[1])
        expect.near({node:getPositionX(), node:getRotation()}, {case[3], case[4]})
    end
end)

test("a repeat makes exactly its runs, and ends on time", function()
    for _, times in ipairs({0, 1, 3, 7, 10}) do
        local words, say = journal()
        local node = actions.node()
        node:runAction(CCRepeat:create(sequence(say("start"), moveRight(1, 10), say("end")), times))
        expect.equal(actions.finish(node, 0.5), 2 * times + 1, "the frames of " .. times)
        expect.near({#words, node:getPositionX()}, {2 * times, 10 * times})
    end
end)

test("a repeat hands on the progress within the run", function()
    local thrice = CCRepeat:create(CCFadeIn:create(1), 3)
    local node = at(0.5, thrice)
    expect.equal(node:getOpacity(), 127)
    thrice:update(0.6)
    expect.near(node:getOpacity(), 204, 1)
    expect.equal(at(0.5, CCRepeat:create(CCFadeIn:create(1), 2)):getOpacity(), 255)

    thrice:update(1)
    expect.equal({thrice:isDone(), actions.copy(thrice):isDone()}, {true, false})
    expect.near(at(0.5, CCRepeat:create(moveRight(1, 10), 3):reverse()):getPositionX(), -15)
    expect.near(at(1, CCRepeat:create(CCRepeat:create(moveRight(1, 1), 3), 5)):getPositionX(), 15)
end)

test("an endless repeat carries the rest of a frame into the next run", function()
    local function forever()
        return CCRepeatForever:create(moveRight(1, 10))
    end
    local seen, node = positions(forever(), 7, 0.4)
    expect.near(seen, {0, 4, 8, 12, 16, 20, 24})
    expect.equal(node:numberOfRunningActions(), 1)
    expect.near(positions(actions.copy(forever()):reverse(), 4, 0.4), {0, -4, -8, -12})
end)

test("an instant action fires as often as asked, wherever it stands", function()
    local cases = {
        {1, function(call) return call end},
        {1, function(call) return sequence(call, CCShow:create()) end},
        {1, function(call) return spawn(call, CCShow:create()) end},
        {1, function(call) return spawn(call, moveRight(1, 10)) end},
        {1, function(call) return CCTargetedAction:create(actions.node(), call) end},
        {1, function(call) return CCTargetedAction:create(nil, sequence(moveRight(1, 10), call)) end},
        {1, function(call) return CCReverseTime:create(call) end},
        {1, function(call) return CCReverseTime:create(call):reverse() end},
        {1, function(call) return CCReverseTime:create(sequence(moveRight(1, 10), call)) end},
        {0, function(call) return CCRepeat:create(call, -1) end},
        {1, function(call) return CCRepeat:create(call, 1) end},
        {1, function(call) return sequence(CCDelayTime:create(-1), call) end},
        {3, function(call) return sequence(CCRepeat:create(call, 3), moveRight(1, 10)) end},
        {2, function(call) return CCRepeat:create(spawn(call, CCShow:create()), 2) end},
    }
    for i, case in ipairs(cases) do
        local words, say = journal()
        local node = actions.node()
        node:runAction(case[2](say("once")))
        actions.finish(node)
        expect.equal(#words, case[1], "the calls of case " .. i)
    end
end)

test("a targeted action and its copy move the other node", function()
    local other = actions.node()
    local targeted = CCTargetedAction:create(other, moveRight(1, 10))
    expect.equal({at(1, targeted):getPositionX(), at(1, actions.copy(targeted)):getPositionX()}, {0, 0})
    expect.equal({other:getPositionX(), targeted:reverse()}, {20})
end)

test("a part without a reverse leaves the whole without", function()
    local oneWay = CCScaleTo:create(1, 2)
    for _, whole in ipairs({
        sequence(moveRight(1, 1), oneWay, moveRight(1, 1)), spawn(oneWay, moveRight(2, 1)), CCRepeat:create(oneWay, 2),
        CCRepeatForever:create(oneWay), CCEaseIn:create(oneWay, 2), CCEaseSineIn:create(oneWay),
    }) do
        expect.equal(whole:reverse(), nil, tolua.type(whole))
    end
end)

test("a callback may remove its own node", function()
    local node, words, say = actions.node(), journal()
    local remove = CCCallFuncN:create(function(target) target:removeFromParentAndCleanup(true) end)
    node:runAction(CCRepeatForever:create(sequence(moveRight(1, 10), remove, moveRight(1, 10), say("late"))))
    stage.step(10, 0.75)
    expect.equal({tolua.isnull(node), words}, {true, {}})
end)

test("a callback may start the action that it is part of again", function()
    for _, wrap in ipairs({
        function(call) return sequence(moveRight(1, 10), call) end,
        function(call) return CCSequence:createWithTwoActions(sequence(moveRight(1, 10), call), CCShow:create()) end,
        function(call) return CCRepeat:create(sequence(moveRight(1, 10), call), 1) end,
        function(call) return spawn(sequence(CCDelayTime:create(1), call), CCEaseSineIn:create(CCFadeIn:create(1))) end,
    }) do
        local node, calls, whole = actions.node(), 0, nil
        whole = wrap(CCCallFunc:create(function()
            calls = calls + 1
            if calls < 3 then
                node:stopAllActions()
                node:runAction(whole)
            end
        end))
        node:runAction(whole)
        -- After the stop-all, a new run takes the place of the old one and has its first step in the next frame.
        expect.equal({actions.finish(node, 0.5), calls}, {9, 3})
    end
end)

test("an array must hold finite-time actions", function()
    for _, make in ipairs({sequence, spawn}) do
        expect.equal(make(), nil)
        expect.error("CCFiniteTimeAction", make, CCShow:create(), CCNode:create())
        expect.error("CCFiniteTimeAction", make, CCSpeed:create(moveRight(1, 1), 2))
    end
end)

test("a long list runs in order, and a nest beyond reason is refused", function()
    local steps, next = {}, 1
    for i = 1, 5000 do
        steps[i] = CCCallFunc:create(function() next = next == i and i + 1 end)
    end
    at(1, actions.copy(CCSequence:create(actions.array(steps))))
    expect.equal(next, 5001)

    local nest = moveRight(1, 10)
    expect.error("nested too deeply", function()
        while true do
            nest = CCSequence:createWithTwoActions(nest, CCShow:create())
        end
    end)
    expect.equal(at(1, actions.copy(nest)):getPositionX(), 10)

    local doubled = CCShow:create()
    expect.error("too many parts", function()
        while true do
            doubled = CCSpawn:createWithTwoActions(doubled, doubled)
        end
    end)

    local endless = CCShow:create()
    for _ = 1, 3 do
        endless = CCRepeat:create(endless, 4e9)
        at(1, endless)
        expect.equal(endless:isDone(), false)
    end

    -- What does not fit into one update is not lost.
    local calls = 0
    local many = CCRepeat:create(CCRepeat:create(CCCallFunc:create(function() calls = calls + 1 end), 40000), 4)
    at(1, many)
    expect.equal(calls, 120000)
    many:update(1)
    expect.equal({calls, many:isDone()}, {160000, true})
end)
