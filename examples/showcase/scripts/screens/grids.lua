-- A poster under one grid effect after another.

local showcase = require("showcase")

local TIME = 3
local MESH, TILES = CCSize(30, 20), CCSize(15, 10)

local function thereAndBack(effect)
    return showcase.sequence(effect, effect:reverse())
end

-- A grid measures in the window's points, of which a point of the screen has `zoom`.
local function effectsFor(centre, zoom)
    return {
        {"Waves", function() return CCWaves:create(TIME, MESH, 2, 12 * zoom, true, true) end},
        {"Ripple", function() return CCRipple3D:create(TIME, CCSize(64, 64), centre, 300 * zoom, 3, 80 * zoom) end},
        {"Waves in depth", function() return CCWaves3D:create(TIME, MESH, 2, 20 * zoom) end},
        {"Liquid", function() return CCLiquid:create(TIME, MESH, 2, 10 * zoom) end},
        {"Twirl", function() return CCTwirl:create(TIME, MESH, centre, 1, 0.8) end},
        {"Lens", function() return CCLens3D:create(TIME, MESH, centre, 130 * zoom) end},
        {"Flip", function() return thereAndBack(CCFlipX3D:create(TIME / 2)) end},
        {"Page turn", function() return thereAndBack(CCPageTurn3D:create(TIME / 2, MESH)) end},
        {"Shaky tiles", function() return CCShakyTiles3D:create(TIME, TILES, 2 * zoom, false) end},
        {"Jumping tiles", function() return CCJumpTiles3D:create(TIME, TILES, 2, 20 * zoom) end},
        {"Shuffled tiles", function() return thereAndBack(CCShuffleTiles:create(TIME / 2, TILES, 1)) end},
        {"Fading tiles", function() return thereAndBack(CCFadeOutTRTiles:create(TIME / 2, TILES)) end},
        {"Split rows", function() return thereAndBack(CCSplitRows:create(TIME / 2, 10)) end},
    }
end

local function paintPoster(root)
    local colors = {ccc4(214, 72, 88, 255), ccc4(124, 44, 68, 255)}
    for column = 0, 11 do
        for row = 0, 5 do
            showcase.place(root, CCLayerColor:create(colors[(column + row) % 2 + 1], 32, 32), 48 + 32 * column, 68 + 32 * row)
        end
    end
    showcase.label(root, "Curtaincall", showcase.WIDTH / 2, 164, 56):setColor(showcase.GOLD)
end

local function build(root)
    paintPoster(root)
    local effects = effectsFor(root:getPositionInCCPoint(), root:getScale())

    -- Beside the root rather than in it, to stay out of the effect.
    local controls = showcase.addCanvas(root:getParent())
    local caption = showcase.label(controls, "", showcase.WIDTH / 2, 26, 16)
    local shown = 1
    local function advance(by)
        shown = (shown + by - 1) % #effects + 1
        local name, make = unpack(effects[shown])
        caption:setString(name)
        root:stopAllActions()
        root:runAction(CCRepeatForever:create(make()))
    end
    showcase.button(controls, "‹ Previous", 96, 26, function() advance(-1) end)
    showcase.button(controls, "Next ›", 384, 26, function() advance(1) end)
    advance(0)
end

return {title = "Grid effects", build = build}
