local documents = dofile(stage.source("tests/support/documents/documents.lua"))
local play = documents.play

local SHEET = "sprites/treasure.plist"

-- Shows the record as the only child of a root of 200 x 100. Answers its node, and the document's manager.
local function animate(record, timelines, scripted)
    table.insert(record, {"integer", "tag", 1})
    local root = documents.show{scripted = scripted, timelines = timelines or {{"first", 2}, {"second", 2}}, autoPlay = 1,
        root = {"CCNode", {"size", "contentSize", 200, 100}, children = {record}}}
    return root:getChildByTag(1), root:getUserObject()
end

local function state(sprite)
    return {sprite:getPositionX(), sprite:getPositionY(), sprite:getScaleX(), sprite:getScaleY(), sprite:getSkewY(),
        sprite:getRotationX(), sprite:getRotationY(), sprite:getOpacity(), sprite:getColor().g, sprite:isVisible(),
        sprite:getTextureRect().origin.x}
end

test("every property starts at its first keyframe, moves to the next, and goes back in another timeline", function()
    CCBReader:setResolutionScale(2)
    local sprite, manager = animate{"CCSprite",
        {"position", "position", 5, 5, 2}, {"scale", "scale", 4, 4, 1}, {"degrees", "rotationX", 1},
        {"degrees", "rotationY", 2}, {"byte", "opacity", 9}, {"color", "color", 0, 8, 0}, {"flag", "visible", true},
        {"frame", "displayFrame", SHEET, "coin1"},
        animations = {{
            {"position", "position", {1, 0, 0}, {2, 100, 40}}, {"scale", "scale", {1, 1, 1}, {2, 2, 3}},
            {"pair", "skew", {1, 0, 10}, {2, 0, 30}}, {"degrees", "rotationX", {1, 350}, {2, 10}},
            {"degrees", "rotationY", {1, 0}, {2, 720}}, {"byte", "opacity", {1, 200}, {2, 100}},
            {"color", "color", {1, 0, 40, 0}, {2, 0, 80, 0}}, {"flag", "visible", {1, true, easing = 0}, {2, false}},
            {"frame", "displayFrame", {1, SHEET, "coin2", easing = 0}, {2, SHEET, "coin3"}},
        }}}
    play(0.5)
    expect.near(state(sprite), {200, 100, 2, 2, 10, 350, 0, 200, 40, true, 48})
    play(1)
    expect.near(state(sprite), {150, 80, 3, 4, 20, 180, 360, 150, 60, true, 48})
    play(0.5)
    expect.near(state(sprite), {100, 60, 4, 6, 30, 10, 720, 100, 80, false, 96})

    -- A skew has no base value.
    manager:runAnimationsForSequenceNamed("second")
    expect.near(state(sprite), {195, 95, 8, 8, 30, 1, 2, 9, 8, true, 0})
    CCBReader:setResolutionScale(1)
end)

test("a keyframe's easing shapes the way to the next", function()
    local eases = {false, CCEaseIn, CCEaseOut, CCEaseInOut, CCEaseElasticIn, CCEaseElasticOut, CCEaseElasticInOut,
        CCEaseBounceIn, CCEaseBounceOut, CCEaseBounceInOut, CCEaseBackIn, CCEaseBackOut, CCEaseBackInOut}
    for easing = 0, 14 do
        local node = animate{"CCNode", animations = {{{"degrees", "rotation", {0, 0, easing = easing, option = 3}, {1, 100}}}}}
        local model, turn = CCNode:create(), CCRotateBy:create(easing == 0 and 0 or 1, 100)
        local ease = eases[easing]
        stage.scene():addChild(model)
        model:runAction(not ease and turn or easing <= 7 and ease:create(turn, 3) or ease:create(turn))
        play(0.3)
        expect.near(node:getRotation(), model:getRotation(), 1e-3, "easing " .. easing)
    end
    expect.equal({stage.logged("CCBReader: Unkown easing type 14"), stage.logged("")}, {1, 1})
end)

test("a tween leads to the start of the timeline, and puts off the rest", function()
    local node, manager = animate{"CCNode", {"degrees", "rotation", 10}, {"position", "position", 8, 0},
        animations = {{{"position", "position", {0, 40, 0}}}, {{"degrees", "rotation", {0, 50}, {2, 150}}}}}
    manager:runAnimationsForSequenceIdTweenDuration(2, 1)
    play(0.5)
    expect.near({node:getRotation(), node:getPositionX()}, {30, 24})
    play(0.5)
    play(1.5)
    expect.near({node:getRotation(), node:getPositionX(), manager:getRunningSequenceName()}, {125, 8, "second"})
    play(0.5)
    expect.equal({manager:getLastCompletedSequenceName(), manager:getRunningSequenceName()}, {"second"})
end)

test("chained timelines play in turn with the callbacks that scripts have given, and a restart completes nothing", function()
    local _, manager = animate({"CCNode"}, {
        {"intro", 1, chained = 2, callbacks = {{0.25, "unbound", 1}, {0.5, "ready", 2}}},
        {"loop", 1, chained = 2, callbacks = {{0.5, "beat", 1}}},
    }, true)
    expect.equal(documents.list(manager:getKeyframeCallbacks()), {"1:unbound", "2:ready", "1:beat"})
    local calls = {}
    for _, name in ipairs({"2:ready", "1:beat"}) do
        manager:setCallFuncForLuaCallbackNamed(CCCallFunc:create(function() table.insert(calls, name) end), name)
    end

    manager:runAnimationsForSequenceNamed("intro")
    play(0.4)
    manager:runAnimationsForSequenceNamed("intro")
    play(0.4)
    expect.equal(calls, {})
    play(0.4)
    expect.equal({calls, manager:getLastCompletedSequenceName()}, {{"2:ready"}, ""})
    stage.step(9, 0.25)
    expect.equal({calls, manager:getRunningSequenceName()}, {{"2:ready", "1:beat", "1:beat"}, "loop"})
end)

test("a run that cannot be made stops nothing", function()
    local node, manager = animate({"CCNode", animations = {{{"degrees", "rotation", {0, 0}, {2, 100}}}}},
        {{"turn", 1, chained = 9}})
    manager:runAnimationsForSequenceNamed("absent")
    manager:runAnimationsForSequenceIdTweenDuration(9, 0)
    local root = manager:getRootNode()
    manager:setRootNode(nil)
    manager:runAnimationsForSequenceNamed("turn")
    manager:setRootNode(root)
    play(1)
    play(0.5)
    expect.equal({node:getRotation(), manager:getLastCompletedSequenceName()}, {75, "turn"})
    expect.equal(stage.logged("CCBAnimationManager: there is no"), 4)
end)

test("values that do not suit are passed over, and keep their time", function()
    local node = animate{"CCNode", animations = {{
        {"frame", "displayFrame", {0, SHEET, "coin1"}, {1, SHEET, "coin2"}}, {"byte", "rotation", {0, 7}, {1, 9}},
        {"degrees", "color", {0, 1}, {1, 2}}, {"text", "scale", {0}, {1}}, {"byte", "opacity"},
        {"position", "position", {0, 10, 0}, {1, 30, 0}}, {"degrees", "spin", {0, 1}, {1, 2}},
    }}}
    local sprite = animate{"CCSprite",
        animations = {{{"frame", "displayFrame", {0, SHEET, "coin2"}, {0.4, SHEET, "absent"}, {0.8, SHEET, "coin3"}}}}}
    play(0.5)
    expect.equal({node:getRotation(), node:getColor().r, node:getScale(), node:getPositionX()}, {0, 255, 1, 20})
    expect.equal(sprite:getTextureRect().origin.x, 48)
    expect.equal({stage.logged("unsupported property name is spin"),
        stage.logged("CCBReader: Failed to create animation for property: spin")}, {1, 1})
end)

test("nodes that are gone are passed over", function()
    local node, manager = animate{"CCNode", animations = {{{"degrees", "rotation", {0, 0}, {2, 100}}}}}
    node:removeSelf()
    stage.step()
    assert(tolua.isnull(node))
    manager:runAnimationsForSequenceNamedTweenDuration("first", 1)

    manager:retain()
    manager:getRootNode():removeSelf()
    stage.step()
    manager:runAnimationsForSequenceNamed("first")
    expect.equal(manager:getRootNode(), nil)
    manager:release()
end)

test("a script can put a manager together from the parts of another", function()
    local node, loaded = animate{"CCNode", {"degrees", "rotation", 5}, animations = {{{"degrees", "rotation", {0, 9}}}}}
    local other = CCNode:create()
    loaded:moveAnimationsFromNode(node, other)
    loaded:runAnimationsForSequenceNamed("second")
    expect.equal({node:getRotation(), other:getRotation()}, {9, 5})

    local manager, sprite, sequences = CCBAnimationManager:new(), CCSprite:create(), CCArray:create()
    local size = manager:getContainerSize(nil)
    manager:setRootContainerSize(CCSize(3, 4))
    expect.equal({size.height, manager:getContainerSize(node:getParent()).height}, {4, 100})
    stage.scene():addChild(sprite)
    sequences:addObject(CCString:create("no timeline"))
    sequences:addObjectsFromArray(loaded:getSequences())
    manager:setSequences(sequences)
    manager:setRootNode(sprite)
    manager:addNode(sprite, CCDictionary:create())
    manager:setBaseValue(CCSpriteFrame:create("images/quarters.png", CCRect(2, 0, 4, 4)), sprite, "displayFrame")
    stage.step()
    manager:runAnimationsForSequenceNamed("second")
    expect.equal({manager:getRunningSequenceName(), sprite:getTextureRect().origin.x}, {"second", 2})
    manager:release()
end)
