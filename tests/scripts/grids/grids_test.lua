local BLACK, RED, GREEN, BLUE = {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}
local GRID = CCSize(4, 4)

local function patch(parent, color, x, y, width, height)
    local layer = CCLayerColor:create(ccc4(color[1], color[2], color[3], 255), width, height)
    layer:setPosition(x, y)
    parent:addChild(layer)
    return layer
end

-- A red window with a green bottom left quarter.
local function poster(parent)
    local node = patch(parent or stage.scene(), RED, 0, 0, 480, 320)
    patch(node, GREEN, 0, 0, 240, 160)
    return node
end

-- Leaves the node as the effect has it at that progress.
local function freeze(node, effect, progress)
    node:runAction(effect)
    effect:update(progress or 1)
    node:stopAction(effect)
    stage.step()
end

local function expectQuarters(bottomLeft, bottomRight, topLeft, topRight)
    for i, color in ipairs({bottomLeft, bottomRight, topLeft, topRight}) do
        expect.pixel(i % 2 == 1 and 120 or 360, i <= 2 and 80 or 240, color)
    end
end

test("a grid at rest changes nothing, whatever the projection and the content scale", function()
    local director = CCDirector:sharedDirector()
    for _, setting in ipairs({{1, 1}, {0, 2}, {0, 0.5}, {0, 1}}) do
        director:setProjection(setting[1])
        director:setContentScaleFactor(setting[2])
        freeze(poster(), CCTiledGrid3DAction:create(1, GRID))
        expectQuarters(GREEN, RED, RED, RED)
        expect.pixel(236, 156, GREEN)
        expect.pixel(244, 164, RED)
        stage.scene():removeAllChildren()
    end
end)

test("a grid at rest on a moved, scaled and turned child draws the child where it draws without one", function()
    -- Every sixth pixel of the window, by place, with the child under the effect or not.
    local function drawn(makeChild, effect)
        local parent = CCNode:create()
        parent:setPosition(70, 30)
        parent:setScale(0.5)
        parent:setRotation(15)
        stage.scene():addChild(parent)
        local child = makeChild(parent)
        child:setPosition(90, 60)
        child:setScaleX(1.5)
        if effect then freeze(child, effect) else stage.step() end
        local pixels = {}
        for y = 3, 320, 6 do
            for x = 3, 480, 6 do
                pixels[x .. ", " .. y] = table.concat({stage.pixel(x, y)}, " ")
            end
        end
        parent:removeSelf()
        return pixels
    end
    -- A scroll view clips its window in world space, also under a grid.
    local function scrolled(parent)
        local content = CCNode:create()
        poster(content)
        local view = CCScrollView:create(CCSize(300, 200), content)
        parent:addChild(view)
        return view
    end
    for name, makeChild in pairs({poster = poster, ["scroll view"] = scrolled}) do
        local plain = drawn(makeChild)
        expect.equal({plain["3, 3"], plain["153, 93"]}, {"0 0 0", "0 255 0"}, name)
        local effects = {
            mesh = function() return CCWaves3D:create(1, GRID, 2, 0) end,
            tiles = function() return CCTiledGrid3DAction:create(1, GRID) end,
        }
        for kind, effect in pairs(effects) do
            local gridded = drawn(makeChild, effect())
            for place, color in pairs(plain) do
                expect.equal(gridded[place], color, ("%s under %s, at %s"):format(name, kind, place))
            end
        end
    end
end)

test("the last mesh stays until the grid is stopped", function()
    local node = poster()
    node:runAction(CCFlipX3D:create(0.1))
    stage.step(10)
    expectQuarters(RED, GREEN, RED, RED)
    expect.equal(tolua.type(node:getGrid()), "CCGridBase")
    freeze(node, CCStopGrid:create())
    expectQuarters(GREEN, RED, RED, RED)
end)

test("a reused grid goes on from its mesh, as often as it was told", function()
    local node = poster()
    freeze(node, CCFlipX3D:create(1))
    freeze(node, CCReuseGrid:create(1))
    freeze(node, CCFlipY3D:create(1))
    expectQuarters(RED, RED, RED, GREEN)
    freeze(node, CCFlipY3D:create(1))
    expectQuarters(RED, RED, GREEN, RED)
end)

test("a grid of another kind or size is not reused, nor deformed by the effect before it", function()
    for class, size in pairs({[CCShaky3D] = CCSize(1, 2), [CCShakyTiles3D] = CCSize(30, 30)}) do
        local node = poster()
        node:runAction(class:create(9, size, 99, true))
        node:runAction(CCReuseGrid:create(1))
        freeze(node, CCSplitRows:create(1, 2), 0.5)
        expectQuarters(RED, BLACK, BLACK, RED)
        node:removeSelf()
    end
end)

test("sizes lose their fractions, and those that no mesh can have give no effect", function()
    freeze(poster(), CCFadeOutUpTiles:create(1, CCSize(1.9, 2.9)), 0.5)
    expectQuarters(BLACK, BLACK, RED, RED)
    for _, size in ipairs({{0.9, 4}, {4, -1}, {0 / 0, 4}, {256, 255}, {1e30, 1e30}}) do
        expect.equal(CCWaves3D:create(1, CCSize(unpack(size)), 1, 1), nil)
    end
    expect.equal(CCTurnOffTiles:create(1, CCSize(129, 128)), nil)
    expect.equal(CCSplitCols:create(1, 0), nil)
    freeze(poster(), CCWaves3D:create(1, CCSize(255, 255), 1, 0))
    expect.pixel(470, 310, RED)
end)

test("grids nest, and leave what is drawn after them alone", function()
    local outer = patch(stage.scene(), BLACK, 0, 0, 480, 320)
    freeze(poster(outer), CCFlipX3D:create(1))
    patch(outer, BLUE, 0, 0, 240, 160)
    freeze(outer, CCFlipY3D:create(1))
    patch(stage.scene(), GREEN, 0, 0, 240, 160)
    stage.step()
    expectQuarters(GREEN, RED, BLUE, GREEN)
end)

test("a grid draws into a render texture", function()
    local node = poster()
    freeze(node, CCFlipX3D:create(1))
    local canvas = CCRenderTexture:create(400, 200)
    canvas:begin()
    node:visit()
    canvas:endToLua()
    node:removeSelf()
    canvas:setPosition(200, 100)
    stage.scene():addChild(canvas)
    stage.step()
    expect.pixel(230, 150, RED)
    expect.pixel(250, 150, GREEN)
    expect.pixel(250, 170, RED)
end)

test("a stencil clips inside a grid, and what is not drawn stays clear", function()
    patch(stage.scene(), BLUE, 0, 0, 480, 320)
    local clip = CCClippingNode:create(CCLayerColor:create(ccc4(255, 255, 255, 255), 480, 160))
    stage.scene():addChild(clip)
    poster(clip)
    freeze(clip, CCFlipY3D:create(1))
    expectQuarters(BLUE, BLUE, GREEN, RED)
end)

test("a camera that stands still keeps its view of a grid", function()
    local node = poster()
    node:getCamera():setEyeXYZ(0, 0, -1e-7)
    freeze(node, CCTiledGrid3DAction:create(1, GRID))
    stage.step()
    expectQuarters(RED, GREEN, RED, RED)
end)

test("a copy keeps its class and its arguments, and a reverse plays backwards", function()
    for _, action in ipairs({
        CCTiledGrid3DAction:create(1, GRID), CCPageTurn3D:create(1, GRID), CCFlipY3D:create(1), CCStopGrid:create(),
        CCFadeOutBLTiles:create(1, GRID), CCFadeOutDownTiles:create(1, GRID), CCReuseGrid:create(1),
        CCAccelDeccelAmplitude:create(CCFlipX3D:create(1), 1),
    }) do
        expect.equal(tolua.type(action:copy()), tolua.type(action))
    end
    freeze(poster(), CCFadeOutUpTiles:create(1, CCSize(1, 2)):copy():reverse(), 0.6)
    expectQuarters(BLACK, BLACK, RED, RED)
end)

test("a lens follows its position", function()
    CCDirector:sharedDirector():setProjection(1)
    -- What it lifts towards the viewer moves away from the middle of the window, and with it the green's top edge.
    local node = poster()
    node:setPositionY(80)
    local lens = node:runAction(CCLens3D:create(9, CCSize(24, 16), ccp(400, 50), 100))
    stage.step()
    expect.pixel(150, 250, RED)
    lens:setPosition(170, 235)
    stage.step()
    expect.pixel(150, 250, GREEN)
    lens:setPosition(ccp(400, 50))
    stage.step()
    expect.pixel(150, 250, RED)
    CCDirector:sharedDirector():setProjection(0)
end)

test("a seeded effect leaves the scripts' random numbers alone", function()
    math.randomseed(5)
    local first = math.random()
    math.randomseed(5)
    poster():runAction(CCTurnOffTiles:create(1, GRID))
    poster():runAction(CCShuffleTiles:create(1, GRID, 3))
    expect.equal(math.random(), first)
end)
