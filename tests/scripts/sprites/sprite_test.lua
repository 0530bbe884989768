local PICTURE = "images/quarters.png"
-- The picture's quarters on black. The fourth is half transparent.
local RED, GREEN, BLUE, TAN, BLACK = {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {100, 50, 25}, {0, 0, 0}

local function texture()
    return CCTextureCache:sharedTextureCache():addImage(PICTURE)
end

local function show(sprite)
    sprite:setPosition(100, 100)
    stage.scene():addChild(sprite)
    stage.step()
    return sprite
end

-- Top left, top right, bottom left and bottom right of the point.
local function around(x, y)
    return {{stage.pixel(x - 4, y + 4)}, {stage.pixel(x + 4, y + 4)}, {stage.pixel(x - 4, y - 4)}, {stage.pixel(x + 4, y - 4)}}
end

test("a frame draws upright, turned back and flipped", function()
    local cases = {
        {rotated = false, flipX = false, flipY = false, RED, GREEN, BLUE, TAN},
        {rotated = false, flipX = true, flipY = false, GREEN, RED, TAN, BLUE},
        {rotated = false, flipX = false, flipY = true, BLUE, TAN, RED, GREEN},
        {rotated = true, flipX = false, flipY = false, GREEN, TAN, RED, BLUE},
        {rotated = true, flipX = true, flipY = false, TAN, GREEN, BLUE, RED},
        {rotated = true, flipX = false, flipY = true, RED, BLUE, GREEN, TAN},
    }
    for i, case in ipairs(cases) do
        local frame = CCSpriteFrame:create(PICTURE, CCRect(0, 0, 16, 16), case.rotated, CCPoint(0, 0), CCSize(16, 16))
        local sprite = CCSprite:createWithSpriteFrame(frame)
        sprite:setFlipX(case.flipX)
        sprite:setFlipY(case.flipY)
        show(sprite)
        expect.near(around(100, 100), {unpack(case)}, 2, "case " .. i)
        sprite:removeSelf()
    end
end)

test("a rotated frame's width runs down the texture", function()
    local sprite = CCSprite:create(PICTURE)
    sprite:setTextureRect(CCRect(0, 0, 16, 8), true, CCSize(16, 8))
    show(sprite)
    expect.pixel(96, 100, RED)
    expect.pixel(104, 100, BLUE)
    expect.pixel(96, 106, BLACK)
end)

test("a trimmed frame keeps its place in the untrimmed box", function()
    local frame = CCSpriteFrame:createWithTexture(texture(), CCRect(0, 0, 8, 8), false, CCPoint(10, -4), CCSize(40, 20))
    local sprite = CCSprite:createWithSpriteFrame(frame)
    expect.equal(sprite:getContentSize(), {width = 40, height = 20})
    expect.equal(sprite:getOffsetPosition(), {x = 26, y = 2})
    assert(sprite:isFrameDisplayed(frame) and sprite:isFrameDisplayed(sprite:getDisplayFrame()))
    frame:setOffset(CCPoint(0, 0))
    assert(not sprite:isFrameDisplayed(frame) and not sprite:isFrameDisplayed(nil))

    sprite:setFlipX(true)
    show(sprite)
    expect.pixel(90, 96, RED)
    expect.pixel(110, 96, BLACK)
end)

test("rectangles are in points at any content scale", function()
    CCDirector:sharedDirector():setContentScaleFactor(2)
    local sprite = show(CCSprite:create(PICTURE, CCRect(4, 0, 4, 4)))
    local whole, frame = CCSprite:create(PICTURE), sprite:displayFrame()
    CCDirector:sharedDirector():setContentScaleFactor(1)
    expect.pixel(100, 100, GREEN)
    expect.equal(whole:getContentSize(), {width = 8, height = 8})
    expect.equal(frame:getRectInPixels(), {origin = {x = 8, y = 0}, size = {width = 8, height = 8}})
end)

test("an empty sprite is white, and takes the whole of its first texture", function()
    local plain = CCSprite:create()
    expect.equal(plain:getContentSize(), {width = 0, height = 0})
    plain:setTextureRect(CCRect(0, 0, 30, 30))
    show(plain)
    expect.pixel(112, 112, {255, 255, 255})

    local sprite = CCSprite:create()
    sprite:setTexture(texture())
    expect.equal(sprite:getContentSize(), {width = 16, height = 16})
    sprite:setTexture(nil)
    expect.equal(sprite:getTexture(), plain:getTexture())
    expect.equal(sprite:getContentSize(), {width = 16, height = 16})
end)

test("colour and opacity tint it, also from a parent", function()
    local sprite = CCSprite:create(PICTURE)
    sprite:setColor(ccc3(200, 100, 50))
    sprite:setOpacity(128)
    show(sprite)
    expect.near(around(100, 100), {{100, 0, 0}, {0, 50, 0}, {0, 0, 25}, {39, 10, 2}}, 2)

    stage.scene():setCascadeOpacityEnabled(true)
    stage.scene():setOpacity(128)
    stage.step()
    expect.pixel(96, 104, {50, 0, 0})
end)

test("a grey sprite shows the luminance", function()
    show(CCGraySprite:create(PICTURE))
    expect.near(around(100, 100), {{76, 76, 76}, {150, 150, 150}, {29, 29, 29}, {62, 62, 62}}, 2)
    expect.equal(tolua.type(CCGraySprite:createWithTexture(texture(), CCRect(0, 0, 4, 4))), "CCGraySprite")
end)

test("what cannot be had gives nil", function()
    for _, class in ipairs({CCSprite, CCGraySprite}) do
        expect.equal({class:create("missing.png")}, {})
        expect.equal({class:create("missing.png", CCRect(0, 0, 1, 1))}, {})
        expect.equal({class:createWithTexture(nil)}, {})
        expect.equal({class:createWithSpriteFrame(nil)}, {})
        expect.equal({class:createWithSpriteFrameName("missing")}, {})
        expect.error("error in function 'create'.", class.create, class, {})
    end
end)

test("it shows a frame of a cached animation, and ignores one that is not there", function()
    CCSpriteFrameCache:sharedSpriteFrameCache():addSpriteFrame(CCSpriteFrame:create(PICTURE, CCRect(0, 0, 8, 8)), "red")
    local animation = CCAnimation:createWithSpriteFrames(nil, 0.1)
    animation:addSpriteFrameWithFileName(PICTURE)
    animation:addSpriteFrameWithTexture(texture(), CCRect(0, 8, 8, 8))
    CCAnimationCache:sharedAnimationCache():addAnimation(animation, "blink")

    local sprite = show(CCSprite:createWithSpriteFrameName("red"))
    for _, miss in ipairs({{"blink", 2}, {"blink", -1}, {"other", 0}}) do
        sprite:setDisplayFrameWithAnimationName(unpack(miss))
    end
    sprite:setDisplayFrame(nil)
    stage.step()
    expect.pixel(100, 100, RED)
    sprite:setDisplayFrameWithAnimationName("blink", 1)
    stage.step()
    expect.pixel(100, 100, BLUE)
end)

test("an animation checks its members, and its copy is the script's", function()
    local frames = CCArray:createWithObject(CCSpriteFrame:create(PICTURE, CCRect(0, 0, 8, 8)))
    assert(not pcall(CCAnimation.create, CCAnimation, frames, 0.1))
    local animation = CCAnimation:create(CCAnimation:createWithSpriteFrames(frames):getFrames(), 0.25)
    expect.equal({animation:getLoops(), animation:getDuration()}, {1, 0.25})

    local copy = animation:copy()
    stage.step()
    expect.equal(copy:getFrames():objectAtIndex(0):getDelayUnits(), 1)
    copy:release()
    assert(tolua.isnull(copy))
end)

test("an atlas node premultiplies its colour, and does nothing before it is initialised", function()
    local node = CCAtlasNode:new()
    node:setTexture(texture())
    show(node)
    expect.equal({node:getTexture(), node:getTextureAtlas()}, {})
    assert(not node:initWithTexture(nil, 8, 8, 4) and not node:initWithTileFile(PICTURE, 0, 8, 4))

    assert(node:initWithTileFile(PICTURE, 8, 8, 4) and node:isOpacityModifyRGB())
    node:setOpacity(128)
    node:setColor(ccc3(255, 255, 100))
    expect.equal(node:getColor(), {r = 255, g = 255, b = 100})
    expect.equal(node:getDisplayedColor(), {r = 128, g = 128, b = 50})
    node:setOpacityModifyRGB(false)
    expect.equal(node:getDisplayedColor(), {r = 255, g = 255, b = 100})
    stage.step()
    node:delete()
end)
