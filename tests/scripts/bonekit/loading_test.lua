local legs = require("legs")

local function freshManager()
    CCDBManager:destroyInstance()
    CCTextureCache:sharedTextureCache():removeAllTextures()
    return CCDBManager:getInstance()
end

test("data is loaded under a name, built from, and unloaded", function()
    local manager = freshManager()
    expect.equal({manager:loadDataByDir("leg\\", "mine", nil)}, {"leg\\", "mine", ""})
    local node, name = CCBoneKit:createByName("leg", "toe", "mine", "", "cold")
    expect.equal({name, node:getAnimationList():count()}, {"leg", 1})
    node:setPosition(100, 100)
    stage.scene():addChild(node)

    expect.equal({manager:unloadData("mine")}, {"mine"})
    expect.equal({CCBoneKit:createByName("leg", "", "mine")}, {nil, "leg", "", "mine"})
    legs.draw()
    expect.pixel(100, 110, legs.BLUE)
    expect.error("error in function 'createByName'", CCBoneKit.createByName, CCBoneKit, "1", "2", "3", "4", "5", "6")
    expect.error("error in function 'createByDir'", CCBoneKit.createByDir, CCBoneKit, "leg")
end)

test("a bad file gives nil and one log line", function()
    freshManager()
    local function armature(inside) return '<skeleton name="s"><armature name="a">' .. inside .. "</armature></skeleton>" end
    for i, content in ipairs({
        "",
        '<skeleton name="s"><armature',
        "<other/>",
        '<skeleton name="s" frameRate="0"/>',
        armature('<bone name="b" parent="b"/>'),
        armature('<bone name="b" x="nan"/>'),
        armature('<skin><slot name="boneless"/></skin>'),
        armature('<animation name="n" ease="wobble"/>'),
        armature('<bone name="b"/><skin><slot name="b"><display texture="missing"/></slot></skin>'),
    }) do
        local before = stage.logged("Cannot")
        expect.equal(CCBoneKit:createByFiles(stage.write(i .. ".xml", content), "leg/texture.xml", "a"), nil, content)
        expect.equal(stage.logged("Cannot") - before, 1, content)
    end
    expect.equal((CCBoneKit:createByDir("leg", "ring")), nil)
    expect.equal(stage.logged("too much inside"), 1)
end)

test("background loading calls its handler once, even when it fails", function()
    local manager, calls = freshManager(), {}
    local function note(text) calls[#calls + 1] = text end
    manager:loadDataByDirAsync("leg", "legs", "", note)
    expect.equal(#calls, 0)
    stage.waitUntil(function() return #calls == 1 end)
    expect.equal(tolua.type((CCBoneKit:createByName("leg"))), "CCBoneKit")
    manager:loadDataByDirAsync("leg", "legs", "", note)
    expect.equal(calls, {"loadDataFilesAsync", "loadDataFilesAsync"})

    manager:loadDataByDirAsync("missing", "", "", note)
    for _, image in ipairs({"missing.png", "missing.txt"}) do
        manager:loadDataAsync("", stage.write(image .. ".xml", '<atlas image="' .. image .. '"/>'), "", image, note)
    end
    stage.waitUntil(function() return #calls >= 5 end)
    stage.step(3)
    expect.equal(#calls, 5)
end)
