-- An island drifts by under clouds that move faster. A touch plants or fells a tree.

local showcase = require("showcase")

local TREE = 4

local function cloud(width)
    local shape = CCDrawNode:create()
    for _, puff in ipairs({{-0.3, 0.22}, {0, 0.3}, {0.3, 0.2}}) do
        shape:drawDot(ccp(puff[1] * width, 0), puff[2] * width, ccc4f(1, 1, 1, 0.45))
    end
    return shape
end

local function build(root)
    local map = CCTMXTiledMap:create("tilemaps/island.tmx")
    local harbour = map:objectGroupNamed("places"):objectNamed("harbour")
    local sign = CCLabelTTF:create("harbour", "Helvetica", 13)
    sign:setPosition(harbour:valueForKey("x"):intValue(), harbour:valueForKey("y"):intValue())
    map:addChild(sign, 2)

    local scenery = CCParallaxNode:create()
    scenery:addChild(map, 0, ccp(1, 1), ccp(0, 0))
    for i = 1, 4 do
        scenery:addChild(cloud(50 + i * 10), 1, ccp(1.8, 1), ccp(i * 230 - 130, 40 + i * 70 % 200))
    end
    local window = CCClippingRegionNode:create(CCRect(0, 0, showcase.WIDTH, map:getContentSize().height))
    window:addChild(scenery)
    root:addChild(window)

    local time, spare = 0, map:getContentSize().width - showcase.WIDTH
    showcase.everyFrame(scenery, function(dt)
        time = time + dt
        scenery:setPositionX(-spare * (1 + math.sin(time / 4)) / 2)
    end)

    local things, side = map:layerNamed("things"), map:getTileSize().width
    map:addNodeEventListener(showcase.TOUCH_EVENT, function(touch)
        local place = map:convertToNodeSpace(ccp(touch.x, touch.y))
        local cell = ccp(math.floor(place.x / side), map:getMapSize().height - 1 - math.floor(place.y / side))
        things:setTileGID(things:tileGIDAt(cell) == 0 and TREE or 0, cell)
    end)
    map:setTouchEnabled(true)
end

return {title = "Tile maps", build = build}
