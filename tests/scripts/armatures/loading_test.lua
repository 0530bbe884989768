local WALKER, SHEET, IMAGE = "armatures/walker.json", "armatures/walker.plist", "armatures/walker.png"

local function manager()
    return CCArmatureDataManager:sharedArmatureDataManager()
end

local function hasFrame(name)
    return CCSpriteFrameCache:sharedSpriteFrameCache():spriteFrameByName(name) ~= nil
end

test("a bad file adds nothing and logs one line", function()
    local function armature(members)
        return '{"armatures": [{"name": "good", "bones": []}, {"name": "bad", ' .. members .. "}]}"
    end
    local function keys(list)
        return armature('"bones": [{"name": "a"}], "movements": [{"name": "m", "duration": 5, "bones": ' .. list .. "}]")
    end
    local files = {
        '{"armatures": [',
        armature('"bones": [{"name": "a", "parent": "a"}]'),
        armature('"bones": [{"name": "a"}, {"name": "a"}]'),
        armature('"bones": [{"name": "a", "displays": [{}]}]'),
        keys('{"b": []}'),
        keys('{"a": [{"frame": -1}]}'),
        keys('{"a": [{"frame": 1, "ease": "wobbly"}]}'),
    }
    for i, content in ipairs(files) do
        stage.write(i .. ".json", content)
    end
    for i = 0, #files do
        manager():addArmatureFileInfo(i .. ".json")
        expect.equal(stage.logged(i .. ".json"), 1, i)
    end
    expect.equal(CCArmature:create("good"), nil)
end)

test("an armature that contains itself cannot be made", function()
    manager():addArmatureFileInfo("figures.json")
    expect.equal({CCArmature:create("hen") == nil, stage.logged("contains itself")}, {true, 1})
end)

test("sprite frames come and go with their file, and other frames stay", function()
    CCSpriteFrameCache:sharedSpriteFrameCache():addSpriteFramesWithFile("sprites/treasure.plist")
    manager():addArmatureFileInfo(WALKER)
    manager():addSpriteFrameFromFile(SHEET, IMAGE, "another")
    local walker = CCArmature:create("walker")
    expect.equal({manager():isAutoLoadSpriteFile(), walker:getBone("head"):getDisplayRenderNode():getDisplayName()},
        {true, "walker/head"})

    manager():removeArmatureFileInfo(WALKER)
    expect.equal({CCArmature:create("walker") == nil, hasFrame("walker/head")}, {true, true})
    manager():removeArmatureFileInfo("another")
    expect.equal(hasFrame("walker/head"), false)
    walker:getAnimation():play("bow")
    expect.equal(walker:getAnimation():getCurrentMovementID(), "bow")

    manager():addArmatureFileInfo(IMAGE, SHEET, WALKER)
    expect.equal({manager():isAutoLoadSpriteFile(), hasFrame("walker/head")}, {false, true})
    local old = manager()
    CCArmatureDataManager:purge()
    expect.equal({tolua.isnull(old), hasFrame("walker/head"), hasFrame("gem")}, {true, false, true})
end)

test("loads in the background report their progress, bad ones too", function()
    local reports = {}
    local function report(progress) reports[#reports + 1] = progress end
    manager():addArmatureFileInfoAsync("figures.json", report)
    manager():addArmatureFileInfoAsync("absent.json", report)
    manager():addArmatureFileInfoAsync(IMAGE, SHEET, WALKER, report)
    expect.equal(reports, {})
    stage.waitUntil(function() return #reports == 3 end)
    expect.equal({CCArmature:create("leg"):getName(), hasFrame("walker/head")}, {"leg", true})

    manager():addArmatureFileInfoAsync(WALKER, report)
    expect.near(reports, {1 / 3, 2 / 3, 1, 1})
end)

test("purging drops the loads under way", function()
    CCArmatureDataManager:purge()
    manager():addArmatureFileInfoAsync(WALKER, error)
    CCArmatureDataManager:purge()
    local done = false
    manager():addArmatureFileInfoAsync("figures.json", function() done = true end)
    stage.waitUntil(function() return done end)
    expect.equal(CCArmature:create("walker"), nil)
end)

test("a load in the background needs a function", function()
    expect.error("error in function 'addArmatureFileInfoAsyncCallFunc'.", manager().addArmatureFileInfoAsync, manager(), WALKER)
end)
