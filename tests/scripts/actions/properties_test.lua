local actions = require("actions")

local function stateOf(node)
    local color = node:getColor()
    return {
        position = {node:getPosition()},
        rotation = {node:getRotationX(), node:getRotationY()},
        skew = {node:getSkewX(), node:getSkewY()},
        scale = {node:getScaleX(), node:getScaleY()},
        color = {color.r, color.g, color.b},
        opacity = node:getOpacity(),
    }
end

local function subject()
    local node = actions.node(10, 20)
    node:setRotationX(350)
    node:setRotationY(-350)
    node:setSkewX(190)
    node:setSkewY(-10)
    node:setScaleX(1.5)
    node:setScaleY(2)
    node:setColor(ccc3(50, 100, 200))
    node:setOpacity(100)
    return node
end

local function bezier(class)
    local curve = ccBezierConfig()
    curve.controlPoint_1 = ccp(0, 64)
    curve.controlPoint_2 = ccp(64, 128)
    curve.endPosition.x = 128
    return class:create(1, curve)
end

local function points(...)
    local array = CCPointArray:create(0)
    for _, point in ipairs({...}) do
        array:add(ccp(unpack(point)))
    end
    return array
end

local function corner()
    return points({0, 0}, {16, 0}, {16, 32})
end

-- The action, the property that it changes on the subject, its values a quarter of the way and at the end, and
-- its value a quarter of the way through the reverse that follows.
local function cases()
    return {
        {CCMoveBy:create(1, ccp(100, -40)), "position", {35, 10}, {110, -20}, {85, -10}},
        {CCMoveTo:create(1, ccp(50, 100)), "position", {20, 40}, {50, 100}, {40, 80}},
        {CCJumpBy:create(1, ccp(100, 8), 50, 2), "position", {35, 72}, {110, 28}, {85, 76}},
        {CCJumpTo:create(1, ccp(50, 20), 16, 1), "position", {20, 32}, {50, 20}, {40, 32}},
        {bezier(CCBezierBy), "position", {21, 65}, {138, 20}, {91, 83}},
        {bezier(CCBezierTo), "position", {15.21875, 53.4375}, {128, 0}, {81.15625, 63.3125}},
        {CCCardinalSplineTo:create(1, corner(), 0), "position", {7, -4}, {16, 32}, {18, 18}},
        {CCCardinalSplineBy:create(1, corner(), 0), "position", {17, 16}, {26, 52}, {28, 38}},
        {CCCatmullRomTo:create(1, corner()), "position", {7.5, -2}, {16, 32}, {17, 17}},
        {CCCatmullRomBy:create(1, corner()), "position", {17.5, 18}, {26, 52}, {27, 37}},
        {CCRotateTo:create(1, 10), "rotation", {355, -350}, {370, -350}},
        {CCRotateTo:create(1, 310, -270), "rotation", {340, -330}, {310, -270}},
        {CCRotateBy:create(1, 400), "rotation", {450, -250}, {750, 50}, {650, -50}},
        {CCRotateBy:create(1, 40, -80), "rotation", {360, -370}, {390, -430}, {380, -410}},
        {CCSkewTo:create(1, 50, 190), "skew", {20, -50}, {50, -170}},
        {CCSkewBy:create(1, 20, 40), "skew", {15, 0}, {30, 30}, {25, 20}},
        {CCScaleTo:create(1, 3.5), "scale", {2, 2.375}, {3.5, 3.5}},
        {CCScaleBy:create(1, 2, 4), "scale", {1.875, 3.5}, {3, 8}, {2.625, 6.5}},
        {CCFadeIn:create(1), "opacity", 63, 255, 191},
        {CCFadeOut:create(1), "opacity", 191, 0, 63},
        {CCFadeTo:create(1, 300), "opacity", 86, 44},
        {CCTintTo:create(1, 250, 0, 200), "color", {100, 75, 200}, {250, 0, 200}},
        {CCTintTo:create(1, ccc3(0, 40, 80), ccc3(100, 0, 0)), "color", {25, 30, 60}, {100, 0, 0}},
        {CCTintBy:create(1, -100, 40, 0), "color", {25, 110, 200}, {0, 140, 200}, {25, 130, 200}},
    }
end

local function check(action, property, quarter, last)
    local name, node = tolua.type(action), subject()
    local expected = stateOf(node)
    expected[property] = quarter
    expect.near(stateOf(actions.at(0.25, action, node)), expected, 1e-3, name)
    action:update(1)
    expect.near(stateOf(node)[property], last, 1e-3, name .. " at its end")
    return node
end

test("each action changes its property and no other, and so does a copy of it", function()
    for _, case in ipairs(cases()) do
        case[1]:setTag(7)
        check(unpack(case))
        local copy = actions.copy(case[1])
        expect.equal({tolua.type(copy), copy:getTag()}, {tolua.type(case[1]), 7})
        check(copy, unpack(case, 2))
    end
end)

test("a reverse plays the way back, where there is one", function()
    for _, case in ipairs(cases()) do
        local action, property, _, _, back = unpack(case)
        local node, reverse = check(unpack(case)), action:reverse()
        expect.near(reverse and stateOf(actions.at(0.25, reverse, node))[property], back, 1e-3, tolua.type(action))
    end
end)

test("moves add up, with each other and with a script's", function()
    local node = actions.node()
    node:runAction(CCMoveBy:create(1, ccp(100, 0)))
    node:runAction(CCJumpBy:create(1, ccp(0, 100), 30, 2))
    node:runAction(CCCatmullRomBy:create(1, corner()))
    stage.step(2, 0.25)
    node:setPositionX(node:getPositionX() + 5)
    actions.finish(node)
    expect.near({node:getPosition()}, {121, 132})
end)

test("a jump-to that is repeated lands on the same spot", function()
    local node = actions.node(10, 20)
    node:runAction(CCRepeat:create(CCJumpTo:create(1, ccp(50, 60), 30, 1), 3))
    actions.finish(node)
    expect.near({node:getPosition()}, {50, 60})
end)

test("a point array ignores an index out of range, except that it reads as the last", function()
    local function xsOf(array)
        local xs = {}
        for i = 1, array:count() do
            xs[i] = array:get(i - 1).x
        end
        return xs
    end
    local array = points({1, 1}, {2, 2})
    array:insert(ccp(3, 3), 2)
    array:insert(ccp(0.5, 0), 0)
    array:remove(1)
    array:insert(ccp(9, 9), 4)
    array:replace(ccp(9, 9), 3)
    array:remove(3)
    expect.equal({xsOf(array:reverse()), xsOf(array), array:get(7).x}, {{3, 2, 0.5}, {0.5, 2, 3}, 3})
    array:reverseInline()
    expect.equal(array:fetchPoints(), {x = 3, y = 3})
    array:removeAll()
    expect.equal({array:get(0), array:fetchPoints()}, {})
end)

test("a spline shares its points, and holds still without two of them", function()
    local path = corner()
    local spline = CCCatmullRomTo:create(1, path)
    assert(actions.copy(spline):getPoints() == path)
    local node = actions.at(0, spline)
    path:replace(ccp(7, 9), 2)
    spline:update(1)
    expect.equal({node:getPosition()}, {7, 9})

    path:removeAll()
    spline:update(0.5)
    spline:setPoints(nil)
    spline:update(0.5)
    expect.equal({spline:getPoints(), spline:reverse()}, {})
    actions.at(0.5, CCCatmullRomBy:create(1, points({3, 4})), node)
    actions.at(0.5, CCCatmullRomBy:create(1, points()):reverse(), node)
    expect.equal({node:getPosition()}, {7, 9})
end)

test("a blink hides first, and restores the visibility only when it runs to its end", function()
    local node, seen = actions.node(), {}
    node:runAction(CCBlink:create(2, 2))
    for frame = 1, 7 do
        stage.step(1, 0.375)
        seen[frame] = node:isVisible()
    end
    expect.equal(seen, {false, false, true, false, false, true, true})

    actions.at(0.1, CCBlink:create(2, 2), node):stopAllActions()
    expect.equal(node:isVisible(), false)
    node:runAction(CCRepeat:create(CCBlink:create(1, 1), 2))
    actions.finish(node)
    expect.equal(node:isVisible(), false)
end)

test("the factories take their forms and refuse others", function()
    expect.error("argument #3 is '[no object]'", CCRotateTo.create, CCRotateTo, 1)
    expect.error("error in function 'create'", CCMoveTo.create, CCMoveTo, 1, nil)
    expect.error("'[no object]' expected", CCFollow.create, CCFollow, actions.node(), nil)
    expect.error("'[not function]' expected", CCCallFunc.create, CCCallFunc, 5)
    expect.error("'CCActionInterval' expected", CCEaseSineIn.create, CCEaseSineIn, CCShow:create())
    -- The change keeps its low 16 bits: -25536, of which a 256th is -99.75.
    expect.equal(actions.at(1 / 256, CCTintBy:create(1, 40000, 0, 0)):getColor().r, 155)

    local copy = CCFadeIn:create(1):copy()
    stage.step()
    expect.equal(copy:retainCount(), 1)
    copy:release()
end)
