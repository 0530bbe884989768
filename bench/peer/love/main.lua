-- The peer's side of the comparison: the loop and the frame of ../bundle/scripts/main.lua, in its own terms.
-- A particle system's position is its two-number setter, and a sprite batch holds the 10,000 sprites.

local CALLS, SPRITES, FRAMES, WARM_UP = 1000000, 10000, 300, 30

local function median(values)
    table.sort(values)
    return values[math.ceil(#values / 2)]
end

local function timeSetter()
    local particles = love.graphics.newParticleSystem(love.graphics.newImage(love.image.newImageData(8, 8)), 1)
    local start = love.timer.getTime()
    for i = 1, CALLS do particles:setPosition(i, i) end
    return (love.timer.getTime() - start) * 1e9 / CALLS
end

function love.run()
    print(("setter %.2f ns"):format(timeSetter()))

    local image = love.graphics.newImage(love.image.newImageData(8, 8))
    local batch = love.graphics.newSpriteBatch(image, SPRITES, "dynamic")
    local ids, xs, ys = {}, {}, {}
    for i = 1, SPRITES do
        xs[i], ys[i] = math.random(4, 460), math.random(4, 316)
        ids[i] = batch:add(xs[i], ys[i])
    end

    local frames, last, shift = {}, love.timer.getTime(), 0
    for frame = 1, WARM_UP + FRAMES do
        love.event.pump()
        shift = (shift + 1) % 16
        for i = 1, SPRITES do batch:set(ids[i], xs[i] + shift, ys[i]) end
        love.graphics.clear()
        love.graphics.draw(batch)
        love.graphics.present()
        local now = love.timer.getTime()
        if frame > WARM_UP then frames[#frames + 1] = (now - last) * 1e3 end
        last = now
    end
    print(("frame %.3f ms"):format(median(frames)))
    return function() return 0 end
end
