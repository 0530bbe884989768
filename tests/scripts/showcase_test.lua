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
