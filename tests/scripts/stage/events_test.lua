local NODE_EVENT, ENTER_FRAME_EVENT, TOUCH_EVENT, KEYPAD_EVENT = 0, 1, 2, 6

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
