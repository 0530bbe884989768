local particles = {RED = {255, 0, 0}, GREEN = {0, 255, 0}, BLUE = {0, 0, 255}, BLACK = {0, 0, 0}}

function particles.white()
    return CCSprite:create():getTexture()
end

-- Calls the setters that the table names: {Life = 2} is setLife(2).
function particles.set(system, properties)
    for name, value in pairs(properties) do
        system["set" .. name](system, value)
    end
    return system
end

-- A system at (x, 100) that emits only on request: plain squares of 4 points, which stand still for 10 seconds.
function particles.squares(color, x, properties)
    local system = CCParticleSystemQuad:createWithTotalParticles(4)
    local tint = ccc4f(color[1] / 255, color[2] / 255, color[3] / 255, 1)
    system:setPosition(x, 100)
    particles.set(system, {
        Texture = particles.white(), StartColor = tint, EndColor = tint, StartSize = 4, Life = 10,
        EndSize = kCCParticleStartSizeEqualToEndSize, Duration = kCCParticleDurationInfinity,
    })
    return particles.set(system, properties or {})
end

-- Adds the system to the parent, or the scene, with one particle alive.
function particles.show(system, parent, z)
    (parent or stage.scene()):addChild(system, z or 0)
    system:addParticle()
    return system
end

function particles.blend(src, dst)
    local blend = ccBlendFunc()
    blend.src, blend.dst = src, dst
    return blend
end

return particles
