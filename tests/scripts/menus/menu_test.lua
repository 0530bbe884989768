local TOUCH_EVENT, CLICKED = 2, 4

local function array(...)
    local members = CCArray:create()
    for _, member in ipairs({...}) do
        members:addObject(type(member) == "number" and CCInteger:create(member) or member)
    end
    return members
end

local function menuOf(...)
    local menu = CCMenu:create()
    for tag, size in ipairs({...}) do
        local item = CCMenuItem:create()
        item:setContentSize(unpack(size))
        menu:addChild(item, 0, tag)
    end
    return menu
end

local function positions(menu)
    local all = {}
    for tag = 1, menu:getChildrenCount() do
        all[tag] = {menu:getChildByTag(tag):getPosition()}
    end
    return all
end

-- Items 1 and 2 are 40 points square, around (200, 160) and (280, 160). What misses them reaches a layer below.
local function playing()
    local heard = {}
    local below = CCLayer:create()
    below:addNodeEventListener(TOUCH_EVENT, function(touch)
        if touch.name == "began" then heard[#heard + 1] = "below" end
    end)
    below:setTouchEnabled(true)
    stage.scene():addChild(below)

    local menu = menuOf({40, 40}, {40, 40})
    menu:alignItemsHorizontallyWithPadding(40)
    local first, second = menu:getChildByTag(1), menu:getChildByTag(2)
    for _, item in ipairs({first, second}) do
        item:addNodeEventListener(CLICKED, function(tag) heard[#heard + 1] = tag end)
    end
    stage.scene():addChild(menu)
    stage.step()
    return menu, heard, first, second
end

test("the selection follows the finger, and the item on which it lifts is activated", function()
    local _, heard, first, second = playing()
    stage.touch("began", 181, 141)
    expect.equal({first:isSelected(), second:isSelected()}, {true, false})
    stage.touch("moved", 280, 160)
    expect.equal({first:isSelected(), second:isSelected()}, {false, true})
    stage.touch("ended", 280, 160)
    expect.equal({first:isSelected(), second:isSelected()}, {false, false})
    stage.drag(200, 160, 240, 160)
    expect.equal(heard, {2})
end)

test("a touch that the menu cannot use goes on to the nodes below", function()
    local menu, heard, first = playing()
    stage.tap(240, 160)
    for _, switch in ipairs({{first, "setEnabled"}, {first, "setVisible"}, {menu, "setEnabled"}}) do
        local node, setter = unpack(switch)
        node[setter](node, false)
        stage.tap(200, 160)
        node[setter](node, true)
    end
    stage.tap(200, 160)
    expect.equal(heard, {"below", "below", "below", "below", 1})
end)

test("items are hit as they are drawn, and the earlier of two wins", function()
    local _, heard, first = playing()
    first:setScale(4)
    stage.tap(270, 160)
    stage.tap(290, 160)
    expect.equal(heard, {1, 2})
end)

test("a second finger is not followed", function()
    local _, heard = playing()
    stage.touch("began", 200, 160, 0)
    stage.touch("began", 280, 160, 1)
    stage.touch("ended", 280, 160, 1)
    stage.touch("ended", 200, 160, 0)
    expect.equal(heard, {1})
end)

for name, interrupt in pairs({
    ["a cancellation"] = function() stage.touch("cancelled", 200, 160) end,
    ["a pushed scene"] = function()
        CCDirector:sharedDirector():pushScene(CCScene:create())
        stage.step()
        CCDirector:sharedDirector():popScene()
    end,
    ["the removal of the item"] = function(menu) menu:removeChildByTag(1) end,
    ["the removal of all items"] = function(menu, second)
        second:retain()
        menu:removeAllChildrenWithCleanup(false)
        menu:addChild(second)
        second:release()
    end,
}) do
    test(name .. " ends a touch without a tap, and the menu takes the next", function()
        local menu, heard, first, second = playing()
        stage.touch("began", 200, 160)
        interrupt(menu, second)
        stage.step()
        stage.touch("ended", 200, 160)
        assert(tolua.isnull(first) or not first:isSelected())
        stage.tap(280, 160)
        expect.equal(heard, {2})
    end)
end

test("a listener may destroy the menu, and the older listeners still get the item", function()
    local menu, heard, first = playing()
    first:addNodeEventListener(CLICKED, function(_, item)
        heard[#heard + 1] = tolua.type(item)
        menu:removeAllChildren()
        menu:removeSelf()
    end)
    stage.tap(200, 160)
    expect.equal(heard, {"CCMenuItem", 1})
end)

test("a line of items is centred by their scaled sizes", function()
    local menu = menuOf({40, 10}, {20, 30})
    menu:getChildByTag(1):setScale(2)
    menu:alignItemsVertically()
    expect.equal(positions(menu), {{0, 17.5}, {0, -12.5}})
    menu:alignItemsHorizontally()
    expect.equal(positions(menu), {{-12.5, 0}, {42.5, 0}})
end)

test("items are laid out in rows and in columns of given counts", function()
    local menu = menuOf({41, 30}, {20, 30}, {50, 30})
    menu:alignItemsInColumnsWithArray(array(2, 1))
    expect.equal(positions(menu), {{-80, 17}, {80, 17}, {0, -18}})
    menu:alignItemsInRowsWithArray(array(2, 1))
    expect.equal(positions(menu), {{-30, -95}, {-30, -135}, {21, -130}})
end)

test("counts that do not add up move nothing", function()
    local menu = menuOf({10, 10}, {10, 10})
    for _, counts in ipairs({{}, {1}, {1, 2}, {2, 0}, {-1, 3}}) do
        menu:alignItemsInColumnsWithArray(array(unpack(counts)))
        menu:alignItemsInRowsWithArray(array(unpack(counts)))
    end
    expect.equal(positions(menu), {{0, 0}, {0, 0}})
    expect.error("is no CCInteger", menu.alignItemsInRowsWithArray, menu, array(CCString:create("2")))
end)

test("a menu is made of an array of items, in their order", function()
    local last = CCMenuItem:create()
    local menu = CCMenu:createWithArray(array(CCMenuItem:create(), last))
    expect.equal({last:getZOrder(), menu:getPosition()}, {1, 240, 160})
    expect.error("is no CCMenuItem", CCMenu.createWithArray, CCMenu, array(CCMenuItem:create(), 7))
end)
