-- One frame of a sprite sheet shown in several ways, above a rain of coins that takes a single draw call.

local showcase = require("showcase")

local COIN_COUNT = 120
local COIN_FRAMES = 6
local RAIN_HEIGHT = 170

local function gem(change)
    local sprite = CCSprite:createWithSpriteFrameName("gem")
    change(sprite)
    return sprite
end

local function addSamples(root)
    local samples = {
        {"plain", CCSprite:createWithSpriteFrameName("gem")},
        {"flipped", gem(function(sprite) sprite:setFlipY(true) end)},
        {"turned", gem(function(sprite) sprite:setRotation(45) end)},
        {"tinted", gem(function(sprite) sprite:setColor(ccc3(120, 255, 120)) end)},
        {"faded", gem(function(sprite) sprite:setOpacity(90) end)},
        {"grey", CCGraySprite:createWithSpriteFrameName("gem")},
    }
    for i, sample in ipairs(samples) do
        local x = showcase.WIDTH * (i - 0.5) / #samples
        showcase.place(root, sample[2], x, 252)
        showcase.label(root, sample[1], x, 215)
    end
end

local function addRain(root, frames)
    local batch = CCSpriteBatchNode:create("sprites/treasure.png", COIN_COUNT)
    root:addChild(batch)

    local coins = {}
    for i = 1, COIN_COUNT do
        local depth = 0.25 + 0.5 * i / COIN_COUNT
        local sprite = CCSprite:createWithSpriteFrameName("coin1")
        sprite:setScale(depth)
        sprite:setPositionX(math.random(20, showcase.WIDTH - 20))
        batch:addChild(sprite)
        coins[i] = {sprite = sprite, speed = depth / 2, fallen = math.random()}
    end

    showcase.everyFrame(batch, function(dt)
        for _, coin in ipairs(coins) do
            coin.fallen = (coin.fallen + coin.speed * dt) % 1
            coin.sprite:setPositionY(15 + RAIN_HEIGHT * (1 - coin.fallen))
            coin.sprite:setOpacity(255 * math.min(1, 3 * math.sin(coin.fallen * math.pi)))
            coin.sprite:setDisplayFrame(frames:spriteFrameByName("coin" .. math.floor(coin.fallen * 30) % COIN_FRAMES + 1))
        end
    end)
end

local function build(root)
    local frames = CCSpriteFrameCache:sharedSpriteFrameCache()
    frames:addSpriteFramesWithFile("sprites/treasure.plist")
    addSamples(root)
    addRain(root, frames)
end

return {title = "Sprites", build = build}
