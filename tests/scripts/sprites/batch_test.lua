local PICTURE = "images/quarters.png"
local RED, GREEN, BLUE, BLACK = {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}
local CORNERS = {[RED] = {0, 0}, [GREEN] = {8, 0}, [BLUE] = {0, 8}}
local UNPLACED = 4294967295

local function square(color, x, y)
    local sprite = CCSprite:create(PICTURE, CCRect(CORNERS[color][1], CORNERS[color][2], 8, 8))
    sprite:setPosition(x or 100, y or 100)
    return sprite
end

local function add(parent, child, z)
    parent:addChild(child, z or 0)
    return child
end

local function newBatch()
    return add(stage.scene(), CCSpriteBatchNode:create(PICTURE))
end

local function indices(...)
    local list = {}
    for i, sprite in ipairs({...}) do list[i] = sprite:getAtlasIndex() end
    return list
end

test("a batch that has grown draws in one call", function()
    local batch = newBatch()
    for i = 0, 99 do
        batch:addChild(square(i % 2 == 0 and RED or GREEN, 10 + i % 10 * 10, 10 + math.floor(i / 10) * 10))
    end
    stage.step()
    expect.equal(stage.drawCalls(), 1)
    expect.pixel(10, 10, RED)
    expect.pixel(100, 100, GREEN)
end)

test("children follow every change of their parent", function()
    local parent = add(newBatch(), square(RED))
    local child = add(parent, square(GREEN, 24, 4))
    local changes = {
        {120, 100, function() end},
        {220, 100, function() parent:setPositionX(200) end},
        {200, 80, function() parent:setRotation(90) end},
        {200, 60, function() parent:setScale(2) end},
        {208, 52, function() parent:setAnchorPoint(CCPoint(0, 0)) end},
        {258, 52, function() parent:setPositionX(0) parent:setDirty(false) parent:setPositionX(250) end},
    }
    for _, change in ipairs(changes) do
        change[3]()
        stage.step()
        expect.pixel(change[1], change[2], GREEN)
        assert(not child:isDirty())
    end

    child:setColor(ccc3(0, 100, 0))
    stage.step()
    expect.pixel(258, 52, {0, 100, 0})
    parent:setVisible(false)
    stage.step()
    expect.pixel(258, 52, BLACK)
end)

test("the atlas follows the drawing order", function()
    local batch = newBatch()
    local a, other = add(batch, square(RED)), add(batch, square(BLUE))
    local above, below = add(a, square(GREEN, 4, 4), 1), add(a, square(BLUE, 4, 4), -1)
    stage.step()
    expect.equal(indices(below, a, above, other), {0, 1, 2, 3})
    expect.equal({batch:lowestAtlasIndexInChild(a), batch:highestAtlasIndexInChild(a)}, {0, 2})
    expect.equal({batch:atlasIndexForChild(other, 0), batch:atlasIndexForChild(above, 1)}, {3, 2})
    expect.pixel(100, 100, BLUE)

    batch:reorderChild(other, -5)
    stage.step()
    expect.equal(indices(other, below, a, above), {0, 1, 2, 3})
    expect.pixel(100, 100, GREEN)

    above:setZOrder(-2)
    stage.step()
    expect.equal(indices(other, above, below, a), {0, 1, 2, 3})
    expect.pixel(100, 100, RED)
end)

test("a sprite that leaves takes its children's quads, and draws itself again", function()
    local roads = {
        function(_, sprite) sprite:removeSelf() end,
        function(batch) batch:removeChildAtIndex(1, true) end,
        function(batch) batch:removeAllChildren() end,
        function(batch) batch:removeSelf() end,
    }
    for i, leave in ipairs(roads) do
        local batch = newBatch()
        local first, parent, last = add(batch, square(BLUE, 20)), add(batch, square(RED)), add(batch, square(BLUE, 40))
        local child = add(parent, square(GREEN, 24, 4))
        stage.step()
        parent:retain()
        leave(batch, parent)
        expect.equal(indices(parent, child), {UNPLACED, UNPLACED})
        if i <= 2 then expect.equal(indices(first, last), {0, 1}) end

        add(stage.scene(), parent):setPositionY(200)
        parent:release()
        stage.step()
        expect.pixel(100, 100, BLACK)
        expect.pixel(40, 100, i <= 2 and BLUE or BLACK)
        expect.pixel(100, 200, RED)
        expect.pixel(120, 200, GREEN)
        stage.scene():removeAllChildren()
    end
end)

test("it refuses what it cannot draw", function()
    expect.equal({CCSpriteBatchNode:create("missing.png"), CCSpriteBatchNode:createWithTexture(nil)}, {})
    expect.equal({CCSpriteBatchNode:create(PICTURE, 2 ^ 32)}, {})

    local batch = newBatch()
    local member, carrier, foreign = add(batch, square(RED)), square(RED), square(RED)
    carrier:addChild(CCNode:create())
    newBatch():appendChild(foreign)
    for _, node in ipairs({CCNode:create(), CCSprite:create(), carrier, foreign}) do
        batch:addChild(node)
        member:addChild(node)
        expect.equal(node:getParent(), nil)
    end
    batch:removeChildAtIndex(1, true)
    batch:setTexture(nil)
    member:setTexture(nil)
    stage.step()
    expect.pixel(100, 100, RED)
end)

test("editing the atlas apart from the tree keeps it whole", function()
    local batch = newBatch()
    local a, b, loose = add(batch, square(RED, 20)), add(batch, square(GREEN, 40)), square(BLUE, 60)
    batch:insertChild(loose, 3)
    batch:appendChild(a)
    batch:removeSpriteFromAtlas(loose)
    expect.equal(indices(a, b, loose), {0, 1, UNPLACED})

    batch:insertChild(loose, 0)
    expect.equal(indices(a, b, loose), {1, 2, 0})
    expect.equal(batch:rebuildIndexInOrder(b, 0), 1)
    batch:rebuildIndexInOrder(a, 1000)
    expect.equal(indices(a, b, loose), {1, 0, 2})

    batch:removeSpriteFromAtlas(a)
    batch:addChild(loose, -1)
    stage.step()
    expect.equal(indices(a, b, loose), {UNPLACED, 1, 0})
    a:removeSelf()
    stage.step()
    expect.near({{stage.pixel(20, 100)}, {stage.pixel(40, 100)}, {stage.pixel(60, 100)}}, {BLACK, GREEN, BLUE}, 2)
end)

test("listeners may change the batch while it is emptied", function()
    local batch = newBatch()
    local first, second = add(batch, square(RED)), add(batch, square(RED))
    first:addNodeEventListener(0, function(event)
        if event.name == "exit" then
            second:removeSelf()
            batch:addChild(square(GREEN, 50, 50))
        end
    end)
    batch:removeAllChildren()
    stage.step()
    expect.pixel(100, 100, BLACK)
    expect.pixel(50, 50, GREEN)
end)
