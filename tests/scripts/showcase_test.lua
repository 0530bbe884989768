package.path = package.path .. ";scripts/?.lua"
local showcase = require("showcase")

for _, name in ipairs(require("screens")) do
    test("the screen " .. name .. " opens, plays and closes", function()
        CCDirector:sharedDirector():replaceScene(showcase.scene(name))
        stage.step(20, 0.1)
        assert(stage.drawCalls() > 0)
    end)
end

test("the front menu leads to a screen, and both the back button and the back key lead home", function()
    local make, shown = showcase.scene, {}
    function showcase.scene(name)
        shown[#shown + 1] = name or "front menu"
        return make(name)
    end
    for _, act in ipairs({
        showcase.open,
        function() stage.tap(72, 215) end,
        function() stage.tap(36, 304) end,
        function() stage.tap(72, 215) end,
        stage.back,
        stage.back,
    }) do
        act()
        stage.step(6, 0.5)
    end
    showcase.scene = make
    local first = require("screens")[1]
    expect.equal(shown, {"front menu", first, "front menu", first, "front menu"})
end)

test("a tap on a performer of the actions screen sends off that one alone", function()
    CCDirector:sharedDirector():replaceScene(showcase.scene("actions"))
    stage.step()
    -- The performers' squares, each with its own act and the one that a tap adds.
    local function sentOff(node, found)
        found = found or {}
        for i = 0, node:getChildrenCount() - 1 do
            local child = node:getChildren():objectAtIndex(i)
            if tolua.type(child) == "CCLayerColor" and child:getContentSize().width == 28 then
                found[#found + 1] = child:numberOfRunningActions() - 1
            end
            sentOff(child, found)
        end
        return found
    end
    -- Beside every performer, and then on Fade, which stays in its place.
    stage.tap(250, 150)
    stage.tap(362, 90)
    expect.equal(sentOff(CCDirector:sharedDirector():getRunningScene()), {0, 0, 0, 0, 1, 0})
end)
