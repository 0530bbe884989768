local drawing = require("drawing")
local add, expectFrame = drawing.add, drawing.expectFrame
local BLACK, RED, GREEN = drawing.BLACK, drawing.RED, drawing.GREEN

local RED_4F, GREEN_4F = ccc4f(1, 0, 0, 1), ccc4f(0, 1, 0, 1)

local function pointsOf(list)
    local points = CCPointArray:create(#list)
    for _, point in ipairs(list) do
        points:add(ccp(unpack(point)))
    end
    return points
end

-- On the centre of a pixel, where a thin line has only one way to go.
local function redShape(shape)
    shape:setLineColor(RED_4F)
    return add(shape, 100.5, 100.5)
end

test("dots and the ends of segments are round, and all take one draw call", function()
    local node = add(CCDrawNode:create())
    node:drawDot(ccp(50, 50), 20, RED_4F)
    node:drawSegment(ccp(150, 50), ccp(250, 50), 20, ccc4f(0, 1, 0, 0.5))
    local half = {0, 127, 0}
    expectFrame({
        {50, 68, RED}, {62, 62, RED}, {66, 66, BLACK},
        {200, 68, half}, {200, 71, BLACK}, {132, 50, half}, {268, 50, half}, {133, 66, BLACK}, {266, 33, BLACK},
    })
    expect.equal(stage.drawCalls(), 1)

    node:clear()
    expectFrame({{50, 50, BLACK}})
    node:drawDot(ccp(300, 50), 5, GREEN_4F)
    expectFrame({{50, 50, BLACK}, {300, 50, GREEN}})
end)

test("a polygon's border lies on both sides of its outline, unless it is transparent", function()
    local square = pointsOf({{100, 100}, {200, 100}, {200, 200}, {100, 200}})
    local node = add(CCDrawNode:create())
    local run = square:fetchPoints()
    node:drawPolygon(run, 4, RED_4F, 10, GREEN_4F)
    expectFrame({{150, 150, RED}, {111, 150, RED}, {108, 150, GREEN}, {91, 91, GREEN}, {88, 150, BLACK}})

    node:clear()
    node:drawPolygon(run, 3, RED_4F, 10, ccc4f(0, 1, 0, 0))
    expectFrame({{150, 102, RED}, {150, 95, BLACK}, {120, 180, BLACK}})

    node:clear()
    node:drawPolygon(run, 2, RED_4F, 10, GREEN_4F)
    expectFrame({{102, 108, GREEN}, {150, 92, GREEN}, {198, 108, GREEN}, {150, 112, BLACK}})
end)

test("a polygon is never read beyond the points that were given", function()
    local node = CCDrawNode:create()
    local run = pointsOf({{1, 2}, {3, 4}, {5, 0}}):fetchPoints()
    for _, case in ipairs({{run, 4}, {run, 1}, {run, -1}, {ccp(1, 2), 2}, {CCRect(0, 0, 1, 1).origin, 2}, {nil, 3}}) do
        expect.error("'drawPolygon'", node.drawPolygon, node, case[1], case[2], RED_4F, 0, RED_4F)
    end
end)

test("a circle is an outline around the origin until it is filled", function()
    local circle = redShape(CCCircleShape:create(40))
    circle:setLineWidth(3)
    expectFrame({{140, 102, RED}, {128, 128, RED}, {120, 100, BLACK}})

    circle:setAngle(math.pi / 2)
    circle:setDrawLineToCenter(true)
    expectFrame({{100, 120, RED}, {120, 100, BLACK}})

    circle:setSegments(4)
    circle:setFill(true)
    expectFrame({{115, 115, RED}, {125, 125, BLACK}})
end)

test("a rectangle is centred, and its line width is its own", function()
    local rect = redShape(CCRectShape:create(CCSize(60, 20)))
    rect:setLineWidth(5)
    local thin = redShape(CCRectShape:create(CCSize(120, 80)))
    expectFrame({{72, 100, RED}, {100, 112, RED}, {100, 100, BLACK}, {40, 100, RED}, {41, 100, BLACK}})

    thin:setFill(true)
    thin:setLineColor(ccc4f(0, 1, 0, 0.5))
    expectFrame({{100, 100, {0, 127, 0}}, {100, 112, {127, 127, 0}}, {100, 142, BLACK}})
end)

test("a point is one pixel, and a polygon keeps its own copy of its points", function()
    local points = pointsOf({{10, 0}, {50, 0}, {10, 40}})
    local polygon = redShape(CCPolygonShape:create(points))
    points:removeAll()
    redShape(CCPointShape:create())
    expectFrame({{100, 100, RED}, {101, 100, BLACK}, {130, 100, RED}, {110, 120, BLACK}})
    polygon:setClose(true)
    expectFrame({{110, 120, RED}, {120, 110, BLACK}})
    polygon:setFill(true)
    expectFrame({{120, 110, RED}})
end)

test("a new shape is black, and its stipple keeps 16 bits", function()
    local shape = CCCircleShape:create(5, true)
    expect.equal({shape:getLineColor(), shape:getSegments(), shape:isFill()}, {{r = 0, g = 0, b = 0, a = 1}, 32, true})
    for given, kept in pairs({[65537] = 1, [-1] = 65535}) do
        shape:setLineStipple(given)
        expect.equal(shape:getLineStipple(), kept)
    end
end)
