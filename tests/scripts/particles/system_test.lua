local particles = require("particles")
local squares, show = particles.squares, particles.show
local RED, GREEN, BLUE, BLACK = particles.RED, particles.GREEN, particles.BLUE, particles.BLACK
local PICTURE = "images/quarters.png"

local function texture(name)
    return CCTextureCache:sharedTextureCache():addImage(name)
end

local function emitter(properties)
    local system = squares(RED, 100, properties)
    stage.scene():addChild(system)
    return system
end

test("it emits at its rate, until it is full or its time is up", function()
    local endless, brief, idle = emitter({EmissionRate = 2}), emitter({EmissionRate = 2, Duration = 1}), emitter({Duration = 0})
    stage.step(1, 0.75)
    expect.equal({endless:getParticleCount(), brief:isActive()}, {1, true})
    stage.step(1, 0.5)
    expect.equal({endless:getParticleCount(), brief:getParticleCount(), brief:isActive()}, {2, 2, false})
    stage.step(5, 1)
    expect.equal({endless:getParticleCount(), endless:isFull(), endless:addParticle()}, {4, true, false})
    expect.equal({brief:getParticleCount(), idle:getParticleCount(), idle:isActive()}, {2, 0, true})

    endless:stopSystem()
    brief:resetSystem()
    stage.step(1, 0.75)
    expect.equal({endless:getParticleCount(), brief:getParticleCount()}, {4, 1})
    stage.step(1, 10)
    expect.equal(endless:getParticleCount(), 0)
end)

test("particles move as their mode says", function()
    -- Where the particle is after two steps of a second, from an emitter at (100, 100).
    local radius = kCCParticleModeRadius
    for _, case in ipairs({
        {100, 160, {Angle = 90, Speed = 30}},
        {140, 70, {Speed = 20, Gravity = ccp(0, -10)}},
        {140, 100, {SourcePosition = ccp(10, 0), RadialAccel = 10}},
        {100, 100, {RadialAccel = 10, TangentialAccel = 10}},
        {120, 110, {Speed = 10, TangentialAccel = 10}},
        {100, 50, {EmitterMode = radius, StartRadius = 50, EndRadius = -1, RotatePerSecond = 45}},
        {140, 100, {EmitterMode = radius, Angle = 180, StartRadius = 50, EndRadius = 0}},
    }) do
        show(squares(RED, 100, case[3]))
        stage.step(2, 1)
        expect.pixel(case[1], case[2], RED)
        stage.scene():removeAllChildren()
    end
end)

test("colour, size and spin change over a life", function()
    show(squares(RED, 100, {EndColor = ccc4f(0, 0, 1, 0), StartSize = 20, EndSize = 60}))
    local picture = {Texture = texture(PICTURE), StartSize = 40}
    local WHITE = {255, 255, 255}
    show(squares(WHITE, 200, picture))
    show(particles.set(squares(WHITE, 300, picture), {EndSpin = 180}))
    show(particles.set(squares(WHITE, 400, picture), {RotationIsDir = true, Angle = 90, Speed = 10}))
    stage.step(1, 5)
    expect.pixel(118, 118, {63, 0, 63})
    expect.pixel(122, 100, BLACK)
    -- The picture's red quarter is its top left one, and spin is clockwise.
    expect.pixel(190, 110, RED)
    expect.pixel(210, 110, GREEN)
    expect.pixel(310, 110, RED)
    expect.pixel(310, 90, GREEN)
    expect.pixel(390, 140, RED)
end)

test("a birth takes its numbers from the scripts' generator, in a fixed order", function()
    math.randomseed(7)
    local draws = {}
    for i = 1, 21 do draws[i] = math.random() end

    for _, case in ipairs({{18, {}}, {19, {EndSize = 4}}, {18, {EmitterMode = kCCParticleModeRadius, EndRadius = -1}}}) do
        local system = squares(RED, 100, case[2])
        math.randomseed(7)
        system:addParticle()
        expect.equal(math.random(), draws[case[1] + 1])
    end

    local system = squares(RED, 100, {PosVar = ccp(90, 90)})
    math.randomseed(7)
    show(system)
    stage.step()
    expect.pixel(10 + 180 * draws[2], 10 + 180 * draws[3], RED)
end)

test("the position type decides what the living follow", function()
    for type, x in pairs({[kCCPositionTypeFree] = 100, [kCCPositionTypeRelative] = 150, [kCCPositionTypeGrouped] = 170}) do
        local parent = CCNode:create()
        stage.scene():addChild(parent)
        local system = show(squares(RED, 100, {PositionType = type}), parent)
        parent:setPositionX(50)
        system:setPositionX(120)
        stage.step()
        expect.pixel(x, 100, RED)
        parent:removeSelf()
    end
end)

test("a hidden system emits, but nothing in it ages", function()
    local system = emitter({EmissionRate = 1, Life = 1, Speed = 100, Visible = false})
    stage.step(10, 1)
    assert(system:isFull())
    system:setVisible(true)
    stage.step(1, 0.5)
    expect.pixel(150, 100, RED)
end)

test("it removes itself when a death leaves no particle, if it has a parent", function()
    local unused, orphan = emitter({AutoRemoveOnFinish = true}), squares(RED, 100, {AutoRemoveOnFinish = true, Life = 0})
    local finished = show(squares(RED, 100, {AutoRemoveOnFinish = true, Life = 1}))
    orphan:addParticle()
    orphan:updateWithNoTime()
    stage.step(1, 0.5)
    assert(finished:getParent())
    stage.step(2, 0.5)
    expect.equal({tolua.isnull(finished), unused:isRunning(), orphan:getParticleCount()}, {true, true, 0})
end)

test("blending suits the texture's alpha", function()
    local function state(system)
        return {system:getBlendFunc().src, system:getBlendFunc().dst, system:getOpacityModifyRGB()}
    end
    local system = CCParticleSystemQuad:create()
    system:setTexture(texture(PICTURE))
    expect.equal(state(system), {1, 771, true})
    system:setBlendFunc(particles.blend(770, 1))
    expect.equal({state(system), system:isBlendAdditive()}, {{770, 1, false}, true})
    system:setBlendAdditive(false)
    expect.equal(state(system), {1, 771, false})
    system:setTexture(CCRenderTexture:create(4, 4):getSprite():getTexture())
    expect.equal(state(system), {770, 771, false})
    system:setBlendAdditive(false)
    expect.equal(state(system), {770, 771, false})
end)

test("the texture's rectangle outlasts a change of the total, and missing textures", function()
    local system = emitter({StartColor = ccc4f(1, 1, 1, 1), EndColor = ccc4f(1, 1, 1, 1)})
    system:setTextureWithRect(texture(PICTURE), CCRect(0, 8, 8, 8))
    system:setDisplayFrame(CCSpriteFrame:create(PICTURE, CCRect(8, 0, 8, 8)))
    system:setTexture(nil)
    system:setDisplayFrame(nil)
    system:setTotalParticles(5)
    for i = 1, 5 do
        system:setSourcePosition(ccp(10 * i, 0))
        system:addParticle()
    end
    stage.step()
    expect.pixel(150, 100, BLUE)
    expect.equal(stage.drawCalls(), 1)
    expect.error("'const CCRect' expected", system.setTextureWithRect, system, nil, ccp(0, 0))
end)

test("the count never exceeds the total, nor the total what one call draws", function()
    for _, shrink in ipairs({"setTotalParticles", "initWithTotalParticles"}) do
        local system = emitter()
        while system:addParticle() do end
        system[shrink](system, 2)
        expect.equal({system:getParticleCount(), system:addParticle()}, {2, false})
        stage.step()
        expect.equal(system:getParticleCount(), 0)
    end
    for asked, total in pairs({[-5] = 0, [12.7] = 12, [2 ^ 32] = 16384}) do
        expect.equal(CCParticleSystemQuad:createWithTotalParticles(asked):getTotalParticles(), total)
    end
end)

test("without a texture it runs and draws nothing", function()
    local system = show(particles.set(CCParticleSystemQuad:create(), {Life = 1, StartSize = 10}))
    stage.step()
    expect.equal({system:getTotalParticles(), system:getParticleCount(), stage.drawCalls()}, {150, 1, 0})
end)
