local drawing = require("drawing")
local add, box, expectFrame = drawing.add, drawing.box, drawing.expectFrame
local BLACK, RED, GREEN, BLUE = drawing.BLACK, drawing.RED, drawing.GREEN, drawing.BLUE

local COLOR_BUFFER_BIT = 0x4000

-- Shows at 200 to 300 across, and 100 to 160 up.
local function newCanvas(...)
    return add(CCRenderTexture:create(100, 60, ...), 250, 130)
end

-- Transparent, with a red square in the bottom left corner.
local function markedCanvas()
    local canvas = newCanvas()
    canvas:begin()
    box(RED, 0, 0, 16, 16):visit()
    canvas:endToLua()
    return canvas
end

local function expectScreenInOrder()
    add(box(GREEN, 0, 0, 20, 20), 460, 300)
    expectFrame({{470, 310, GREEN}, {450, 310, BLACK}})
end

test("what is drawn keeps its place and size, in either projection", function()
    local director = CCDirector:sharedDirector()
    for _, projection in ipairs({kCCDirectorProjection3D, kCCDirectorProjection2D}) do
        director:setProjection(projection)
        local canvas = newCanvas()
        canvas:beginWithClear(0, 0, 1, 1)
        box(RED, 10, 20, 30, 10):visit()
        canvas:endToLua()
        expectFrame({{211, 121, RED}, {238, 128, RED}, {208, 125, BLUE}, {225, 132, BLUE}, {198, 125, BLACK}})
    end
end)

test("an image is the caller's, with the top row first unless it is told otherwise", function()
    local canvas = markedCanvas()
    local flipped, raw = canvas:newCCImage(), canvas:newCCImage(nil)
    stage.step()
    expect.equal({flipped:getWidth(), flipped:getHeight(), flipped:retainCount()}, {100, 60, 1})
    expect.equal({flipped:getColor4B(1, 60), flipped:getColor4B(1, 1)}, {{r = 255, a = 255}, {r = 0, a = 0}})
    expect.equal({raw:getColor4B(1, 1), raw:getColor4B(1, 60)}, {{r = 255, a = 255}, {r = 0, a = 0}})
    flipped:release()
    raw:release()
    expect.equal(tolua.isnull(raw), true)
end)

test("a path is saved with its alpha, and a name in the writable folder without", function()
    local canvas = markedCanvas()
    local folder = CCFileUtils:sharedFileUtils():getWritablePath()
    expect.equal({canvas:saveToFile(folder .. "path.png"), canvas:saveToFile("name.png", 0)}, {true, true})
    for name, alpha in pairs({["path.png"] = 0, ["name.png"] = 255}) do
        local image = CCImage()
        image:initWithImageFile(folder .. name)
        expect.equal({image:getColor4B(1, 60), image:getColor4B(1, 1)}, {{r = 255, a = 255}, {r = 0, a = alpha}}, name)
        image:delete()
    end
    expect.equal(canvas:saveToFile("/dev/null/picture.png"), false)
end)

test("a canvas may be cleared, read and joined by another while it is begun", function()
    local canvas, other = newCanvas(), add(CCRenderTexture:create(20, 20), 10, 10)
    canvas:begin()
    canvas:clear(0, 0, 1, 1)
    canvas:newCCImage():release()
    other:clear(0, 1, 0, 1)
    box(RED, 50, 30, 10, 10):visit()
    canvas:endToLua()
    expectFrame({{255, 135, RED}, {210, 110, BLUE}, {10, 10, GREEN}})
    expectScreenInOrder()
end)

test("the screen comes back whatever the order of beginning and ending", function()
    local first, second = newCanvas(), newCanvas()
    first:endToLua()
    first:begin()
    second:begin()
    first:endToLua()
    second:endToLua()
    CCRenderTexture:create(10, 10):begin() -- It dies with the next frame.
    stage.step()
    expectScreenInOrder()
end)

test("auto draw shows the children a frame late, and piles them up unless it clears", function()
    local canvas = newCanvas()
    local child = add(box(RED, 0, 0, 10, 10), 0, 0, canvas)
    stage.step()
    expectFrame({{205, 105, BLACK}, {255, 135, BLACK}})

    canvas:setAutoDraw(true)
    expectFrame({{205, 105, BLACK}})
    child:setPosition(20, 0)
    stage.step()
    expectFrame({{205, 105, RED}, {225, 105, RED}})

    canvas:setClearFlags(COLOR_BUFFER_BIT)
    canvas:setClearColor(ccc4f(0, 0, 1, 1))
    stage.step()
    expectFrame({{205, 105, BLUE}, {225, 105, RED}, {10, 10, BLACK}})
end)

test("the depth buffer is cleared to what is asked", function()
    local director, canvas = CCDirector:sharedDirector(), newCanvas(0, drawing.DEPTH24_STENCIL8)
    for depth, color in pairs({[0] = BLACK, [1] = RED}) do
        canvas:beginWithClear(0, 0, 0, 1, 1 - depth, 0)
        canvas:clearDepth(depth)
        director:setDepthTest(true)
        box(RED, 0, 0, 10, 10):visit()
        director:setDepthTest(false)
        canvas:endToLua()
        expectFrame({{205, 105, color}})
    end
end)

test("there is no canvas of an impossible size or format", function()
    for i, case in ipairs({{0, 10}, {10, -1}, {1e6, 10}, {10, 10, 99}, {10, 10, kCCTexture2DPixelFormat_A8}, {10, 10, 0, 5}}) do
        expect.equal(CCRenderTexture:create(unpack(case)), nil, "case " .. i)
    end
    newCanvas(kCCTexture2DPixelFormat_RGB565):clear(1, 0, 0, 1)
    expectFrame({{250, 130, RED}})
end)
