-- A panel from a scene editor's document, which has the nodes, the timelines and the sounds. The script only connects
-- the names in it to functions.

local showcase = require("showcase")

local function each(array, visit)
    for index = 0, array:count() - 1 do
        visit(array:objectAtIndex(index), index)
    end
end

local function build(root)
    local proxy = CCBProxy:create()
    local reader = proxy:createCCBReader()
    local panel = showcase.place(root, reader:load("documents/gem", nil, CCSize(400, 230)), 40, 42)
    local timelines = reader:getAnimationManager()

    local outlets = {}
    each(reader:getOwnerOutletNames(), function(name, index)
        outlets[name:getCString()] = reader:getOwnerOutletNodes():objectAtIndex(index)
    end)

    local landings = 0
    local handlers = {
        onDrop = function() timelines:runAnimationsForSequenceNamedTweenDuration("drop", 0.2) end,
        onCheer = function() timelines:runAnimationsForSequenceNamed("cheer") end,
        onLanded = function()
            landings = landings + 1
            outlets.caption:setString("Landings: " .. landings)
        end,
    }
    each(reader:getOwnerCallbackNames(), function(name, index)
        proxy:setCallback(reader:getOwnerCallbackNodes():objectAtIndex(index), handlers[name:getCString()],
            reader:getOwnerCallbackControlEvents():objectAtIndex(index):getValue())
    end)
    each(timelines:getKeyframeCallbacks(), function(name)
        local handler = handlers[name:getCString():match(":(.*)")]
        timelines:setCallFuncForLuaCallbackNamed(CCCallFunc:create(handler), name:getCString())
    end)

    local status = showcase.label(root, "Timeline: drop", showcase.WIDTH / 2, 22, 13)
    showcase.everyFrame(panel, function() status:setString("Timeline: " .. (timelines:getRunningSequenceName() or "none")) end)
    timelines:runAnimationsForSequenceNamed("drop")
end

return {title = "Documents", build = build}
