-- A figure of the skeletal-animation kit. It fades between walking and standing, and waves on a layer above either.

local showcase = require("showcase")

local OWN, WAVING_LAYER = -1, 1

local function countSteps(root, figure)
    local steps, counter = 0, showcase.label(root, "0 steps", 240, 64)
    figure:registerScriptHandler(function()
        steps = steps + 1
        counter:setString(steps .. (steps == 1 and " step" or " steps"))
    end, FrameEvent.BONE_FRAME_EVENT)
end

local function build(root)
    local figure = showcase.place(root, (CCBoneKit:createByDir("bonekit", "stroller")), 240, 84)
    figure:setScale(1.4)
    figure:gotoAndPlay("walk", 0)
    countSteps(root, figure)

    -- A finished animation holds its last pose until it is faded out.
    figure:registerScriptHandler(function(event)
        figure:getAnimation():getState(event:getMovementID(), WAVING_LAYER):fadeOut(0.3)
    end, AnimationEvent.COMPLETE)

    showcase.button(root, "Walk", 140, 28, function() figure:gotoAndPlay("walk") end, 84)
    showcase.button(root, "Stand", 240, 28, function() figure:gotoAndPlay("stand") end, 84)
    showcase.button(root, "Wave", 340, 28, function() figure:gotoAndPlay("wave", OWN, OWN, OWN, WAVING_LAYER) end, 84)
end

return {title = "Bone kit", build = build}
