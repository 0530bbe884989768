-- The client's side of the comparison with the peer engine in ../../love: an inherited two-number setter in a loop,
-- then the frame in which 10,000 batched sprites are moved from the script. Run it with --headless --fixed-step.

local CALLS, SPRITES, FRAMES, WARM_UP = 1000000, 10000, 300, 30

local clock = cc_timeval:new()
local function now()
    CCTime:gettimeofdayCurtain(clock, nil)
    return clock.tv_sec + clock.tv_usec * 1e-6
end

local function median(values)
    table.sort(values)
    return values[math.ceil(#values / 2)]
end

local function timeSetter()
    local sprite = CCSprite:create()
    local start = now()
    for i = 1, CALLS do sprite:setPosition(i, i) end
    return (now() - start) * 1e9 / CALLS
end

print(("setter %.2f ns"):format(timeSetter()))

local director = CCDirector:sharedDirector()
local scene = CCScene:create()
local texture = CCRenderTexture:create(8, 8):getSprite():getTexture()
local batch = CCSpriteBatchNode:createWithTexture(texture, SPRITES)
local sprites, xs, ys = {}, {}, {}
for i = 1, SPRITES do
    sprites[i] = CCSprite:createWithTexture(texture, CCRect(0, 0, 8, 8))
    xs[i], ys[i] = math.random(4, 460), math.random(4, 316)
    batch:addChild(sprites[i])
end
scene:addChild(batch)
director:runWithScene(scene)

local frames, last, shift, frame = {}, now(), 0, 0
director:getScheduler():scheduleScriptFunc(function()
    shift = (shift + 1) % 16
    for i = 1, SPRITES do sprites[i]:setPosition(xs[i] + shift, ys[i]) end
    local time = now()
    frame = frame + 1
    if frame > WARM_UP then frames[#frames + 1] = (time - last) * 1e3 end
    last = time
    if #frames == FRAMES then
        print(("frame %.3f ms"):format(median(frames)))
        os.exit(0)
    end
end, 0, false)
