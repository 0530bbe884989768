local drawing = require("drawing")
local add, box, wash, expectFrame = drawing.add, drawing.box, drawing.wash, drawing.expectFrame
local BLACK, RED, GREEN, BLUE = drawing.BLACK, drawing.RED, drawing.GREEN, drawing.BLUE

local NODE_EVENT = 0

local function stencilClip(x, y, width, height)
    return CCClippingNode:create(box(BLUE, x, y, width, height))
end

local function regionClip(x, y, width, height)
    return CCClippingRegionNode:create(CCRect(x, y, width, height))
end

local function filled(clip, color)
    clip:addChild(wash(color))
    return clip
end

for kind, clipTo in pairs({stencil = stencilClip, region = regionClip}) do
    test("a " .. kind .. " moves with its node, and leaves later nodes alone", function()
        add(filled(clipTo(10, 10, 50, 50), RED), 100, 100)
        add(filled(clipTo(10, 10, 50, 50), GREEN), 200, 100)
        add(box(BLUE, 0, 0, 20, 20))
        expectFrame({{110, 110, RED}, {159, 159, RED}, {109, 130, BLACK}, {130, 160, BLACK}, {230, 130, GREEN}, {5, 5, BLUE}})
    end)

    test("a " .. kind .. " inside another shows what both allow, and the outer one goes on", function()
        local outer = add(clipTo(100, 100, 100, 100))
        outer:addChild(filled(clipTo(150, 150, 100, 100), RED))
        outer:addChild(filled(clipTo(300, 100, 50, 50), BLUE))
        outer:addChild(box(GREEN, 0, 100, 480, 20))
        expectFrame({
            {170, 170, RED}, {220, 170, BLACK}, {120, 170, BLACK}, {320, 130, BLACK}, {150, 110, GREEN}, {50, 110, BLACK},
        })
    end)

    test("a " .. kind .. " around a render texture clips what it shows, but not what is drawn into it", function()
        local canvas = CCRenderTexture:create(100, 100, 0, drawing.DEPTH24_STENCIL8)
        canvas:setAutoDraw(true)
        canvas:addChild(filled(stencilClip(20, 20, 80, 80), RED))
        add(canvas, 250, 250, add(clipTo(200, 200, 60, 60)))
        stage.step()
        expectFrame({{230, 230, RED}, {210, 230, BLACK}, {270, 230, BLACK}})
    end)
end

test("without a stencil to see, all is outside it", function()
    local clip = add(filled(stencilClip(0, 0, 50, 50), RED))
    clip:setInverted(true)
    expectFrame({{10, 10, BLACK}, {100, 100, RED}})
    clip:getStencil():setVisible(false)
    expectFrame({{10, 10, RED}, {100, 100, RED}})
    clip:setStencil(nil)
    clip:setInverted(false)
    expectFrame({{10, 10, BLACK}, {100, 100, BLACK}})
end)

test("a stencil leaves nothing behind under a parent that is off centre", function()
    local clip = add(filled(stencilClip(-200, -200, 50, 50), RED), 0, 0, add(CCNode:create(), 200, 200))
    expectFrame({{10, 10, RED}})
    clip:setPosition(100, 0)
    expectFrame({{10, 10, BLACK}, {110, 10, RED}})
end)

test("eight stencils nest, and a ninth clips nothing", function()
    local parent
    for level = 1, 9 do
        parent = add(stencilClip(10 * level, 0, 300, 100), 0, 0, parent)
    end
    filled(parent, RED)
    expectFrame({{75, 50, BLACK}, {85, 50, RED}, {315, 50, BLACK}})
end)

test("on a target without a stencil buffer nothing is clipped", function()
    local canvas = add(CCRenderTexture:create(100, 100), 50, 50)
    local clip = stencilClip(0, 0, 20, 20)
    clip:addChild(box(RED, 50, 50, 50, 50))
    canvas:begin()
    clip:visit()
    canvas:endToLua()
    expectFrame({{70, 70, RED}, {10, 10, BLACK}, {30, 30, BLACK}})
end)

test("the alpha threshold drops the stencil's fainter texels", function()
    local stencil = CCSprite:create("images/quarters.png") -- Its bottom right quarter has an alpha of 128.
    local clip = add(filled(CCClippingNode:create(stencil), RED), 100, 100)
    for _, case in ipairs({{1, RED}, {0.6, BLACK}, {0.4, RED}}) do
        clip:setAlphaThreshold(case[1])
        expectFrame({{96, 104, RED}, {104, 96, case[2]}, {110, 100, BLACK}})
    end
end)

test("each ready-made mask has its own hole", function()
    add(CCClippingNode:createWithParams(CCRect(10, 10, 100, 50), ccc4(255, 0, 0, 255)))
    add(CCClippingNode:createWithParams(CCRect(60, 10, 100, 50), ccc4(0, 255, 0, 255)))
    expectFrame({{30, 30, GREEN}, {80, 30, BLACK}, {130, 30, RED}, {80, 70, GREEN}})
end)

test("a stencil lives on the stage for as long as it is in use", function()
    local heard = {}
    local function stencil(name)
        local node = CCNode:create()
        node:addNodeEventListener(NODE_EVENT, function(event) heard[#heard + 1] = name .. " " .. event.name end)
        return node
    end
    local clip = add(CCClippingNode:create(stencil("a")))
    clip:setStencil(stencil("b"))
    clip:removeSelf()
    expect.equal(heard, {
        "a enter", "a enterTransitionFinish", "a exitTransitionStart", "a exit",
        "b enter", "b enterTransitionFinish", "b exitTransitionStart", "b exit", "b cleanup",
    })
end)

test("a stencil may be a child as well, or an ancestor", function()
    local shape = box(GREEN, 0, 0, 50, 50)
    local clip = CCClippingNode:create(shape)
    clip:addChild(shape)
    clip:addChild(box(RED, 25, 0, 100, 100))
    local parent = add(CCNode:create())
    parent:addChild(clip)
    expectFrame({{10, 10, GREEN}, {30, 10, RED}, {60, 10, BLACK}})

    clip:setStencil(parent)
    stage.step()
    expect.equal({shape:isRunning(), parent:isRunning()}, {true, true})
    parent:removeSelf()
    clip:setStencil(nil)
end)

test("a region grows with its ancestors, also in a mirror, and can be switched off", function()
    local parent = add(CCNode:create(), 200, 100)
    parent:setScaleX(-2)
    parent:setScaleY(2)
    local clip = add(filled(regionClip(10, 10, 20, 30), RED), 0, 0, parent)
    expectFrame({{140, 120, RED}, {179, 179, RED}, {139, 150, BLACK}, {180, 150, BLACK}, {160, 180, BLACK}})
    expect.equal(clip:getContentSize(), {width = 20, height = 30})

    clip:setClippingEnabled(false)
    expectFrame({{10, 10, RED}})
end)

test("a region's own scale also multiplies its origin on the screen", function()
    add(filled(regionClip(0, 0, 20, 20), RED), 50, 50):setScale(2)
    expectFrame({{100, 100, RED}, {139, 139, RED}, {60, 60, BLACK}})
end)
