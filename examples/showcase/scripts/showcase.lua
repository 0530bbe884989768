-- What the screens share. Each one lays itself out on a root node of 480 x 320, which is scaled to fit the window.

local showcase = {
    WIDTH = 480,
    HEIGHT = 320,
    -- The top of every screen is kept free for its title.
    TITLE_HEIGHT = 32,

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

function showcase.scene(name)
    local window = CCDirector:sharedDirector():getWinSize()
    local root = CCNode:create()
    root:setContentSize(showcase.WIDTH, showcase.HEIGHT)
    root:setAnchorPoint(0.5, 0.5)
    root:setPosition(window.width / 2, window.height / 2)
    root:setScale(math.min(window.width / showcase.WIDTH, window.height / showcase.HEIGHT))

    local scene = CCScene:create()
    scene:addChild(CCLayerGradient:create(ccc4(58, 16, 34, 255), ccc4(18, 12, 28, 255)))
    scene:addChild(root)
    require("screens." .. name).build(root)
    return scene
end

return showcase
