package.path = package.path .. ";scripts/?.lua"
local showcase = require("showcase")

for _, name in ipairs(require("screens")) do
    test("the screen " .. name .. " opens, plays and closes", function()
        CCDirector:sharedDirector():replaceScene(showcase.scene(name))
        stage.step(20, 0.1)
        assert(stage.drawCalls() > 0)
    end)
end
