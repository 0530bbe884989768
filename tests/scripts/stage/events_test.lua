local NODE_EVENT, ENTER_FRAME_EVENT, TOUCH_EVENT, CAPTURE_EVENT, KEYPAD_EVENT = 0, 1, 2, 3, 6

local function square(parent, x, y)
    local node = CCNode:create()
    node:setContentSize(40, 40)
    node:setPosition(x, y)
    parent:addChild(node)
    return node
end

test("a node tells of its life", function()
    local heard = {}
    local node = CCNode:create()
    node:addNodeEventListener(NODE_EVENT, function(event) heard[#heard + 1] = event.name end)
    stage.scene():addChild(node)
    node:removeSelf()
    expect.equal(heard, {"enter", "enterTransitionFinish", "exitTransitionStart", "exit", "cleanup"})
end)

test("a listener may remove its own node and that node's siblings", function()
    local parent = square(stage.scene(), 0, 0)
    local ticks = 0
    for _ = 1, 3 do
        local node = square(parent, 0, 0)
        node:addNodeEventListener(ENTER_FRAME_EVENT, function(dt)
            expect.near(dt, 1 / 60)
            ticks = ticks + 1
            parent:removeAllChildren()
        end)
        node:scheduleUpdate()
    end
    stage.step(3)
    expect.equal(ticks, 1)
end)

test("a touch reaches the node under it, until its listener refuses", function()
    local heard, accepting = {}, true
    local node = square(stage.scene(), 100, 100)
    node:addNodeEventListener(TOUCH_EVENT, function(event)
        heard[#heard + 1] = ("%s %.0f,%.0f from %.0f"):format(event.name, event.x, event.y, event.prevX)
        return accepting
    end)
    node:setTouchEnabled(true)
    stage.step()

    stage.tap(10, 10)
    stage.drag(110, 110, 130, 120, 1)
    expect.equal({heard[1]:sub(1, 13), heard[2], heard[3]:sub(1, 13)},
        {"began 110,110", "moved 130,120 from 110", "ended 130,120"})

    heard, accepting = {}, false
    stage.tap(110, 110)
    expect.equal(#heard, 1)
end)

test("an ancestor hears a touch first, and may keep it from the target at its start only", function()
    local heard, refused = {}, nil
    local function hear(event)
        heard[#heard + 1] = event.phase .. " " .. event.name
        return event.name ~= refused
    end
    local parent = square(stage.scene(), 100, 100)
    local node = square(parent, 0, 0)
    parent:addNodeEventListener(CAPTURE_EVENT, hear)
    node:addNodeEventListener(TOUCH_EVENT, hear)
    node:setTouchEnabled(true)

    refused = "moved"
    stage.drag(110, 110, 120, 120, 1)
    expect.equal(heard, {"capturing began", "targeting began", "capturing moved", "targeting moved",
        "capturing ended", "targeting ended"})

    heard, refused = {}, "began"
    stage.tap(110, 110)
    expect.equal(heard, {"capturing began"})
end)

test("fingers that are taken all at once come as points under their ids", function()
    local heard = {}
    local node = square(stage.scene(), 100, 100)
    node:addNodeEventListener(TOUCH_EVENT, function(event)
        local id, point = next(event.points)
        expect.equal({point.id, event.mode}, {id, kCCTouchesAllAtOnce})
        heard[#heard + 1] = ("%s %s at %.0f"):format(event.name, id, point.x)
    end)
    node:setTouchMode(kCCTouchesAllAtOnce)
    node:setTouchEnabled(true)

    stage.touch("began", 110, 110, 1)
    stage.touch("began", 20, 20, 2)
    stage.touch("ended", 111, 110, 1)
    stage.touch("ended", 21, 20, 2)
    expect.equal(heard, {"began 0 at 110", "added 1 at 20", "removed 0 at 111", "ended 1 at 21"})
end)

test("the back key reaches a layer that asks for keys", function()
    local key
    local layer = CCLayer:create()
    layer:addNodeEventListener(KEYPAD_EVENT, function(event) key = event.key end)
    layer:setKeypadEnabled(true)
    stage.scene():addChild(layer)
    stage.back()
    expect.equal(key, "back")
end)

test("a listener's error is logged, and the others still run", function()
    local node, reached = CCNode:create(), false
    node:addNodeEventListener(NODE_EVENT, function() reached = true end)
    node:addNodeEventListener(NODE_EVENT, function(event) assert(event.name ~= "enter", "stage fright") end)
    stage.scene():addChild(node)
    expect.equal({reached, stage.takeErrors(), stage.logged("stage fright")}, {true, 1, 1})
end)
