local actions = require("actions")

-- A frame is told by its width.
local function frame(width)
    return CCSpriteFrame:createWithTexture(CCSprite:create():getTexture(), CCRect(0, 0, width, 1))
end

local function sprite()
    local node = CCSprite:createWithSpriteFrame(frame(9))
    stage.scene():addChild(node)
    return node
end

local function threeFrames()
    return CCAnimation:createWithSpriteFrames(actions.array({frame(1), frame(2), frame(3)}), 0.25)
end

-- Two loops of a second each: frame 1 for half of it, then frames 2 and 3 for a quarter.
local function animate(restore)
    local frames = threeFrames():getFrames()
    frames:objectAtIndex(0):setDelayUnits(2)
    local animation = CCAnimation:create(frames, 0.25, 2)
    animation:setRestoreOriginalFrame(restore)
    return CCAnimate:create(animation)
end

local function framesShown(action, dt)
    local node, seen = sprite(), {}
    node:runAction(action)
    while node:numberOfRunningActions() > 0 do
        stage.step(1, dt or 0.25)
        seen[#seen + 1] = node:getTextureRect().size.width
    end
    return seen
end

test("an animation shows each frame for its share of every loop", function()
    expect.equal(framesShown(animate(false)), {1, 1, 2, 3, 1, 1, 2, 3, 3})
    expect.equal(framesShown(actions.copy(animate(true))), {1, 1, 2, 3, 1, 1, 2, 3, 9})
    expect.equal(framesShown(animate(true):reverse()), {3, 2, 1, 1, 3, 2, 1, 1, 9})
    expect.equal(framesShown(animate(false), 0.75), {1, 3, 2, 3})
    expect.equal(framesShown(CCAnimate:create(CCAnimation:create())), {9, 9})
end)

test("an animation survives a script that spoils its frames", function()
    local animation = threeFrames()
    local action = CCAnimate:create(animation)
    animation:getFrames():removeLastObject()
    animation:getFrames():replaceObjectAtIndex(1, CCNode:create())
    expect.equal(framesShown(action), {1, 1, 1, 1})
end)

test("flips flip a sprite, and their reverses flip it back", function()
    local node, flipX, flipY = sprite(), CCFlipX:create(true), CCFlipY:create(true)
    local function after(action)
        actions.at(1, action, node)
        return {node:isFlipX(), node:isFlipY()}
    end
    expect.equal(after(flipX), {true, false})
    expect.equal(after(flipY), {true, true})
    expect.equal(after(flipX:reverse()), {false, true})
    expect.equal(after(flipY:reverse()), {false, false})
end)

test("on another kind of node they run their course and do nothing", function()
    local node = actions.node()
    node:runAction(actions.sequence(CCFlipX:create(true), animate(true), CCFlipY:create(true)))
    expect.equal(actions.finish(node), 9)
end)
