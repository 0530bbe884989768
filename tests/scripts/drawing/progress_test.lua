local drawing = require("drawing")
local add, expectFrame = drawing.add, drawing.expectFrame
local BLACK, RED, GREEN, BLUE = drawing.BLACK, drawing.RED, drawing.GREEN, drawing.BLUE

local function whiteSprite()
    local sprite = CCSprite:create()
    sprite:setTextureRect(CCRect(0, 0, 100, 100))
    return sprite
end

-- Covers 0 to 100 on both axes.
local function newTimer(sprite)
    return add(CCProgressTimer:create(sprite or whiteSprite()), 50, 50)
end

-- Four rows of four samples, from the top; none lies on a diagonal.
local function picture()
    stage.step(1, 0)
    local rows = {}
    for _, y in ipairs({90, 64, 35, 9}) do
        local row = ""
        for _, x in ipairs({15, 40, 59, 84}) do
            row = row .. (stage.pixel(x, y) > 128 and "#" or ".")
        end
        rows[#rows + 1] = row
    end
    return table.concat(rows, " ")
end

test("a timer shows its part of the sprite, whichever is set first", function()
    local RADIAL, BAR = kCCProgressTimerTypeRadial, kCCProgressTimerTypeBar
    local CENTRE, ACROSS, UP, BOTH = ccp(0.5, 0.5), ccp(1, 0), ccp(0, 1), ccp(1, 1)
    local timer = newTimer()
    for i, case in ipairs({
        -- type, percentage, midpoint, rate, reverse
        {RADIAL, 12.5, CENTRE, BOTH, false, "..## ..#. .... ...."},
        {RADIAL, 25, CENTRE, BOTH, false, "..## ..## .... ...."},
        {RADIAL, 25, CENTRE, BOTH, true, "##.. ##.. .... ...."},
        {RADIAL, 50, CENTRE, BOTH, false, "..## ..## ..## ..##"},
        {RADIAL, 75, CENTRE, BOTH, false, "..## ..## #### ####"},
        {RADIAL, 87.5, CENTRE, BOTH, false, "..## #.## #### ####"},
        {RADIAL, 100, CENTRE, BOTH, false, "#### #### #### ####"},
        {RADIAL, 0, CENTRE, BOTH, false, ".... .... .... ...."},
        {RADIAL, 25, ccp(0.25, 0.25), BOTH, false, ".### .### .### ...."},
        {RADIAL, 93, ccp(0.25, 0.5), BOTH, true, "#.## #### #### ####"},
        {BAR, 50, ccp(0, 0), ACROSS, false, "##.. ##.. ##.. ##.."},
        {BAR, 25, ccp(1.5, 0), ACROSS, false, "...# ...# ...# ...#"},
        {BAR, 75, ccp(0, 0), UP, false, ".... #### #### ####"},
        {BAR, 50, CENTRE, BOTH, false, ".... .##. .##. ...."},
        {BAR, 50, CENTRE, ACROSS, true, "#..# #..# #..# #..#"},
        {BAR, 100, CENTRE, ACROSS, true, ".... .... .... ...."},
        {7, 50, CENTRE, BOTH, false, ".... .... .... ...."},
    }) do
        timer:setPercentage(case[2])
        timer:setType(case[1])
        timer:setMidpoint(case[3])
        timer:setBarChangeRate(case[4])
        timer:setReverseDirection(case[5])
        expect.equal(picture(), case[6], "case " .. i)
    end
end)

test("a new timer is blank until its percentage changes, which stays from 0 to 100", function()
    local timer = newTimer()
    timer:setType(kCCProgressTimerTypeBar)
    timer:setReverseProgress(true)
    expectFrame({{10, 50, BLACK}})
    for given, kept in pairs({[150] = 100, [-5] = 0}) do
        timer:setPercentage(given)
        expect.equal(timer:getPercentage(), kept)
    end
end)

test("the picture is the sprite's, also after a change of sprite and from a rotated frame", function()
    local timer = newTimer()
    timer:setPercentage(100)
    local sprite = CCSprite:create("images/quarters.png")
    timer:setSprite(sprite)
    expectFrame({{46, 54, RED}, {54, 54, GREEN}, {46, 46, BLUE}, {60, 50, BLACK}})

    local whole = CCRect(0, 0, 16, 16)
    local frame = CCSpriteFrame:createWithTexture(sprite:getTexture(), whole, true, ccp(0, 0), whole.size)
    timer:setSprite(CCSprite:createWithSpriteFrame(frame))
    expectFrame({{46, 46, RED}, {46, 54, GREEN}, {54, 46, BLUE}})

    timer:setSprite(nil)
    expectFrame({{46, 46, BLACK}})
end)

test("colour and opacity go to the sprite, and read back", function()
    local timer = newTimer(CCSprite:create("images/quarters.png"))
    timer:setPercentage(100)
    timer:setColor(ccc3(255, 0, 255))
    timer:setOpacity(128)
    expectFrame({{46, 54, {128, 0, 0}}, {54, 54, BLACK}})
    expect.equal({timer:getOpacity(), timer:getColor().g, timer:getSprite():getOpacity()}, {128, 0, 128})
end)

test("the progress actions drive the percentage", function()
    local timer = newTimer()
    for i, case in ipairs({
        -- percentage before, action, percentage after a quarter of the time
        {20, function() return CCProgressTo:create(1, 60) end, 30},
        {100, function() return CCProgressTo:create(1, 100) end, 25},
        {50, function() return CCProgressFromTo:create(1, 20, 80) end, 35},
        {50, function() return CCProgressFromTo:create(1, 20, 80):reverse() end, 65},
        {50, function() return CCProgressFromTo:create(1, 20, 80):copy():autorelease() end, 35},
    }) do
        timer:stopAllActions()
        timer:setPercentage(case[1])
        timer:runAction(case[2]())
        stage.step(2, 0.25)
        expect.near(timer:getPercentage(), case[3], 1e-3, "case " .. i)
    end
    expect.equal(CCProgressTo:create(1, 60):reverse(), nil)

    local plain = add(CCNode:create())
    plain:runAction(CCProgressTo:create(1, 60))
    stage.step(2, 1)
    expect.equal(plain:numberOfRunningActions(), 0)
end)
