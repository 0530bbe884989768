local actions = require("actions")

local TIMES = {0, 0.15, 0.4, 0.8, 0.95, 1}

-- Class, rate or period, the curve at those times (worked out in double precision), and the class of the reverse.
local EASES = {
    {"CCActionEase", {}, {0, 0.15, 0.4, 0.8, 0.95, 1}, "CCActionEase"},
    {"CCEaseRateAction", {3}, {0, 0.15, 0.4, 0.8, 0.95, 1}, "CCEaseRateAction"},
    {"CCEaseBounce", {}, {0, 0.15, 0.4, 0.8, 0.95, 1}, "CCEaseBounce"},
    {"CCEaseElastic", {}, {0, 0.15, 0.4, 0.8, 0.95, 1}},
    {"CCEaseIn", {3}, {0, 0.00337, 0.064, 0.512, 0.85737, 1}, "CCEaseIn"},
    {"CCEaseOut", {3}, {0, 0.53133, 0.73681, 0.92832, 0.98305, 1}, "CCEaseOut"},
    {"CCEaseInOut", {3}, {0, 0.0135, 0.256, 0.968, 0.9995, 1}, "CCEaseInOut"},
    {"CCEaseExponentialIn", {}, {0, 0.00176, 0.01462, 0.249, 0.70611, 0.999}, "CCEaseExponentialOut"},
    {"CCEaseExponentialOut", {}, {0, 0.64645, 0.9375, 0.99609, 0.99862, 1}, "CCEaseExponentialIn"},
    {"CCEaseExponentialInOut", {}, {0.00049, 0.00391, 0.125, 0.99219, 0.99902, 0.99951}, "CCEaseExponentialInOut"},
    {"CCEaseSineIn", {}, {0, 0.02763, 0.19098, 0.69098, 0.92154, 1}, "CCEaseSineOut"},
    {"CCEaseSineOut", {}, {0, 0.23345, 0.58779, 0.95106, 0.99692, 1}, "CCEaseSineIn"},
    {"CCEaseSineInOut", {}, {0, 0.0545, 0.34549, 0.90451, 0.99384, 1}, "CCEaseSineInOut"},
    {"CCEaseElasticIn", {}, {0, 0.00138, 0.01562, -0.125, 0.35355, 1}, "CCEaseElasticOut"},
    {"CCEaseElasticIn", {0}, {0, 0.00138, 0.01562, -0.125, 0.35355, 1}, "CCEaseElasticOut"},
    {"CCEaseElasticOut", {0.7}, {0, 0.92133, 1.05631, 0.99756, 1.00086, 1}, "CCEaseElasticIn"},
    {"CCEaseElasticInOut", {}, {0, -0.00195, -0.0625, 0.99219, 0.99902, 1}, "CCEaseElasticInOut"},
    {"CCEaseElasticInOut", {0}, {0, -0.00367, -0.11746, 1.00391, 0.99902, 1}, "CCEaseElasticInOut"},
    {"CCEaseBounceIn", {}, {0, 0.05484, 0.2275, 0.6975, 0.98109, 1}, "CCEaseBounceOut"},
    {"CCEaseBounceOut", {}, {0, 0.17016, 0.91, 0.94, 0.98453, 1}, "CCEaseBounceIn"},
    {"CCEaseBounceInOut", {}, {0, 0.03469, 0.34875, 0.88625, 0.99406, 1}, "CCEaseBounceInOut"},
    {"CCEaseBackIn", {}, {0, -0.02917, -0.09935, 0.2942, 0.78059, 1}, "CCEaseBackOut"},
    {"CCEaseBackOut", {}, {0, 0.57028, 1.02903, 1.04645, 1.00392, 1}, "CCEaseBackIn"},
    {"CCEaseBackInOut", {}, {0, -0.06824, 0.08993, 1.09256, 1.01118, 1}, "CCEaseBackInOut"},
}

local function ease(name, ...)
    return _G[name]:create(CCScaleBy:create(2, 2), ...)
end

-- The inner action doubles the scale, and its reverse halves it.
local function curveOf(action, change)
    local curve = {}
    for i, time in ipairs(TIMES) do
        curve[i] = (actions.at(time, action):getScaleX() - 1) / (change or 1)
    end
    return curve
end

test("every ease and its copy follow their curve", function()
    for _, row in ipairs(EASES) do
        local name, action = row[1], ease(row[1], unpack(row[2]))
        expect.equal(action:getDuration(), 2, name)
        expect.near(curveOf(action), row[3], 2e-5, name)
        expect.equal(tolua.type(actions.copy(action)), name)
        expect.near(curveOf(actions.copy(action)), row[3], 2e-5, "the copy of " .. name)
    end
end)

test("the reverse is the partner ease around the reversed action", function()
    local invertsRate = {CCEaseIn = true, CCEaseOut = true}
    for _, row in ipairs(EASES) do
        local name, partner = row[1], row[4]
        local reverse = ease(name, unpack(row[2])):reverse()
        expect.equal(reverse and tolua.type(reverse), partner, name)
        if partner then
            local expected = invertsRate[name] and ease(partner, 1 / 3) or ease(partner, unpack(row[2]))
            expect.near(curveOf(reverse, -0.5), curveOf(expected), 2e-5, "the reverse of " .. name)
        end
    end
end)

test("an ease that overshoots holds a fade and a tint at their ends", function()
    local function overshot(action, class)
        return actions.at(0.5, (class or CCEaseBackOut):create(action))
    end
    expect.equal(overshot(CCFadeIn:create(1)):getOpacity(), 255)
    expect.equal(overshot(CCFadeOut:create(1)):getOpacity(), 0)
    expect.equal(overshot(CCFadeTo:create(1, 0), CCEaseBackIn):getOpacity(), 255)
    local tint = CCTintTo:create(1, ccc3(0, 255, 100), ccc3(255, 0, 200))
    expect.equal(overshot(tint):getColor(), {r = 255, g = 0, b = 208})
    -- From white, carried past 255 and past 0.
    expect.equal(overshot(CCTintBy:create(1, 100, -300, -10)):getColor(), {r = 255, g = 0, b = 244})
    -- The reverse of the darkest change brightens.
    local black = actions.node()
    black:setColor(ccc3(0, 0, 0))
    expect.equal(actions.at(1 / 256, CCTintBy:create(1, -32768, 0, 0):reverse(), black):getColor().r, 127)
end)
