-- How to make a working value of the types for which the sweep's guess fails. It guesses by trying the functions that
-- answer the type, with ordinary arguments.
-- Each is given the function that makes a value of any type. False says that scripts can never get one.

-- Making a colour picker loads the frames that its parts need.
local function pickerPart(class)
    return function() return _G[class]:create(CCControlColourPicker:create(), ccp(0, 0)) end
end

local function walker()
    CCArmatureDataManager:sharedArmatureDataManager():addArmatureFileInfo("armatures/walker.json")
    local armature = CCArmature:create("walker")
    armature:getAnimation():play("walk")
    return armature
end

local function parade()
    return (ActionTimelineCache:getInstance():createAction("armatures/parade.json"))
end

-- Scripts get frames from events only.
local function eventFrame()
    local action = ActionTimelineCache:getInstance():loadAnimationActionWithContent("specimen",
        '{"action": {"duration": 1, "timelines": [{"event": [{"frame": 0, "value": ""}]}]}}')
    local passed
    action:setFrameEventCallFunc(function(frame) passed = frame end)
    action:gotoFrameAndPlay(0)
    action:step(0)
    return passed
end

local function stroller()
    local figure = CCBoneKit:createByDir("bonekit", "stroller")
    figure:gotoAndPlay("walk")
    return figure
end

local function strolling()
    return stroller():getAnimation():getLastAnimationState()
end

local function animationEvent()
    local figure, sent = stroller()
    figure:registerScriptHandler(function(event) sent = event end, AnimationEvent.FADE_IN)
    figure:getArmature():advanceTime(0)
    return sent
end

local runningWorld

-- Joints need bodies of one world, which goes with the scene.
local function world()
    if tolua.isnull(runningWorld) then
        runningWorld = CCPhysicsWorld:create(0, -100)
        stage.scene():addChild(runningWorld)
        runningWorld:addChild(runningWorld:createDebugNode())
        runningWorld:start()
    end
    return runningWorld
end

local function ball()
    return world():createCircleBody(1, 10)
end

local function joint(name, ...)
    local lengths = {...}
    return function() return CCPhysicsBody[name](ball(), ball(), unpack(lengths)) end
end

local function island()
    return CCTMXTiledMap:create("tilemaps/island.tmx")
end

local function islandInfo()
    return CCTMXMapInfo:formatWithTMXFile("tilemaps/island.tmx")
end

return {
    CCTMXTiledMap = island,
    CCTMXLayer = function() return island():layerNamed("ground") end,
    CCTMXObjectGroup = function() return island():objectGroupNamed("places") end,
    CCTMXMapInfo = islandInfo,
    CCTMXLayerInfo = function() return islandInfo():getLayers():objectAtIndex(0) end,
    CCTMXTilesetInfo = function() return islandInfo():getTilesets():objectAtIndex(0) end,
    CCTileMapAtlas = function()
        local map = stage.write("map.tga", "\0\0\2" .. ("\0"):rep(9) .. "\3\0\3\0\24\0" .. ("\1"):rep(27))
        return CCTileMapAtlas:create("tilemaps/tiles.png", map, 16, 16)
    end,
    -- An empty size makes no grid effect.
    CCSize = function() return CCSize(4, 3) end,
    CCRenderTexture = function() return CCRenderTexture:create(16, 16) end,
    CCControlHuePicker = pickerPart("CCControlHuePicker"),
    CCControlSaturationBrightnessPicker = pickerPart("CCControlSaturationBrightnessPicker"),
    CCArmature = walker,
    CCArmatureAnimation = function() return walker():getAnimation() end,
    CCBone = function() return walker():getBone("head") end,
    CCTween = function() return walker():getBone("thigh"):getTween() end,
    CCDisplayManager = function() return walker():getBone("head"):getDisplayManager() end,
    CCSkin = function() return walker():getBone("head"):getDisplayRenderNode() end,
    ActionTimeline = parade,
    Frame = eventFrame,
    CCBoneKit = stroller,
    Armature = function() return stroller():getArmature() end,
    Animation = function() return stroller():getAnimation() end,
    AnimationState = strolling,
    AnimationData = function() return strolling():getClip() end,
    TransformTimeline = function() return (strolling():getClip():getTimeline("hip")) end,
    Bone = function() return stroller():getArmature():getBone("head") end,
    Slot = function() return stroller():getArmature():getSlot("cap") end,
    DBObject = function(make) return make("Bone") end,
    Object = function() return boneKit.CCDBNode(CCSprite:create("images/quarters.png")) end,
    AnimationEvent = animationEvent,
    ["boneKit::Frame"] = false,
    ["std::pair<int,Bone*>"] = false,
    IDisplayBridge = false,
    TimelineState = false,
    CCDisplayData = false,
    CCMovementBoneData = false,
    ActionNode = false,
    ["rapidjson::Value"] = false,
    LuaTableView = function(make)
        local answers = {numberOfCells = 5, cellSize = CCSize(20, 20)}
        local handler = LuaEventHandler:create(function(name) return answers[name] or CCTableViewCell:new() end)
        return LuaTableView:createWithHandler(handler, CCSize(20, 50)):setScrollNode(CCNode:create())
            :setScrollBar(make("CCScale9Sprite")):setScrollTrack(make("CCScale9Sprite")):reloadData()
    end,
    CCAnimationFrame = function(make)
        local animation = CCAnimation:create()
        animation:addSpriteFrame(make("CCSpriteFrame"))
        return animation:getFrames():lastObject()
    end,
    CCComponentContainer = false,
    HSV = false,
    RGBA = false,
    CCGrooveJoint = false,
    tCCParticle = false,
    CCJoint = function(make) return make("CCPinJoint") end,
    CCPinJoint = joint("pinJoint"),
    CCPivotJoint = joint("pivotJoint"),
    CCSlideJoint = joint("slideJoint", 1, 2),
    CCDampedSpringJoint = joint("dampedSpringJoint", 1, 2, 3),
    CCPhysicsWorld = world,
    CCPhysicsBody = ball,
    CCPhysicsCollisionEvent = function()
        local contact
        world():addCollisionScriptListener(function(_, event) contact = event end, 0, 0)
        ball()
        ball()
        world():step(0.1)
        return contact
    end,
}
