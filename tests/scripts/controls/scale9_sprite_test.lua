local PICTURE = "images/quarters.png"
-- The picture's quarters on black. The fourth is half transparent.
local RED, GREEN, BLUE, TAN = {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {100, 50, 25}

-- Its top left corner goes to (20, 300).
local function show(sprite, width, height)
    stage.scene():removeAllChildren()
    sprite:setContentSize(CCSize(width, height))
    sprite:setAnchorPoint(0, 1)
    sprite:setPosition(20, 300)
    stage.scene():addChild(sprite)
    stage.step()
    return sprite
end

-- The four pixels that meet at a point: top left, top right, bottom left and bottom right.
local function around(x, y)
    return {{stage.pixel(x - 1, y)}, {stage.pixel(x, y)}, {stage.pixel(x - 1, y - 1)}, {stage.pixel(x, y - 1)}}
end

local function slice(sprite, tag)
    return sprite:getChildren():objectAtIndex(0):getChildByTag(tag)
end

test("each corner keeps its pixels at any size", function()
    for _, size in ipairs({{16, 16}, {57, 31}, {440, 280}}) do
        local width, height = unpack(size)
        -- These insets put the point where the quarters meet into one corner after the other.
        local cases = {
            {CCRect(10, 10, 2, 2), 8, 8},
            {CCRect(4, 10, 2, 2), width - 8, 8},
            {CCRect(10, 4, 2, 2), 8, height - 8},
            {CCRect(4, 4, 2, 2), width - 8, height - 8},
        }
        for i, case in ipairs(cases) do
            show(CCScale9Sprite:createWithInsets(case[1], PICTURE), width, height)
            expect.near(around(20 + case[2], 300 - case[3]), {RED, GREEN, BLUE, TAN}, 2, "corner " .. i)
            expect.equal(stage.drawCalls(), 1)
        end
    end
end)

test("without insets the region is cut into thirds, which stretch to fill the size", function()
    local sprite = show(CCScale9Sprite:create(PICTURE, CCRect(1, 2, 12, 9)), 100, 40)
    expect.equal(sprite:getOriginalSize(), {width = 12, height = 9})
    local boxes = {
        [0] = {4, 3, 92, 34}, {4, 37, 92, 3}, {0, 3, 4, 34}, {96, 3, 4, 34}, {4, 0, 92, 3},
        {96, 37, 4, 3}, {0, 37, 4, 3}, {96, 0, 4, 3}, {0, 0, 4, 3},
    }
    for tag, expected in pairs(boxes) do
        local box = slice(sprite, tag):getBoundingBox()
        expect.near({box.origin.x, box.origin.y, box.size.width, box.size.height}, expected, 1e-3, "slice " .. tag)
    end
    expect.equal(slice(sprite, 7):getTextureRect().origin, {x = 9, y = 8})
end)

test("a rotated frame is sliced upright, by the inset numbers and in a copy", function()
    -- Upright, the quarters meet 6 from the left and 4 from the top.
    local frame = CCSpriteFrame:create(PICTURE, CCRect(0, 2, 14, 12), true, ccp(0, 0), CCSize(14, 12))
    local sprite = CCScale9Sprite:createWithSpriteFrame(frame)
    sprite:setInsetLeft(8)
    sprite:setInsetTop(6)
    sprite:setInsetRight(2)
    sprite:setInsetBottom(3)
    expect.equal(sprite:getCapInsets(), {origin = {x = 8, y = 6}, size = {width = 4, height = 3}})

    local copy = sprite:resizableSpriteWithCapInsets(CCRect(7, 5, 3, 3))
    copy:retain()
    for _, each in ipairs({sprite, copy}) do
        show(each, 200, 100)
        expect.near(around(26, 296), {GREEN, TAN, RED, BLUE}, 2)
    end
    copy:release()
end)

test("new slices keep colour and opacity; new insets keep the size, and a new frame does not", function()
    local sprite = CCScale9Sprite:create()
    sprite:setColor(ccc3(128, 255, 255))
    sprite:setOpacity(128)
    sprite:setInsetLeft(3)
    sprite:setSpriteFrame(CCSpriteFrame:create(PICTURE, CCRect(0, 0, 6, 6)))
    expect.equal({sprite:getInsetLeft(), sprite:getContentSize().width}, {0, 6})
    show(sprite, 100, 100)
    expect.pixel(70, 250, {64, 0, 0})

    sprite:setCapInsets(CCRect(1, 1, 4, 4))
    stage.step()
    expect.equal(sprite:getContentSize(), {width = 100, height = 100})
    expect.pixel(110, 210, {64, 0, 0})
end)

test("an image that cannot be read gives a sprite without a picture, of the region's size", function()
    local insets = CCRect(10, 5, 10, 10)
    local function frame() return CCSpriteFrame:create("missing.png", CCRect(0, 0, 30, 20)) end
    -- Each is made when its case comes, since a frame empties the autorelease pool.
    local cases = {
        {function() return CCScale9Sprite:create("missing.png") end, 0, 0},
        {function() return CCScale9Sprite:create("missing.png", CCRect(2, 3, 30, 20)) end, 30, 20},
        {function() return CCScale9Sprite:create("missing.png", CCRect(2, 3, 30, 20), insets) end, 30, 20},
        {function() return CCScale9Sprite:createWithInsets(insets, "missing.png") end, 0, 0},
        {function() return CCScale9Sprite:createWithSpriteFrame(frame()) end, 30, 20},
        {function() return CCScale9Sprite:createWithSpriteFrame(frame(), insets) end, 30, 20},
    }
    for i, case in ipairs(cases) do
        local sprite = case[1]()
        local size, label = {width = case[2], height = case[3]}, "sprite " .. i
        expect.equal(tolua.type(sprite), "CCScale9Sprite", label)
        expect.equal({sprite:getContentSize(), sprite:getOriginalSize(), sprite:getPreferredSize()}, {size, size, size},
            label)
        expect.equal(sprite:getAnchorPoint(), {x = 0.5, y = 0.5}, label)

        sprite:setColor(ccc3(128, 255, 255))
        sprite:setOpacity(128)
        sprite:setCapInsets(CCRect(1, 1, 1, 1))
        sprite:setInsetLeft(3)
        sprite:setPreferredSize(CCSize(50, 40))
        sprite:setBlendFunc(sprite:getBlendFunc())
        expect.equal({sprite:getInsetLeft(), sprite:getContentSize()}, {3, {width = 50, height = 40}}, label)
        expect.equal(tolua.type(sprite:resizableSpriteWithCapInsets(insets)), "CCScale9Sprite", label)
        show(sprite, 100, 100)
        expect.equal(stage.drawCalls(), 0, label)
        expect.pixel(70, 250, {0, 0, 0})
    end

    -- Given a picture later, it shows it in the colour that it has.
    local sprite = cases[3][1]()
    sprite:setColor(ccc3(128, 255, 255))
    sprite:setOpacity(128)
    sprite:setSpriteFrame(CCSpriteFrame:create(PICTURE, CCRect(0, 0, 6, 6)))
    show(sprite, 100, 100)
    expect.pixel(70, 250, {64, 0, 0})
end)

test("a missing frame gives nil, and an empty sprite or centre does no harm", function()
    expect.equal(CCScale9Sprite:createWithSpriteFrame(nil), nil)
    expect.equal(CCScale9Sprite:createWithSpriteFrameName("missing"), nil)
    expect.equal(stage.logged("Could not allocate CCScale9Sprite()"), 1)

    local empty = CCScale9Sprite:create()
    local blend = empty:getBlendFunc()
    blend.src = 0
    empty:setBlendFunc(blend)
    expect.equal(empty:getBlendFunc(), {src = 1, dst = 0x303})

    local centre = slice(show(CCScale9Sprite:createWithInsets(CCRect(8, 4, 0, 8), PICTURE), 50, 48), 0)
    expect.equal({centre:getScaleX(), centre:getScaleY()}, {0, 5})
end)
