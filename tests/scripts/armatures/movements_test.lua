local figures = require("figures")
local add, at = figures.add, figures.at

local function listen(animation)
    local heard = {}
    animation:setMovementEventCallFunc(function(armature, kind, name)
        heard[#heard + 1] = ("%s %d %s"):format(armature:getName(), kind, name)
    end)
    animation:setFrameEventCallFunc(function(bone, event, origin, current)
        heard[#heard + 1] = ("%s %s %d/%d"):format(bone:getName(), event, origin, current)
    end)
    return function()
        local all = heard
        heard = {}
        return all
    end
end

test("a leg walks", function()
    local leg, animation = add("leg", 100, 50)
    expect.near(at(leg, "foot"), {0, 0})
    expect.equal({leg:getVersion(), animation:getMovementCount(), leg:getBoneDic():count()}, {2, 2, 4})

    -- Each segment is 20 long, and 20 cos 30 is 17.3205.
    animation:play("walk")
    expect.near({at(leg, "knee"), at(leg, "foot")}, {{10, 22.6795}, {20, 5.359}})
    stage.step(10)
    expect.near({at(leg, "knee"), at(leg, "foot")}, {{10, 20}, {0, 2.6795}})
    stage.step(10)
    expect.near({at(leg, "knee"), at(leg, "foot")}, {{10, 22.6795}, {-10, 22.6795}})

    -- The foot has turned a quarter clockwise, so its red quarter is at the top right.
    expect.near(leg:getBone("foot"):convertToWorldSpace(ccp(1, 0)), {x = 90, y = 71.6795})
    expect.pixel(94, 77, figures.RED)
    stage.step(30)
    expect.near(at(leg, "foot"), {0, 2.6795})
end)

test("a leg walks in a batch too, drawn where its bones are and in one call", function()
    local batch = CCBatchNode:create()
    stage.scene():addChild(batch)
    local leg, animation = add("leg", 100, 50, batch)
    animation:play("walk")
    stage.step(20)
    expect.near(at(leg, "foot"), {-10, 22.6795})
    expect.pixel(94, 77, figures.RED)
    expect.equal(stage.drawCalls(), 1)
end)

test("the arguments of play override the file's blend, length, loop and easing", function()
    local cases = {
        -- The arguments, and the hip's x after 2, 9 and 30 frames.
        {{3}, {50, 125, 200}},
        {{"3", -1, -1, -1, -1}, {50, 125, 200}},
        {{"3", 0}, {104, 181, 200}},
        {{3, 0, 20, 1}, {101, 120.25, 125}},
        {{"3", 8, -1, -1, 0}, {25, 110, 200}},
    }
    for _, case in ipairs(cases) do
        local leg, animation = add("leg")
        animation:play(unpack(case[1]))
        local seen = {}
        for i, frames in ipairs({2, 7, 21}) do
            leg:update(frames / 60)
            seen[i] = at(leg, "hip")[1]
        end
        expect.near(seen, case[2], nil, table.concat(case[1], ", "))
    end
end)

test("a blend starts from the pose of the moment, and brings bones without keys to rest", function()
    local leg, animation = add("leg")
    animation:play("walk")
    stage.step(20)
    animation:playWithIndex(1)
    stage.step(2)
    -- Half way: the thigh is at 15 degrees, whose sine is 0.258819 and whose cosine is 0.965926.
    expect.near({at(leg, "hip"), at(leg, "knee")}, {{60, 40}, {54.8236, 20.6815}})
end)

test("movement and frame events arrive in order, also across the end of a loop", function()
    local leg, animation = add("leg")
    animation:play("walk")
    local heard = listen(animation)
    stage.step(19)
    expect.equal(heard(), {"leg 0 walk", "thigh left 0/1"})
    leg:update(25 / 60)
    expect.equal(heard(), {"thigh right 20/4", "thigh left 0/4", "leg 2 walk"})

    animation:play("3")
    stage.step(3)
    expect.equal({heard(), animation:getCurrentMovementID()}, {{}, "3"})
    stage.step(30)
    expect.equal({heard(), animation:getCurrentMovementID()}, {{"leg 0 3", "hip there 10/10", "leg 1 3"}, ""})
end)

test("a listener may play another movement, replace itself or destroy the armature", function()
    local leg, animation = add("leg")
    animation:setMovementEventCallFunc(function(_, kind)
        if kind ~= 1 then return end
        animation:setMovementEventCallFunc(function() leg:removeFromParent() end)
        animation:play("walk")
    end)
    animation:play("3")
    stage.step(14)
    expect.equal(animation:getCurrentMovementID(), "walk")
    stage.step(2)
    expect.equal({tolua.isnull(leg), tolua.isnull(animation)}, {true, true})
end)

test("pausing, stopping, speed and going to a frame", function()
    local leg, animation = add("leg")
    animation:play("walk")
    local steps = {
        {function() animation:setSpeedScale(2) end, 10},
        {function() animation:pause() end, 10},
        {function() animation:resume() end, 20},
        {function() animation:gotoAndPause(5) end, 5},
        {function() animation:play("absent") animation:playWithIndex(2) animation:resume() end, 15},
        {function() animation:stop() animation:resume() end, 15},
        {function() animation:gotoAndPlay(20) end, 30},
        {function() leg:getBone("hip"):getTween():gotoAndPause(3) end, 3},
        {function() animation:gotoAndPlay(0) leg:getBone("hip"):setIgnoreMovementBoneData(true) end, 0},
    }
    for i, step in ipairs(steps) do
        step[1]()
        stage.step(5)
        expect.near(at(leg, "hip")[1], step[2], nil, "after step " .. i)
    end
    expect.equal(stage.logged("there is no movement"), 2)
end)

test("keys change the display, the order and the opacity, unless the display is forced", function()
    local cards, animation = add("cards", 100, 100)
    animation:play("shuffle")
    -- Here the top card's right half lies over the other card's left half.
    for _, color in ipairs({figures.GREEN, figures.BLUE}) do
        stage.step(9)
        expect.pixel(104, 104, color)
    end
    stage.step(2)
    expect.pixel(104, 104, figures.RED)
    stage.step(5)
    expect.pixel(104, 104, {128, 127, 0})

    local top = cards:getBone("top")
    top:changeDisplayWithIndex(-1, true)
    stage.step(20)
    expect.pixel(96, 104, figures.BLACK)
    top:changeDisplayWithIndex(0, false)
    stage.step()
    expect.equal(top:getDisplayManager():getCurrentDisplayIndex(), 1)
end)

test("a child armature plays while it is shown, at its parent's pace", function()
    local cards, animation = add("cards", 100, 100)
    local top = cards:getBone("top")
    stage.step(7)
    top:changeDisplayWithIndex(2, true)
    local leg = top:getChildArmature()
    expect.equal(leg:getParentBone(), top)
    animation:setSpeedScale(2)
    stage.step(5)
    expect.near(leg:getBone("foot"):convertToWorldSpace(ccp(0, 0)), {x = 100, y = 152.6795})
    expect.equal({cards:getBoneAtPoint(0, 53), stage.drawCalls()}, {top, 1})
end)

test("an animation of the script's own takes over, and its tweens outlive it", function()
    local leg = add("leg")
    local animation = CCArmatureAnimation:create(leg)
    leg:setAnimation(animation)
    animation:play("walk")
    stage.step(10)
    local tween = leg:getBone("hip"):getTween()
    expect.equal({at(leg, "hip")[1], tween:getAnimation()}, {10, animation})
    expect.error("'CCObject' expected", animation.setUserObject, animation, tween)

    leg:setAnimation(CCArmatureAnimation:create(leg))
    stage.step()
    expect.equal(tween:getAnimation(), nil)
end)
