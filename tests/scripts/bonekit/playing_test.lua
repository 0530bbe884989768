local legs = require("legs")
local OWN = legs.OWN

local function turnOf(armature)
    return armature:getBone("thigh").global:getRotation()
end

test("a leg walks, and is drawn where its bones are", function()
    local node, armature = legs.add()
    node:gotoAndPlay("walk")
    local low = 50 - 40 * math.cos(math.pi / 6)
    for i, place in ipairs({{20, low, legs.RED}, {10, 10, legs.RED}, {0, low, legs.RED}, {30, 10, legs.GREEN},
                            {20, low, legs.RED}}) do
        stage.step(1, i == 1 and 0 or 0.5)
        expect.near(armature:getBone("foot").global, {x = place[1], y = place[2]}, nil, "the foot at step " .. i)
        expect.pixel(100 + place[1], 100 + place[2], place[3])
    end
end)

test("a duration, the time scales and stop set the pace", function()
    local _, armature, animation = legs.add()
    local hip = armature:getBone("hip").global
    local state = animation:gotoAndPlay("walk", OWN, 4)
    for _, case in ipairs({
        {10, function() end},
        {15, function() animation:setTimeScale(0.5) end},
        {25, function() state:setTimeScale(1) end},
        {25, function() animation:stop() end},
        {12, function() animation:play() state:setCurrentTime(0.1) end},
    }) do
        case[2]()
        armature:advanceTime(1)
        expect.near(hip.x, case[1])
    end
end)

test("one animation fades into another, which waits for the fade", function()
    local _, armature, animation = legs.add()
    local walk = animation:gotoAndPlay("walk")
    local kick = animation:gotoAndPlay("kick", OWN, OWN, OWN, 0, "", Animation.NONE)
    armature:advanceTime(0)
    walk:fadeOut(1, true)
    armature:advanceTime(0.25)
    expect.near(turnOf(armature), 0.75 * -30 + 0.25 * -90)
    armature:advanceTime(1)
    expect.near({turnOf(armature), kick:getCurrentTime()}, {-90, 0.25})
    stage.step()
    expect.error("invalid 'self' in function 'getLayer'", walk.getLayer, walk)
end)

test("the names of modes and events, and a base's view, cannot be assigned to", function()
    local _, armature, animation = legs.add()
    for _, place in ipairs({{Animation, "NONE"}, {animation, "ALL"}, {AnimationEvent, "START"}, {armature, "__EventDispatcher__"}}) do
        local owner, name = unpack(place)
        local before = owner[name]
        expect.error("'" .. name .. "' is read-only", function() owner[name] = "changed" end)
        assert(before and owner[name] == before, name)
    end
end)

test("the fade-out mode chooses the states that go", function()
    local places = {{0, ""}, {0, "other"}, {1, ""}, {1, "other"}}
    for mode, expected in pairs({NONE = "1234", SAME_LAYER = "34", SAME_GROUP = "24", SAME_LAYER_AND_GROUP = "234",
                                 ALL = ""}) do
        local _, _, animation = legs.add()
        local states, left = {}, ""
        for i, place in ipairs(places) do
            states[i] = animation:gotoAndPlay("walk", 0, OWN, OWN, place[1], place[2], "none")
        end
        animation:gotoAndPlay("kick", 0, OWN, OWN, 0, nil, Animation[mode])
        stage.step(2)
        for i, state in ipairs(states) do left = left .. (tolua.isnull(state) and "" or i) end
        expect.equal(left, expected, mode)
    end
end)

test("a higher layer takes only its own bones, and a state can be limited to some", function()
    local _, armature, animation = legs.add()
    local hip = armature:getBone("hip").global
    local walk = animation:gotoAndPlay("walk")
    local kick = animation:gotoAndPlay("kick", 0, OWN, OWN, 1)
    armature:advanceTime(1)
    expect.near({hip.x, turnOf(armature)}, {20, -90})

    animation:setActive(kick, false)
    expect.equal({walk:addMixingTransform("thigh")}, {"thigh"})
    expect.equal({walk:getMixingTransform("foot")}, {2, "foot"})
    armature:advanceTime(0)
    expect.near({hip.x, turnOf(armature)}, {0, 30})
    expect.equal({walk:removeMixingTransform()}, {})
    armature:advanceTime(0)
    expect.near(hip.x, 20)
end)

test("all nine events reach scripts", function()
    local node, armature, animation = legs.add()
    local heard = {}
    for _, name in ipairs({"FADE_IN", "FADE_IN_COMPLETE", "START", "LOOP_COMPLETE", "COMPLETE", "FADE_OUT",
                           "FADE_OUT_COMPLETE"}) do
        node:registerScriptHandler(function(event)
            heard[#heard + 1] = event:getType() .. " " .. event:getMovementID()
        end, AnimationEvent[name])
    end
    for _, type in ipairs({FrameEvent.ANIMATION_FRAME_EVENT, FrameEvent.BONE_FRAME_EVENT}) do
        node:registerScriptHandler(function(event)
            heard[#heard + 1] = event:getType() .. " " .. event.frameLabel
            expect.equal(event.bone, event.frameLabel == "back" and armature:getBone("thigh") or nil)
            expect.equal({event.armature, event.animationState}, {armature, animation:getState("walk")})
        end, type)
    end
    local function after(seconds)
        heard = {}
        stage.step(1, seconds)
        return heard
    end

    animation:gotoAndPlay("walk")
    expect.equal(after(1), {"fadeIn walk", "fadeInComplete walk", "start walk", "animationFrameEvent quarter",
                            "boneFrameEvent back"})
    local kick = animation:gotoAndPlay("kick")
    expect.equal(after(0.5), {"fadeOut walk", "fadeIn kick"})
    expect.equal(after(0.5), {"fadeOutComplete walk", "fadeInComplete kick", "start kick"})
    expect.equal(after(1), {"loopComplete kick"})
    expect.equal({kick:getLoop(), kick:getLoopCount(), kick:getIsPlaying()}, {2, 1, true})
    expect.equal(after(5), {"complete kick"})
    expect.equal({kick:getLoopCount(), kick:getIsPlaying(), animation:getIsComplete()}, {2, false, true})
    expect.equal(after(5), {})
end)

test("a handler replaces the one before it, and may destroy its node", function()
    local node, armature, animation = legs.add()
    local bone = armature:getBone("foot")
    node:registerScriptHandler(function() error("replaced") end, AnimationEvent.MOVEMENT_CHANGE)
    node:registerScriptHandler(function() node:removeFromParent() end, AnimationEvent.FADE_IN)
    node:registerScriptHandler(function() error("removed") end, "start")
    node:unregisterScriptHandler("start")
    expect.equal({node:hasScriptHandler("fadeIn")}, {true, "fadeIn"})
    expect.equal(node:getScriptHandler("start"), 0)
    stage.step()
    node:gotoAndPlay("walk")
    stage.step(2)
    expect.error("invalid 'self' in function 'getBone'", armature.getBone, armature, "foot")
    expect.error("invalid 'self' in function 'getLastAnimationName'", animation.getMovementID, animation)
    expect.error("invalid 'self' in accessing variable 'global'", function() return bone.global end)
end)

test("a borrowed state lasts until it is given back, and plays data that a script has made", function()
    local _, armature, animation = legs.add()
    local state, clip = AnimationState:borrowObject(), AnimationData()
    stage.step()
    clip.frameRate, clip.duration = 10, 2
    clip:addTimeline(animation:getAnimationData("walk"):getTimeline("hip"), "foot")
    expect.error("must have faded in", animation.addState, animation, state)
    state:fadeIn(armature, clip, 0, 1, 0, 0, true, true)
    animation:addState(state)
    stage.step(1, 1)
    expect.near(armature:getBone("foot").global, {x = 20, y = 10})

    AnimationState:returnObject(state)
    AnimationState:clear()
    stage.step(2)
    expect.near(armature:getBone("foot").global.x, 0)
    expect.equal(tolua.isnull(state), true)
    clip:delete()
end)
