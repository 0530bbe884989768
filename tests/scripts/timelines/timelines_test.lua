local function cache()
    return ActionTimelineCache:getInstance()
end

-- Answers the running action, the sprite and the widget.
local function tour()
    local root = NodeReader:getInstance():createNode("tour.json")
    stage.scene():addChild(root)
    local action = cache():createAction("tour.json")
    root:runAction(action)
    return action, root:getChildByTag(1):getChildByTag(2), root:getChildByTag(3)
end

test("a node file's timelines change every property, on nodes and on widgets", function()
    local action, sprite, widget = tour()
    action:gotoFrameAndPlay(0, false)
    stage.step(9)
    expect.equal({sprite:getZOrder(), sprite:getContentSize().width, widget:isVisible(), widget:getContentSize().width},
        {0, 16, true, 16})
    stage.step()
    expect.near({sprite:getPositionX(), sprite:getScaleX(), sprite:getScaleY(), sprite:getRotation()}, {150, 2, 3, 360})
    expect.near({sprite:getAnchorPoint(), sprite:getColor(), sprite:getOpacity()},
        {{x = 0.25, y = 0.75}, {r = 155, g = 205, b = 255}, 155})
    expect.equal({sprite:getZOrder(), sprite:getContentSize().width, widget:isVisible()}, {4, 192, false})
    stage.step(15)
    expect.near({sprite:getPositionX(), sprite:getSkewX(), sprite:getSkewY()}, {200, 10, 20})
    expect.equal({action:isPlaying(), action:getCurrentFrame(), action:isDone()}, {false, 20, false})
end)

test("ranges, loops, speed and pauses", function()
    local action, sprite = tour()
    local steps = {
        -- What is done, and the frame that shows five frames later.
        {function() action:gotoFrameAndPlay(18) end, 20},
        {function() action:gotoFrameAndPlay(4, 7, true) end, 5},
        {function() action:gotoFrameAndPlay(0, 15, 8, false) end, 13},
        {function() action:pause() end, 13},
        {function() action:setCurrentFrame(2) action:setCurrentFrame(16) action:resume() end, 7},
        {function() action:setTimeSpeed(0.5) end, 9},
        {function() action:setTimeSpeed(-1) end, 4},
        {function() action:gotoFrameAndPause(17) end, 17},
    }
    for i, step in ipairs(steps) do
        step[1]()
        stage.step(5)
        expect.near({action:getCurrentFrame(), sprite:getPositionX()}, {step[2], 100 + 5 * step[2]}, nil, "after step " .. i)
    end
    expect.error("argument #4", action.gotoFrameAndPlay, action, 1, 2)
end)

test("each event frame that is passed reaches the listener once, which may remove the whole tree", function()
    local action, sprite = tour()
    local heard = {}
    action:setFrameEventCallFunc(function(...)
        expect.equal({select("#", ...), tolua.type((...))}, {1, "Frame"})
        heard[#heard + 1] = action:getCurrentFrame()
    end)
    action:gotoFrameAndPlay(0)
    stage.step(22)
    action:step(15 / 60)
    action:clearFrameEventCallFunc()
    stage.step(21)
    expect.equal(heard, {1, 12, 20, 1, 16})

    action:setFrameEventCallFunc(function() stage.scene():removeAllChildren() end)
    stage.step(21)
    expect.equal({tolua.isnull(sprite), tolua.isnull(action)}, {true, true})
end)

test("the cache hands out clones, and returns its text arguments", function()
    local text = '{"action": {"duration": 12, "timeSpeed": 2, "timelines": []}}'
    local cached, name, content = cache():loadAnimationActionWithContent("made", text)
    local clone = cache():createAction("made")
    expect.equal({name, content, clone ~= cached, clone:getDuration(), clone:getTimeSpeed()}, {"made", text, true, 12, 2})
    expect.equal({cache():removeAction("made"), cache():removeAction(nil)}, {"made", ""})
    expect.equal({cache():createAction("made")}, {nil, "made"})
end)

test("a timeline is put together from frames, and only watches its node and its action", function()
    local frames = {}
    local source = tour()
    source:setFrameEventCallFunc(function(frame) frames[#frames + 1] = frame end)
    source:gotoFrameAndPlay(0)
    source:step(20 / 60)

    local timeline, action, node = Timeline(), ActionTimeline:create(), CCNode:create()
    timeline:addFrame(frames[3])
    timeline:insertFrame(frames[2], 0)
    timeline:insertFrame(frames[1], 7)
    timeline:getFrames():insertObject(CCString:create("no frame"), 0)
    timeline:setNode(node)
    action:addTimeline(timeline)
    local heard = {}
    action:setFrameEventCallFunc(function(frame) heard[#heard + 1] = frame end)
    timeline:gotoFrame(0)
    timeline:stepToFrame(20)
    expect.equal({heard, timeline:clone():getFrames():count()}, {{frames[2], frames[3]}, 2})

    expect.equal({timeline:getNode(), timeline:getActionTimeline()}, {node, action})
    stage.step()
    expect.equal({timeline:getNode(), timeline:getActionTimeline()}, {})
    timeline:release()
end)

test("files are named from the node file's folder only when the reader records it", function()
    local reader = NodeReader:getInstance()
    stage.write("images/beside.json", '{"root": {"class": "CCSprite", "texture": "quarters.png"}}')
    expect.equal((reader:createNode("images/beside.json")), nil)
    reader:setRecordJsonPath(true)
    expect.equal({tolua.type((reader:createNode("images/beside.json"))), reader:getJsonPath()}, {"CCSprite", "images/"})
    expect.equal(tolua.type((reader:loadNodeWithContent('{"root": {"class": "CCSprite", "texture": "quarters.jpg"}}'))), "CCSprite")
    NodeReader:destroyInstance()
    expect.equal({tolua.isnull(reader), NodeReader:getInstance():getJsonPath()}, {true, ""})
end)

test("a bad node file gives nil and one log line", function()
    local function timeline(members)
        return '{"root": {"class": "CCNode"}, "action": {"duration": 1, "timelines": [{' .. members .. "}]}}"
    end
    local files = {"[1", "{}", timeline('"size": []'), timeline('"position": [{"frame": 0, "value": 1}]')}
    for i, content in ipairs(files) do
        stage.write(i .. ".json", content)
    end
    for i = 0, #files do
        local name = i .. ".json"
        expect.equal({NodeReader:getInstance():createNode(name)}, {nil, name})
        expect.equal(stage.logged(name), 1, name)
        expect.equal({cache():createAction(name)}, {nil, name})
        expect.equal(stage.logged(name), 2, name)
    end
end)
