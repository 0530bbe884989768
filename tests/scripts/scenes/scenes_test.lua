local function reader()
    return SceneReader:sharedSceneReader()
end

local function room(...)
    stage.scene():addChild(reader():createNodeWithSceneFile("room.Json", ...))
    stage.step()
    return reader():getNodeByTag(2)
end

test("a scene loads with its components, however its render node is attached", function()
    for attach, class in pairs({[ATTACH_EMPTY_NODE] = "CCNode", [ATTACH_RENDER_NODE] = "CCSprite"}) do
        local chest = room(attach)
        expect.equal({tolua.type(chest), chest:getComponent("CCComRender") ~= nil}, {class, class == "CCNode"})
        expect.pixel(96, 105, {255, 0, 0})
        expect.equal(chest:getComponent("CCComController"):isEnabled(), false)
        expect.equal(reader():getNodeByTag(3):getAnimation():getCurrentMovementID(), "spin")
        expect.equal(reader():getNodeByTag(4), nil)

        stage.scene():removeAllChildren()
        expect.equal(reader():getNodeByTag(1), nil)
    end
end)

test("an attribute is what was set if that is of the kind asked for, else the file's, else the default", function()
    local values = room():getComponent("CCComAttribute")
    local function all(key)
        return {values:getInt(key), values:getFloat(key), values:getBool(key), values:getCString(key)}
    end
    expect.equal({all("gold"), all("locked"), all("owner"), all("absent")},
        {{2, 2.5, false}, {0, 0, true}, {0, 0, false, "Mei"}, {0, 0, false}})
    values:setInt("gold", 7)
    values:setCString("new", "text")
    values:setFloat("new", 1.5)
    values:setBool("locked", false)
    expect.equal({all("gold"), all("new"), all("locked")}, {{7, 2.5, false}, {0, 1.5, false}, {0, 0, false}})
end)

test("the audio component plays its own file, and purging the reader ends the sound", function()
    CCFileUtils:sharedFileUtils():addSearchPath(stage.source("tests/audio/data/"))
    local hum = room():getComponent("hum")
    expect.equal({hum:getFile(), hum:isLoop(), hum:isBackgroundMusicPlaying()}, {"tone.ogg", true, false})
    hum:playBackgroundMusic()
    hum:setEffectsVolume(0.5)
    local engine = SimpleAudioEngine:sharedEngine()
    expect.equal({engine:isBackgroundMusicPlaying(), engine:getEffectsVolume()}, {true, 0.5})

    hum:preloadEffect("tone.wav")
    expect.equal({hum:getFile(), hum:isLoop(), hum:playEffect() ~= hum:playEffect("absent.wav")}, {"tone.wav", false, true})
    local old = reader()
    old:purge()
    expect.equal({tolua.isnull(old), engine:isBackgroundMusicPlaying()}, {true, false})
end)

test("a render component's node is its owner's child", function()
    local chest = room()
    local render, patch = chest:getComponent("CCComRender"), CCNode:create()
    local sprite = render:getNode()
    render:setNode(patch)
    expect.equal({tolua.isnull(sprite), patch:getParent()}, {true, chest})
    chest:removeComponent(render)
    expect.equal(patch:getParent(), nil)
end)

test("a bad scene file gives nil and one log line", function()
    local function components(list)
        return '{"root": {"class": "CCNode", "components": [' .. list .. "]}}"
    end
    local files = {
        ["cut.json"] = '{"root": {',
        ["scene.csb"] = components(""),
        ["scene.txt"] = components(""),
        ["unknown.json"] = components('{"class": "CCComOdd"}'),
        ["twice.json"] = components('{"class": "CCComController"}, {"class": "CCComController"}'),
        ["nested.json"] = components('{"class": "CCComRender", "node": {"class": "CCNode", "components": []}}'),
    }
    for name, content in pairs(files) do
        stage.write(name, content)
        expect.equal({reader():createNodeWithSceneFile(name) == nil, stage.logged(name)}, {true, 1}, name)
    end
end)

test("deleting a shared instance clears it, and the next request makes another", function()
    local shared = {
        function() return SceneReader:sharedSceneReader() end,
        function() return ActionManager:shareManager() end,
        function() return NodeReader:getInstance() end,
        function() return ActionTimelineCache:getInstance() end,
        function() return GUIReader:shareReader() end,
    }
    for _, get in ipairs(shared) do
        local old = get()
        old:delete()
        expect.equal({tolua.isnull(old), tolua.isnull(get())}, {true, false})
    end
    local own = SceneReader:new()
    own:delete()
    expect.equal(tolua.isnull(own), true)
end)

local function dialog()
    stage.write("ui/dialog.json", [[{
        "root": {"class": "Layout", "children": [{"class": "Widget", "name": "box", "actionTag": 5}]},
        "actions": [{"name": "open", "unittime": 0.25, "actionnodelist": [{
            "actionTag": 5,
            "move": [{"frame": 0, "value": [0, 0]}, {"frame": 2, "value": [60, 0]}],
            "scale": [{"frame": 0, "value": 1}, {"frame": 1, "value": 3}],
            "rotate": [{"frame": 0, "value": 0}, {"frame": 2, "value": 90}],
            "fade": [{"frame": 0, "value": 0}, {"frame": 2, "value": 200}],
            "tint": [{"frame": 0, "value": [0, 0, 0]}, {"frame": 2, "value": [100, 0, 0]}]
        }]}]
    }]])
    local root = GUIReader:shareReader():widgetFromJsonFile("ui/dialog.json")
    stage.scene():addChild(root)
    return root:getChildByName("box"), ActionManager:shareManager()
end

test("a widget file's action plays once, found by the file's bare name", function()
    local box, manager = dialog()
    expect.equal({manager:playActionByName("ui/dialog.json", "open"), manager:playActionByName("dialog.json", "shut")}, {})
    local action = manager:playActionByName("dialog.json", "open")
    stage.step(15)
    expect.near({box:getPositionX(), box:getScale(), box:getRotation(), box:getOpacity(), box:getColor().r, action:isPlaying()},
        {30, 3, 45, 100, 50, true})
    stage.step(15)
    expect.near({box:getPositionX(), action:isPlaying()}, {60, false})

    action:setUnitTime(1)
    action:updateToFrameByTime(0.5)
    expect.near(box:getPositionX(), 15)
    manager:releaseActions()
    expect.equal(manager:getActionByName("dialog.json", "open"), nil)
end)

test("a looping action goes round until it is paused, or its widgets are gone", function()
    local box, manager = dialog()
    local action = manager:getActionByName("dialog.json", "open")
    action:setLoop(true)
    action:play()
    stage.step(35)
    action:pause()
    stage.step(5)
    expect.near(box:getPositionX(), 10)

    action:play()
    stage.scene():removeAllChildren()
    stage.step()
    expect.equal(action:isPlaying(), false)
end)
