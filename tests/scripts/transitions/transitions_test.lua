local NODE_EVENT, TOUCH_EVENT = 0, 2
local BLACK, RED, GREEN, BLUE = {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}
local director = CCDirector:sharedDirector()

local function layerOf(color, width, height)
    return CCLayerColor:create(ccc4(color[1], color[2], color[3], 255), width or 480, height or 320)
end

-- A scene of one colour that tells of its life and its touches. It is kept for the rest of the process.
local function sceneOf(color, heard, name)
    local scene, layer = CCScene:create(), layerOf(color)
    scene:retain()
    scene:addChild(layer)
    if heard then
        scene:addNodeEventListener(NODE_EVENT, function(event) heard[#heard + 1] = name .. " " .. event.name end)
        layer:addNodeEventListener(TOUCH_EVENT, function() heard[#heard + 1] = name .. " touched" end)
        layer:setTouchEnabled(true)
    end
    return scene
end

-- Runs a red scene "out", which has a blue mark around (320, 50), and answers it with a green scene "in".
local function twoScenes()
    local heard = {}
    local outgoing, mark = sceneOf(RED, heard, "out"), layerOf(BLUE, 40, 40)
    mark:setPosition(300, 30)
    outgoing:addChild(mark)
    director:replaceScene(outgoing)
    stage.step()
    heard[1], heard[2] = nil, nil
    return outgoing, sceneOf(GREEN, heard, "in"), heard
end

local function start(transition)
    director:replaceScene(transition)
    stage.step(2, 0)
end

local function finish()
    stage.step(6, 1)
end

local function expectAtRest(scene, color)
    assert(director:getRunningScene() == scene, "another scene runs")
    for _, corner in ipairs({{2, 2}, {477, 2}, {2, 317}, {477, 317}}) do
        expect.pixel(corner[1], corner[2], color)
    end
end

-- By class: moments of the one second, each with points and their colours then.
local MOMENTS = {
    RotoZoom = {{0.25, 130, 90, RED, 110, 70, BLACK}, {0.75, 130, 90, GREEN, 110, 70, BLACK}},
    JumpZoom = {{0.25, 130, 90, RED, 110, 70, BLACK}, {0.375, 50, 160, RED, 240, 160, BLACK}, {0.75, 130, 90, GREEN}},
    ShrinkGrow = {{0.25, 150, 160, RED, 170, 160, GREEN, 410, 160, BLACK}},
    MoveInL = {{0.25, 230, 160, GREEN, 250, 160, RED, 320, 50, BLUE}},
    MoveInR = {{0.25, 250, 160, GREEN, 80, 50, RED}},
    MoveInT = {{0.25, 240, 170, GREEN, 320, 50, BLUE}},
    MoveInB = {{0.25, 240, 150, GREEN, 320, 210, RED}},
    SlideInL = {{0.0625, 110, 160, GREEN, 440, 50, BLUE}},
    SlideInR = {{0.25, 250, 160, GREEN, 80, 50, BLUE}},
    SlideInT = {{0.01, 240, 300, GREEN, 320, 10, BLUE}},
    SlideInB = {{0.25, 240, 150, GREEN, 320, 210, BLUE}},
    SceneOriented = {with = 0},
    FlipX = {{0.25, 60, 160, BLACK, 80, 310, RED}, {0.75, 60, 160, BLACK, 80, 310, GREEN}},
    FlipY = {{0.25, 240, 40, BLACK, 10, 55, RED}, {0.75, 240, 40, BLACK, 10, 55, GREEN}},
    FlipAngular = {{0.25, 240, 160, RED, 10, 160, BLACK}, {0.75, 240, 160, GREEN, 10, 160, BLACK}},
    ZoomFlipX = {{0.25, 105, 160, BLACK, 120, 270, RED}, {0.75, 240, 290, BLACK, 120, 270, GREEN}},
    ZoomFlipY = {{0.25, 240, 70, BLACK, 70, 80, RED}, {0.75, 50, 160, BLACK, 70, 80, GREEN}},
    ZoomFlipAngular = {{0.25, 240, 160, RED, 240, 310, BLACK}, {0.75, 240, 160, GREEN, 240, 310, BLACK}},
    Fade = {with = ccc3(0, 0, 255), {0.25, 9, 9, {128, 0, 127}}, {0.75, 9, 9, {0, 128, 127}}},
    CrossFade = {{0.25, 9, 9, {191, 64, 0}, 320, 50, {0, 64, 191}}},
    TurnOffTiles = {{0, 9, 9, RED}, {0.999, 9, 9, GREEN}},
    SplitCols = {{0.4, 80, 20, RED, 80, 300, BLACK, 240, 20, BLACK}, {0.6, 80, 20, GREEN, 80, 300, BLACK}},
    SplitRows = {{0.4, 20, 50, RED, 400, 50, BLACK, 20, 160, BLACK}, {0.6, 20, 50, GREEN, 400, 50, BLACK}},
    FadeTR = {{0.5, 13, 13, GREEN, 466, 13, RED}},
    FadeBL = {{0.5, 13, 13, RED, 455, 295, GREEN}},
    FadeUp = {{0.5, 466, 13, GREEN, 13, 306, RED}},
    FadeDown = {{0.5, 466, 13, RED, 13, 295, GREEN}},
    PageTurn = {with = false, {0.5, 470, 10, GREEN, 10, 200, RED}},
    ["PageTurn backwards"] = {with = true, {0.5, 470, 10, RED, 10, 200, GREEN}},
    ProgressRadialCCW = {{0.25, 100, 250, GREEN, 380, 250, RED, 320, 50, BLUE}},
    ProgressRadialCW = {{0.25, 100, 250, RED, 380, 250, GREEN}},
    ProgressHorizontal = {{0.25, 110, 160, GREEN, 130, 160, RED}},
    ProgressVertical = {{0.25, 240, 250, GREEN, 240, 230, RED}},
    ProgressInOut = {{0.25, 190, 130, GREEN, 170, 130, RED}},
    ProgressOutIn = {{0.25, 50, 160, GREEN, 70, 50, RED}},
}

for name, moments in pairs(MOMENTS) do
    local function create(duration, scene)
        local class = _G["CCTransition" .. name:match("%a+")]
        if moments.with == nil then return class:create(duration, scene) end
        return class:create(duration, scene, moments.with)
    end

    test(name .. " plays without touches, and ends on the incoming scene", function()
        local _, incoming, heard = twoScenes()
        start(create(1, incoming))
        local now = 0
        for _, moment in ipairs(moments) do
            stage.step(1, moment[1] - now)
            now = moment[1]
            for i = 2, #moment, 3 do
                expect.pixel(unpack(moment, i, i + 2))
            end
            stage.tap(240, 160)
        end
        finish()
        expectAtRest(incoming, GREEN)
        stage.tap(240, 160)
        expect.equal(heard, {
            "out exitTransitionStart", "in enter", "out exit", "in enterTransitionFinish", "out cleanup", "in touched",
        })
    end)

    test(name .. " leaves both scenes fit for use, when it is cut short or takes no time", function()
        local outgoing, incoming = twoScenes()
        start(create(1, incoming))
        stage.step(1, 0.4)
        start(outgoing)
        expectAtRest(outgoing, RED)
        start(create(0, incoming))
        finish()
        expectAtRest(incoming, GREEN)
    end)
end

test("the orientation decides which way a flip turns", function()
    for _, case in ipairs({
        {CCTransitionFlipX, {}, 1, 1}, {CCTransitionFlipX, {kCCTransitionOrientationLeftOver}, 1, -1},
        {CCTransitionFlipY, {}, 2, 1}, {CCTransitionFlipY, {kCCTransitionOrientationDownOver}, 2, -1},
    }) do
        local class, orientation, axis, sign = unpack(case)
        local outgoing, incoming = twoScenes()
        start(class:create(1, incoming, unpack(orientation)))
        stage.step(1, 0.25)
        assert(select(axis, outgoing:getCamera():getEyeXYZ(0, 0, 0)) * sign > 0)
    end
end)

test("a scene under a pushed transition is not cleaned up, and comes back", function()
    local outgoing, incoming, heard = twoScenes()
    director:pushScene(CCTransitionFadeTR:create(1, incoming))
    finish()
    director:popScene()
    stage.step()
    expectAtRest(outgoing, RED)
    expect.equal(table.concat(heard, ","):find("out cleanup"), nil)
end)

test("a transition may replace a transition, whose scenes are exited and cleaned up", function()
    local _, abandoned, heard = twoScenes()
    start(CCTransitionSlideInL:create(1, abandoned))
    local last = sceneOf(BLUE, heard, "last")
    start(CCTransitionPageTurn:create(1, last, false))
    expect.pixel(9, 9, GREEN)
    finish()
    expectAtRest(last, BLUE)
    stage.tap(9, 9)
    expect.equal({unpack(heard, 3)}, {
        "out exit", "in enterTransitionFinish", "out cleanup", "in exitTransitionStart", "in exit", "in cleanup",
        "last enter", "last enterTransitionFinish", "last touched",
    })
end)

test("a transition ends although scripts stop the actions of every scene", function()
    local outgoing, incoming = twoScenes()
    start(CCTransitionSplitRows:create(1, incoming))
    for _, scene in ipairs({outgoing, incoming, director:getRunningScene()}) do
        scene:stopAllActions()
    end
    finish()
    expectAtRest(incoming, GREEN)
end)

test("an enter listener may drop the transition at once", function()
    local outgoing, incoming, heard = twoScenes()
    incoming:addNodeEventListener(NODE_EVENT, function(event)
        if event.name == "enter" then director:popToRootScene() end
    end)
    director:pushScene(CCTransitionFlipX:create(1, incoming))
    finish()
    expectAtRest(outgoing, RED)
    stage.tap(9, 9)
    expect.equal(heard[#heard], "out touched")
end)

test("a transition to the running scene leads there from an empty one", function()
    local running = twoScenes()
    start(CCTransitionTurnOffTiles:create(1, running))
    finish()
    expectAtRest(running, RED)
end)

test("a transition may lead to a transition, which plays inside it and then goes on alone", function()
    local _, incoming, heard = twoScenes()
    -- The outer one moves the inner one down from the top, while that moves the green scene in from the left.
    start(CCTransitionMoveInT:create(1, CCTransitionMoveInL:create(2, incoming)))
    stage.step(1, 0.25)
    expect.pixel(120, 240, GREEN)
    expect.pixel(360, 240, RED)
    expect.pixel(120, 80, RED)
    stage.step(1, 1.25)
    expect.pixel(400, 160, GREEN)
    expect.pixel(440, 160, RED)
    stage.tap(240, 160)
    finish()
    expectAtRest(incoming, GREEN)
    stage.tap(240, 160)
    expect.equal(heard, {
        "out exitTransitionStart", "in enter", "out exit", "out cleanup", "in enterTransitionFinish", "in touched",
    })
end)

test("an inner transition that ends first, or a scene that cuts both short, leaves every scene fit for use", function()
    local outgoing, incoming, heard = twoScenes()
    start(CCTransitionMoveInT:create(2, CCTransitionMoveInL:create(1, incoming)))
    finish()
    expectAtRest(incoming, GREEN)

    -- Back to the red scene, and cut short by the green one.
    local count = #heard
    start(CCTransitionMoveInT:create(1, CCTransitionMoveInL:create(1, outgoing)))
    stage.step(1, 0.5)
    start(incoming)
    expectAtRest(incoming, GREEN)
    stage.tap(240, 160)
    expect.equal({unpack(heard, count + 1)}, {
        "in exitTransitionStart", "out enter", "in exit", "out enterTransitionFinish", "out exitTransitionStart",
        "out exit", "out cleanup", "in enter", "in enterTransitionFinish", "in touched",
    })
end)

test("a stencil clips in the picture of a scene", function()
    local _, incoming = twoScenes()
    local clip = CCClippingNode:create(layerOf(RED, 240, 320))
    clip:addChild(layerOf(BLUE))
    incoming:addChild(clip)
    start(CCTransitionProgressInOut:create(1, incoming))
    stage.step(1, 0.5)
    expect.pixel(230, 160, BLUE)
    expect.pixel(250, 160, GREEN)
end)
