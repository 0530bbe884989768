-- The presets, one at a time, between two effects from description files. Two lamps above share one batch.

local showcase = require("showcase")

local PRESETS = {"Galaxy", "Fire", "Fireworks", "Sun", "Flower", "Meteor", "Spiral", "Explosion", "Smoke", "Snow", "Rain"}
-- Where those start that do not belong in the middle.
local HEIGHTS = {Fire = 70, Fireworks = 70, Smoke = 50, Snow = 290, Rain = 290}

local function place(root, node, x, y)
    node:setPosition(x, y)
    root:addChild(node)
    return node
end

local function addDescribed(root, name, caption, x, y)
    place(root, CCParticleSystemQuad:create("particles/" .. name .. ".plist"), x, y)
    place(root, CCLabelTTF:create(caption, "Helvetica", 13), x, 70)
end

local function build(root)
    local pad = place(root, CCNode:create(), 0, 0)
    pad:setContentSize(showcase.WIDTH, showcase.HEIGHT - showcase.TITLE_HEIGHT)
    addDescribed(root, "fountain", "gravity mode", 64, 115)
    addDescribed(root, "vortex", "radius mode", showcase.WIDTH - 64, 150)
    local caption = place(root, CCLabelTTF:create("", "Helvetica", 13), showcase.WIDTH / 2, 15)

    local lamps
    for _, x in ipairs({24, showcase.WIDTH - 24}) do
        local lamp = CCParticleSun:createWithTotalParticles(60)
        lamp:setStartSize(16)
        lamp:setPositionType(kCCPositionTypeRelative)
        lamps = lamps or place(root, CCParticleBatchNode:createWithTexture(lamp:getTexture()), 0, 0)
        place(lamps, lamp, x, showcase.HEIGHT - showcase.TITLE_HEIGHT - 24)
    end

    local index, effect = 0, nil
    local function showNext()
        index = index % #PRESETS + 1
        local name = PRESETS[index]
        pad:removeAllChildren()
        effect = place(pad, _G["CCParticle" .. name]:create(), showcase.WIDTH / 2, HEIGHTS[name] or 155)
        -- Free particles measure the move in the world, which is too far under a scaled root.
        effect:setPositionType(kCCPositionTypeRelative)
        caption:setString(name .. ": drag to move it, tap for the next")
    end
    showNext()

    local dragged
    pad:addNodeEventListener(showcase.TOUCH_EVENT, function(touch)
        if touch.name == "moved" then
            effect:setPosition(pad:convertToNodeSpace(ccp(touch.x, touch.y)))
        elseif touch.name == "ended" and not dragged then
            showNext()
        end
        dragged = touch.name == "moved"
        return true
    end)
    pad:setTouchEnabled(true)
end

return {title = "Particles", build = build}
