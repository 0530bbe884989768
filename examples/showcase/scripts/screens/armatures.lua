-- A jointed figure that walks and bows, a crowd of it in one draw call, and one that a node file's timeline leads about.

local showcase = require("showcase")

local MOVEMENT_COMPLETE = 1
local CROWD = 5

local function walker(parent, x, y, scale)
    local armature = showcase.place(parent, CCArmature:create("walker"), x, y)
    armature:setScale(scale)
    armature:getAnimation():play("walk")
    return armature
end

local function addSoloist(root)
    local animation = walker(root, 120, 84, 1.4):getAnimation()
    local steps, counter = 0, showcase.label(root, "0 steps", 120, 64)
    animation:setFrameEventCallFunc(function()
        steps = steps + 1
        counter:setString(steps .. (steps == 1 and " step" or " steps"))
    end)
    animation:setMovementEventCallFunc(function(_, event)
        if event == MOVEMENT_COMPLETE then animation:play("walk") end
    end)

    showcase.button(root, "Bow", 72, 28, function() animation:play("bow") end, 84)
    showcase.button(root, "Change pace", 168, 28, function()
        animation:setSpeedScale(animation:getSpeedScale() == 1 and 2.2 or 1)
    end, 84)
end

local function addCrowd(root)
    local batch = showcase.place(root, CCBatchNode:create())
    for i = 1, CROWD do
        walker(batch, 230 + 42 * i, 190, 0.6):getAnimation():gotoAndPlay(11 * i)
    end
    showcase.label(root, "batched: one draw call", 356, 174)
end

local function addParade(root)
    local reader = NodeReader:getInstance()
    reader:setRecordJsonPath(true)
    local parade = showcase.place(root, reader:createNode("armatures/parade.json"), 271, 80)
    local action = ActionTimelineCache:getInstance():createAction("armatures/parade.json")
    parade:runAction(action)
    action:gotoFrameAndPlay(0)
    showcase.label(root, "led by a node file's timeline", 356, 64)
end

local function build(root)
    CCArmatureDataManager:sharedArmatureDataManager():addArmatureFileInfo("armatures/walker.json")
    addSoloist(root)
    addCrowd(root)
    addParade(root)
end

return {title = "Armatures", build = build}
