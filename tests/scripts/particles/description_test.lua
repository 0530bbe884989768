local particles = require("particles")
local RED, GREEN = particles.RED, particles.GREEN

-- PNG files of one pixel, and some text, packed by Python.
local RED_GZIP = "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzMEGJOVFj3SCJVwcQypuJf84f+CDPAMrA+P/sOP6vEAJBk9XP5d1TglNAMHItklGAAAA"
local GREEN_ZLIB = "eJzrDPBz5+WS4mJgYOD19HAJAtKMIMzBBiTlRY90giVcHEMqbiUn/Dj/QZ6BhZHx/7qtoV+BEgyern4u65wSmgDZwBEt"
local NO_IMAGE = "eJzLy1fIzE1MTwUADVgDAQ=="
-- 80 bytes of PNG that claim 16,384 x 16,384 pixels, 1 GiB once decoded.
local HUGE_ZLIB = "eNrrDPBz5+WS4mJgYOD19HAJYmBwYABhRiDJ0LhZVxNIiXu6OIZUzElOkGBdnCDS0xRowOV2sIOZgYORgdHnTSdIL4Onq5/LOqeEJgBX5xEf"

-- Writes a description of one white particle of 10 points at (100, 100), with the keys laid over it.
local function describe(name, keys)
    local all = {
        maxParticles = 1, duration = -1, particleLifespan = 10, startParticleSize = 10, finishParticleSize = -1,
        blendFuncSource = 1, blendFuncDestination = 771, sourcePositionx = 100, sourcePositiony = 100,
    }
    for _, channel in ipairs({"Red", "Green", "Blue", "Alpha"}) do
        all["startColor" .. channel], all["finishColor" .. channel] = 1, 1
    end
    for key, value in pairs(keys) do all[key] = value end

    local text = '<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>'
    for key, value in pairs(all) do
        local tag = type(value) == "number" and "real" or "string"
        text = text .. ("<key>%s</key><%s>%s</%s>"):format(key, tag, value, tag)
    end
    stage.write(name, text .. "</dict></plist>")
    return name
end

local function load(name, keys)
    return CCParticleSystemQuad:create(describe(name, keys))
end

test("each key reaches its property, in the mode that reads it", function()
    local common = {
        maxParticles = "TotalParticles", angle = "Angle", angleVariance = "AngleVar", duration = "Duration",
        blendFuncSource = "BlendFunc.src", blendFuncDestination = "BlendFunc.dst",
        startParticleSize = "StartSize", startParticleSizeVariance = "StartSizeVar",
        finishParticleSize = "EndSize", finishParticleSizeVariance = "EndSizeVar",
        sourcePositionx = "PositionX", sourcePositiony = "PositionY",
        sourcePositionVariancex = "PosVar.x", sourcePositionVariancey = "PosVar.y",
        rotationStart = "StartSpin", rotationStartVariance = "StartSpinVar",
        rotationEnd = "EndSpin", rotationEndVariance = "EndSpinVar",
        particleLifespan = "Life", particleLifespanVariance = "LifeVar",
        startColorRed = "StartColor.r", startColorVarianceGreen = "StartColorVar.g",
        finishColorBlue = "EndColor.b", finishColorVarianceAlpha = "EndColorVar.a",
    }
    local gravity = {
        gravityx = "Gravity.x", gravityy = "Gravity.y", speed = "Speed", speedVariance = "SpeedVar",
        radialAcceleration = "RadialAccel", radialAccelVariance = "RadialAccelVar",
        tangentialAcceleration = "TangentialAccel", tangentialAccelVariance = "TangentialAccelVar",
    }
    local radius = {
        maxRadius = "StartRadius", maxRadiusVariance = "StartRadiusVar", minRadius = "EndRadius",
        rotatePerSecond = "RotatePerSecond", rotatePerSecondVariance = "RotatePerSecondVar",
    }
    local keys, last = {rotationIsDir = "yes", minRadiusVariance = 5}, 10
    for _, group in ipairs({common, gravity, radius}) do
        for key in pairs(group) do keys[key], last = last + 1, last + 1 end
    end

    for mode = kCCParticleModeGravity, kCCParticleModeRadius do
        keys.emitterType = mode
        local system = load("keys" .. mode .. ".plist", keys)
        for group, isRead in pairs({[common] = true, [gravity] = mode == 0, [radius] = mode == 1}) do
            for key, property in pairs(group) do
                local name, field = property:match("(%a+)%.?(%a*)")
                local value = system["get" .. name](system)
                expect.equal(field == "" and value or value[field], isRead and keys[key] or 0, key)
            end
        end
        expect.near(system:getEmissionRate(), keys.maxParticles / keys.particleLifespan)
        expect.equal({system:getEmitterMode(), system:getRotationIsDir(), system:getEndRadiusVar()}, {mode, mode == 0, 0})
        expect.equal({system:getSourcePosition(), system:getTexture()}, {{x = 0, y = 0}})
    end
end)

test("files in one folder each draw their own embedded texture", function()
    particles.show(load("fx/thrown.plist", {textureImageData = RED_GZIP, speed = 50}))
    particles.show(load("fx/circling.plist", {textureImageData = GREEN_ZLIB, emitterType = 1, maxRadius = 50, minRadius = -1}))
    stage.step(1, 1)
    expect.pixel(150, 100, RED)
    expect.pixel(50, 100, GREEN)
    expect.equal(CCParticleSystemQuad:create("fx/thrown.plist"):getTexture(), CCParticleSystemQuad:create("fx/thrown.plist"):getTexture())
end)

test("so do dictionaries", function()
    for data, color in pairs({[RED_GZIP] = RED, [GREEN_ZLIB] = GREEN}) do
        local system = CCParticleSystemQuad:create()
        assert(system:initWithDictionary(CCDictionary:createWithContentsOfFile(describe("own.plist", {textureImageData = data}))))
        particles.show(system)
        stage.step()
        expect.pixel(100, 100, color)
    end
end)

test("an embedded picture past the bound on pictures is refused before it is decoded, with one line", function()
    expect.equal(load("fx/huge.plist", {textureImageData = HUGE_ZLIB}), nil)
    expect.equal(stage.logged("fx/huge.plist's textureImageData is not decoded: its 16384 x 16384 pixels"), 1)
end)

test("a named texture is looked for beside the description, and wins over the embedded one", function()
    local picture = CCTextureCache:sharedTextureCache():addImage("images/quarters.png")
    local keys = {textureFileName = "/home/artist/quarters.png", textureImageData = NO_IMAGE}
    expect.equal(load("images/beside.plist", keys):getTexture(), picture)

    local system = CCParticleSystemQuad:create()
    local dictionary = CCDictionary:createWithContentsOfFile("images/beside.plist")
    expect.equal({system:initWithDictionary(dictionary), system:initWithDictionary(dictionary, "images/")}, {false, true})
    expect.equal(system:getTexture(), picture)

    local first = load("first.plist", {textureFileName = "absent.png", textureImageData = RED_GZIP})
    expect.equal(load("second.plist", {textureFileName = "absent.png", textureImageData = GREEN_ZLIB}):getTexture(), first:getTexture())
    expect.equal(stage.logged("absent.png"), 0)
end)

test("without a life span it fills at once", function()
    local system = load("instant.plist", {maxParticles = 20, particleLifespan = 0})
    stage.scene():addChild(particles.set(system, {Visible = false}))
    stage.step()
    expect.equal(system:getParticleCount(), 20)
end)

test("a bad description gives nothing", function()
    expect.equal(CCParticleSystemQuad:create("missing.plist"), nil)
    for i, keys in ipairs({
        {emitterType = 2},
        {maxParticles = -1},
        {textureImageData = "A="},
        {textureImageData = RED_GZIP:sub(1, 40)},
        {textureImageData = NO_IMAGE},
    }) do
        expect.equal(load("bad" .. i .. ".plist", keys), nil, "description " .. i)
    end
end)
