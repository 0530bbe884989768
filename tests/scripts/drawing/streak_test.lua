local drawing = require("drawing")
local expectFrame = drawing.expectFrame
local BLACK, RED, GREEN = drawing.BLACK, drawing.RED, drawing.GREEN

local function whiteTexture()
    return CCSprite:create():getTexture()
end

local function newStreak(fade, minSegment, texture)
    local streak = CCMotionStreak:create(fade, minSegment, 20, ccc3(255, 0, 0), texture)
    stage.scene():addChild(streak)
    return streak
end

local function lead(streak, path, dt)
    for _, point in ipairs(path) do
        streak:setPosition(unpack(point))
        stage.step(1, dt or 0)
    end
end

test("a streak follows its head, fades towards its tail, and then is gone", function()
    local streak = newStreak(1, 1, whiteTexture())
    stage.step(2, 0.25) -- Nothing is recorded at the origin.
    lead(streak, {{100, 100}, {200, 100}, {300, 100}}, 0.25)
    expectFrame({{299, 109, RED}, {200, 90, {191, 0, 0}}, {100, 100, {127, 0, 0}}, {200, 111, BLACK}, {50, 50, BLACK}})
    expect.equal({streak:getPosition()}, {0, 0})

    streak:tintWithColor(ccc3(0, 255, 0))
    expectFrame({{200, 100, {0, 191, 0}}})
    stage.step(2, 0.25)
    expectFrame({{150, 100, BLACK}, {299, 100, {0, 127, 0}}})
    stage.step(2, 0.25)
    expectFrame({{299, 100, BLACK}})
end)

test("a point needs its distance from the last, and room", function()
    local streak = newStreak(0.04, -1, whiteTexture()) -- 4 points, at least 4 apart.
    lead(streak, {{100, 100}, {200, 100}, {203, 100}})
    expectFrame({{199, 100, RED}, {201, 100, BLACK}})
    lead(streak, {{205, 100}, {250, 100}, {300, 100}})
    expectFrame({{249, 100, RED}, {260, 100, BLACK}})

    streak:reset()
    lead(streak, {{300, 100}, {300, 200}})
    expectFrame({{200, 100, BLACK}, {300, 150, RED}})
end)

test("a corner is mitred only outside fast mode, and the ribbon never twists", function()
    local streak = newStreak(10, 1, whiteTexture())
    lead(streak, {{100, 100}, {200, 100}, {200, 200}, {100, 200}})
    expectFrame({{205, 96, BLACK}, {150, 108, RED}})
    streak:setFastMode(false)
    expectFrame({{205, 96, RED}, {150, 106, RED}, {150, 93, RED}, {150, 206, RED}, {150, 193, RED}})
end)

test("the texture runs across the ribbon and along it", function()
    local streak = newStreak(10, 1, "images/quarters.png")
    streak:setColor(ccc3(255, 255, 255))
    lead(streak, {{100, 100}, {200, 100}, {300, 100}, {400, 100}})
    expectFrame({{150, 95, RED}, {150, 105, GREEN}, {380, 95, drawing.BLUE}})
end)

test("without a texture or a time to fade in, nothing is drawn", function()
    for _, streak in ipairs({newStreak(1, 1, nil), newStreak(1, 1, "missing.png"), newStreak(0, 1, whiteTexture()),
                             newStreak(-1, 1, whiteTexture())}) do
        lead(streak, {{100, 100}, {200, 100}})
        expect.equal(stage.drawCalls(), 0)
    end
end)
