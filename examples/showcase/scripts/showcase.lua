-- What the screens share. Each one lays itself out on a root node of 480 x 320, which is scaled to fit the window.

local showcase = {
    WIDTH = 480,
    HEIGHT = 320,
    -- The top of every screen is kept free for its title and its back button.
    TITLE_HEIGHT = 32,

    FONT = "Helvetica",
    GOLD = ccc3(232, 176, 64),
    RED = ccc3(214, 72, 88),
    BLUE = ccc3(96, 176, 214),

    -- The events of addNodeEventListener.
    NODE_EVENT = 0,
    ENTER_FRAME_EVENT = 1,
    TOUCH_EVENT = 2,
    MENU_ITEM_CLICKED_EVENT = 4,
    KEYPAD_EVENT = 6,
}

-- Calls the function with the frame's delta time for as long as the node is on the stage.
function showcase.everyFrame(node, tick)
    node:addNodeEventListener(showcase.ENTER_FRAME_EVENT, tick)
    node:scheduleUpdate()
end

function showcase.array(...)
    local array = CCArray:create()
    for _, member in ipairs({...}) do
        array:addObject(member)
    end
    return array
end

function showcase.sequence(...)
    return CCSequence:create(showcase.array(...))
end

-- Adds the node to the parent at a position, or else at the origin, and answers it.
function showcase.place(parent, node, x, y)
    node:setPosition(x or 0, y or 0)
    parent:addChild(node)
    return node
end

-- How much the screens are scaled to fit the window.
local function zoom()
    local window = CCDirector:sharedDirector():getWinSize()
    return math.min(window.width / showcase.WIDTH, window.height / showcase.HEIGHT)
end

-- A line of text around a position. To be sharp, it is rendered at the size that it has in the window and scaled back.
function showcase.label(parent, text, x, y, fontSize)
    local label = CCLabelTTF:create(text, showcase.FONT, (fontSize or 12) * zoom())
    label:setScale(1 / zoom())
    return showcase.place(parent, label, x, y)
end

-- A button around a position. Answers its menu item, and the label on it.
function showcase.button(parent, text, x, y, onTap, width, height)
    width, height = width or 96, height or 26
    local item = CCMenuItemSprite:create(
        CCLayerColor:create(ccc4(124, 44, 68, 255), width, height),
        CCLayerColor:create(ccc4(214, 72, 88, 255), width, height),
        CCLayerColor:create(ccc4(70, 62, 72, 255), width, height))
    item:addNodeEventListener(showcase.MENU_ITEM_CLICKED_EVENT, function() onTap() end)
    showcase.place(parent, CCMenu:createWithItem(item), x, y)

    local label = showcase.label(item, text, width / 2, height / 2, 13)
    label:setScale(math.min(label:getScale(), (width - 8) / label:getContentSize().width))
    return item, label
end

-- Adds a node of the screens' size to the scene, fitted to the window.
function showcase.addCanvas(scene)
    local window = CCDirector:sharedDirector():getWinSize()
    local canvas = CCNode:create()
    canvas:setContentSize(showcase.WIDTH, showcase.HEIGHT)
    canvas:setAnchorPoint(0.5, 0.5)
    canvas:setScale(zoom())
    return showcase.place(scene, canvas, window.width / 2, window.height / 2)
end

local function buildFrontMenu(root)
    local COLUMNS, WIDTH, TOP = 4, 112, 232
    showcase.label(root, "Curtaincall", showcase.WIDTH / 2, 284, 32):setColor(showcase.GOLD)
    showcase.label(root, "Pick a screen. Escape leads back here.", showcase.WIDTH / 2, 252)

    local names = require("screens")
    local rowHeight = math.min(44, (TOP - 10) / math.ceil(#names / COLUMNS))
    for i, name in ipairs(names) do
        local column, row = (i - 1) % COLUMNS, math.floor((i - 1) / COLUMNS)
        local x, y = showcase.WIDTH / 2 + WIDTH * (column - (COLUMNS - 1) / 2), TOP - rowHeight * (row + 0.5)
        local title = require("screens." .. name).title
        showcase.button(root, title, x, y, function() showcase.open(name) end, WIDTH - 6, rowHeight - 6)
    end
end

local function addTitleBar(canvas, title)
    local height = showcase.TITLE_HEIGHT
    local bar = CCLayerColor:create(ccc4(0, 0, 0, 110), showcase.WIDTH, height)
    showcase.place(canvas, bar, 0, showcase.HEIGHT - height)
    showcase.label(bar, title, showcase.WIDTH / 2, height / 2, 17):setColor(showcase.GOLD)
    showcase.button(bar, "‹ Back", 36, height / 2, showcase.open, 62, 22)

    bar:addNodeEventListener(showcase.KEYPAD_EVENT, function(event)
        if event.key == "back" then showcase.open() end
    end)
    bar:setKeypadEnabled(true)
end

-- A new scene with the screen of that name, or else with the front menu.
function showcase.scene(name)
    local scene = CCScene:create()
    scene:addChild(CCLayerGradient:create(ccc4(58, 16, 34, 255), ccc4(18, 12, 28, 255)))
    if name then
        local screen = require("screens." .. name)
        screen.build(showcase.addCanvas(scene))
        addTitleBar(showcase.addCanvas(scene), screen.title)
    else
        buildFrontMenu(showcase.addCanvas(scene))
    end
    return scene
end

-- Each change of screen takes the next of these: a class, and what its create needs beside a time and a scene.
local TRANSITIONS = {
    {CCTransitionPageTurn, false}, {CCTransitionPageTurn, true}, {CCTransitionSlideInR}, {CCTransitionSlideInL},
    {CCTransitionFadeTR}, {CCTransitionCrossFade}, {CCTransitionZoomFlipX}, {CCTransitionProgressRadialCW},
    {CCTransitionSplitCols}, {CCTransitionTurnOffTiles}, {CCTransitionShrinkGrow}, {CCTransitionProgressInOut},
    {CCTransitionMoveInT}, {CCTransitionFlipY}, {CCTransitionRotoZoom}, {CCTransitionFade},
}
local lastTransition = 0

-- Goes to the screen of that name, or else to the front menu.
function showcase.open(name)
    local director = CCDirector:sharedDirector()
    -- A transition holds back touches, but not the back key.
    if tolua.type(director:getRunningScene()) ~= "CCScene" then return end

    lastTransition = lastTransition % #TRANSITIONS + 1
    local transition = TRANSITIONS[lastTransition]
    director:replaceScene(transition[1]:create(0.6, showcase.scene(name), unpack(transition, 2)))
end

return showcase
