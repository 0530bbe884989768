-- Total, emission rate, height on a stage of 320, and whether it is additive.
local PRESETS = {
    Fire = {250, 250 / 3, 60, true},
    Fireworks = {1500, 1500 / 3.5, 160, false},
    Sun = {350, 350, 160, true},
    Galaxy = {200, 50, 160, true},
    Flower = {250, 62.5, 160, true},
    Meteor = {150, 75, 160, true},
    Spiral = {500, 500 / 12, 160, false},
    Explosion = {700, 7000, 160, false},
    Smoke = {200, 50, 0, false},
    Snow = {700, 10, 330, false},
    Rain = {1000, 20, 320, false},
}

-- The brightness of the brightest pixel around the emitter, on a coarse grid.
local function brightestNear(y)
    local most = 0
    for row = math.max(y - 30, 1), math.min(y + 30, 319), 3 do
        for x = 150, 330, 2 do
            most = math.max(most, stage.pixel(x, row))
        end
        if most > 40 then break end
    end
    return most
end

for name, facts in pairs(PRESETS) do
    local class = _G["CCParticle" .. name]

    test(name .. " is set up for the window and its total", function()
        local system = class:create()
        expect.equal(tolua.type(system), "CCParticle" .. name)
        expect.near({system:getTotalParticles(), system:getEmissionRate(), system:getPositionY(), system:isBlendAdditive()}, facts)
        expect.equal(system:getTexture(), CCTextureCache:sharedTextureCache():textureForKey("__firePngData"))
        expect.equal(system:getOpacityModifyRGB(), name ~= "Sun")

        local weather = name == "Snow" or name == "Rain"
        expect.equal(system:getPosVar().x == 240, weather)
        expect.near(class:createWithTotalParticles(10):getEmissionRate(), facts[2] * (weather and 1 or 10 / facts[1]))
    end)

    test(name .. " draws, alone and batched", function()
        for _, batched in ipairs({false, true}) do
            math.randomseed(1)
            local system, parent = class:create(), stage.scene()
            if batched then
                parent = CCParticleBatchNode:createWithTexture(system:getTexture())
                stage.scene():addChild(parent)
            end
            parent:addChild(system)
            stage.step(name == "Snow" and 40 or 10, 0.1)
            assert(brightestNear(facts[3]) > 40)
            expect.equal({stage.drawCalls(), system:isActive()}, {1, name ~= "Explosion"})
            stage.scene():removeAllChildren()
        end
    end)
end
