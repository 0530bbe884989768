local mime, zlib = require("mime"), require("zlib")
require("pack")

local H, V, D = kCCTMXTileHorizontalFlag, kCCTMXTileVerticalFlag, kCCTMXTileDiagonalFlag
local RED, GREEN, BLUE, WHITE, BLACK = {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}

-- A picture of 20 x 20: red and green above, blue and white below.
local function writeTiles()
    local canvas = CCRenderTexture:create(20, 20)
    canvas:begin()
    for i, color in ipairs({RED, GREEN, BLUE, WHITE}) do
        local square = CCLayerColor:create(ccc4(color[1], color[2], color[3], 255), 10, 10)
        square:setPosition((i - 1) % 2 * 10, i <= 2 and 10 or 0)
        square:visit()
    end
    canvas:endToLua()
    assert(canvas:saveToFile(stage.write("maps/tiles.png", "")))
end

local function layer(name, width, gids, compression, extra)
    local bytes = string.pack("<" .. ("I"):rep(#gids), unpack(gids))
    if compression then bytes = zlib.deflate(6, compression == "gzip" and 31 or 15)(bytes, "finish") end
    return ('<layer name="%s" width="%d" height="2" %s><data encoding="base64" compression="%s">\n %s\n</data></layer>')
        :format(name, width, extra or "", compression or "", (mime.b64(bytes)))
end

-- Tiles 1 to 4 are the quarters of the picture, and tile 5 is all of it.
local TILESETS = [[<tileset firstgid="1" tilewidth="10" tileheight="10"><image source="tiles.png"/></tileset>
    <tileset firstgid="5" source="sets/whole.tsx"/>]]

local function load(body, orientation, side)
    writeTiles()
    stage.write("maps/sets/whole.tsx", [[<tileset tilewidth="20" tileheight="20"><image source="tiles.png"/>
        <tile id="0"><properties><property name="solid" value="yes"/></properties></tile></tileset>]])
    stage.write("maps/map.tmx", ('<map orientation="%s" width="2" height="2" tilewidth="%d" tileheight="%d">%s</map>')
        :format(orientation or "orthogonal", side or 10, side or 10, body))
    local map = CCTMXTiledMap:create("maps/map.tmx")
    stage.scene():removeAllChildren()
    stage.scene():addChild(map)
    stage.step()
    return map
end

-- The colours of the four squares at the origin, in reading order.
local function squares()
    stage.step()
    return {{stage.pixel(5, 15)}, {stage.pixel(15, 15)}, {stage.pixel(5, 5)}, {stage.pixel(15, 5)}}
end

test("layers in each packing are drawn in order, and those with nothing to draw are left out", function()
    local map = load(TILESETS .. layer("zlib", 2, {4, 4, 4, 4}, "zlib") .. layer("plain", 2, {1, 0, 0, 0})
        .. layer("hidden", 2, {3, 3, 3, 3}, nil, 'visible="0"') .. layer("empty", 2, {0, 0, 0, 0})
        .. layer("short", 2, {3, 3, 3}) .. '<layer width="2" height="2"><data encoding="csv">3,3,3,3</data></layer>'
        .. layer("gzip", 1, {2, 0}, "gzip", 'x="1" y="1" opacity="0.5"'))
    expect.near(squares(), {RED, WHITE, WHITE, {128, 255, 128}}, 2)
    expect.equal({map:getChildrenCount(), map:layerNamed("gzip"):getTag(), stage.drawCalls()}, {3, 2, 3})
    expect.equal(map:getContentSize(), {width = 20, height = 20})
end)

test("each combination of flags turns the tile, with a sprite or without", function()
    local cases = {
        [0] = {RED, GREEN, BLUE, WHITE}, [H] = {GREEN, RED, WHITE, BLUE},
        [V] = {BLUE, WHITE, RED, GREEN}, [H + V] = {WHITE, BLUE, GREEN, RED},
        [D] = {RED, BLUE, GREEN, WHITE}, [D + H] = {BLUE, RED, WHITE, GREEN},
        [D + V] = {GREEN, WHITE, RED, BLUE}, [D + H + V] = {WHITE, GREEN, BLUE, RED},
    }
    for flags, colors in pairs(cases) do
        local tiles = load(TILESETS .. layer("tiles", 1, {0, 5 + flags}), nil, 20):layerNamed("tiles")
        expect.equal(squares(), colors)
        tiles:setTileGID(5 + H, ccp(0, 1))
        expect.equal({tiles:tileGIDAt(ccp(0, 1)), squares()}, {5, cases[H]})
        tiles:tileAt(ccp(0, 1))
        expect.equal(squares(), cases[H])
        tiles:setTileGID(5 + flags, ccp(0, 1))
        expect.equal(squares(), colors)
    end
end)

test("tiles come and go around one that is a sprite", function()
    local tiles = load(TILESETS .. layer("tiles", 2, {0, 2, 0, 4})):layerNamed("tiles")
    local sprite = tiles:tileAt(ccp(1, 1))
    expect.equal({tiles:tileAt(ccp(1, 1)), sprite:getTag(), tiles:tileAt(ccp(0, 0))}, {sprite, 3})
    tiles:setTileGID(1, ccp(0, 0))
    tiles:setTileGID(3, ccp(0, 1))
    tiles:removeTileAt(ccp(1, 0))
    sprite:setColor(ccc3(0, 255, 0))
    expect.equal(squares(), {RED, BLACK, BLUE, GREEN})
    sprite:removeSelf()
    tiles:setTileGID(0, ccp(0, 0))
    expect.equal({tiles:tileGIDAt(ccp(1, 1)), squares()}, {0, {BLACK, BLACK, BLUE, BLACK}})
end)

test("a coordinate outside the layer, or any after releaseMap, has no tile and takes none", function()
    local tiles = load(TILESETS .. layer("tiles", 2, {1, 2, 3, 4})):layerNamed("tiles")
    local function try(coordinate)
        tiles:setTileGID(4, coordinate)
        tiles:removeTileAt(coordinate)
        expect.equal({tiles:tileGIDAt(coordinate), tiles:tileAt(coordinate)}, {0})
    end
    for _, coordinate in ipairs({ccp(2, 0), ccp(-1, 1), ccp(0, 2), ccp(0, -1), ccp(0 / 0, 0)}) do try(coordinate) end
    tiles:releaseMap()
    try(ccp(0, 0))
    expect.equal(squares(), {RED, GREEN, BLUE, WHITE})
end)

test("the orientation places the tiles and gives them their depth", function()
    local cases = {orthogonal = {20, 20, -2}, isometric = {20, 10, -3}, hexagonal = {15, 10, 0}, unknown = {20, 20, -2}}
    local deep = layer("tiles", 2, {1, 2, 3, 4}):gsub("<data", '<property name="cc_vertexz" value="automatic"/><data')
    for orientation, expected in pairs(cases) do
        local sprite = load(TILESETS .. deep, orientation, 20):layerNamed("tiles"):tileAt(ccp(1, 0))
        expect.equal({sprite:getPositionX(), sprite:getPositionY(), sprite:getVertexZ()}, expected, orientation)
    end
end)

test("objects and properties reach their owners", function()
    local map = load('<property name="music" value="waltz"/>' .. TILESETS .. [[
        <objectgroup name="things" x="1"><property name="locked" value="1"/>
            <object name="door" x="3" y="4" height="6"><property name="to" value="cellar"/>
                <polygon points="0,0 7,2"/></object>
            <object name="door" x="99"/>
        </objectgroup>]])
    local group = map:objectGroupNamed("things")
    local door = group:objectNamed("door")
    local function text(owner, key) return owner:valueForKey(key):getCString() end
    local corner = door:objectForKey("points"):objectAtIndex(1)
    expect.equal({text(door, "x"), text(door, "y"), text(door, "to"), text(corner, "x"), text(corner, "y")},
        {"13", "10", "cellar", "17", "2"})
    expect.equal({map:propertyNamed("music"):getCString(), group:propertyNamed("locked"):getCString(),
        text(map:propertiesForGID(5), "solid"), map:propertyNamed("none")}, {"waltz", "1", "yes"})
end)

test("a faulty document is nil, or loses only what is faulty", function()
    expect.equal({CCTMXTiledMap:create("missing.tmx"), CCTMXTiledMap:createWithXML("<map>", "")}, {})
    stage.write("maps/ring.tsx", '<tileset source="ring.tsx"/>')
    load([[<image/><tile/><data encoding="base64">AAAA</data><object/><polygon points="1,1"/>
        <tileset firstgid="9" source="missing.tsx"/><tileset source="ring.tsx"/><tileset source="map.tmx"/>
        <layer width="2" height="2"><data encoding="base64" compression="zlib">junk</data></layer>]]
        .. TILESETS .. layer("tiles", 2, {1, 2, 3, 4}))
    expect.equal(squares(), {RED, GREEN, BLUE, WHITE})
end)

test("the picture of an image layer belongs to no tile set", function()
    local sky = '<imagelayer name="sky"><image source="sky.png"/></imagelayer>'
    load(sky .. TILESETS .. sky .. layer("tiles", 1, {0, 5}), nil, 20)
    expect.equal(squares(), {RED, GREEN, BLUE, WHITE})
end)

test("layers that a script makes from one record have tiles of their own", function()
    load(TILESETS .. layer("tiles", 2, {1, 2, 3, 4})):removeSelf()
    local info = CCTMXMapInfo:formatWithTMXFile("maps/map.tmx")
    local function make() return CCTMXLayer:create(info:getTilesets():objectAtIndex(0), info:getLayers():objectAtIndex(0), info) end
    make():removeTileAt(ccp(0, 0))
    stage.scene():addChild(make())
    expect.equal(squares(), {RED, GREEN, BLUE, WHITE})
end)

test("margin and spacing count in a tile's rectangle", function()
    local tiles = load('<tileset firstgid="1" tilewidth="6" tileheight="6" spacing="2" margin="1"><image source="tiles.png"/></tileset>'
        .. layer("tiles", 1, {1, 1})):layerNamed("tiles")
    expect.equal(tiles:getTileSet():rectForGID(4 + H), {origin = {x = 9, y = 9}, size = {width = 6, height = 6}})
end)

test("a picture is a map of its red values", function()
    local function picture(depth, pixels) return "\0\0\2" .. ("\0"):rep(9) .. string.pack("<HHbb", 2, 2, depth, 0) .. pixels end
    writeTiles()
    stage.write("grey.tga", picture(32, ("\1"):rep(16)))
    stage.write("map.tga", picture(24, "\0\0\1" .. "\0\0\0" .. "\9\8\2" .. "\0\0\3"))
    expect.equal({CCTileMapAtlas:create("maps/tiles.png", "grey.tga", 10, 10), CCTileMapAtlas:create("maps/tiles.png", "none", 10, 10)}, {})

    local map = CCTileMapAtlas:create("maps/tiles.png", "map.tga", 10, 10)
    stage.scene():addChild(map)
    expect.near({map:tileAt(ccp(0, 1)), squares()}, {{r = 2, g = 8, b = 9}, {BLUE, WHITE, GREEN, BLACK}}, 0)
    for _, position in ipairs({ccp(1, 0), ccp(1, 1), ccp(2, 0), ccp(0, 9)}) do map:setTile(ccc3(1, 0, 0), position) end
    expect.equal(squares(), {BLUE, GREEN, GREEN, BLACK})
end)

test("a parallax child moves by its share, and one without a ratio stays where it is put", function()
    local parent, parallax, child = CCNode:create(), CCParallaxNode:create(), CCNode:create()
    stage.scene():addChild(parent)
    parent:addChild(parallax)
    parent:setPosition(50, 0)
    parallax:setPosition(100, 20)
    parallax:addChild(child, 0, ccp(3, 3), ccp(0, 0))
    child:removeSelf()
    parallax:addChild(child, 0, ccp(0.5, 1), ccp(0, 1))
    expect.equal({child:getPosition()}, {50, 21})
    local plain = CCNode:create()
    CCNode.addChild(parallax, plain)
    stage.step()
    expect.equal({child:getPosition()}, {-75, 1})
    expect.equal({plain:getParent(), plain:getPosition()}, {parallax, 0, 0})
end)
