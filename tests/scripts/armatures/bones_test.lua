local figures = require("figures")
local add, at = figures.add, figures.at

local PICTURE = "images/quarters.png"

test("an armature is built by hand, and actions move its bones", function()
    local armature = add("", 100, 100)
    local arm, hand = CCBone:create("arm"), CCBone()
    hand:setName("hand")
    armature:addBone(arm, nil)
    armature:addBone(hand, "arm")
    local skin = CCSkin:create(PICTURE)
    local data = CCBaseData():create()
    data.x = 10
    data:setColor(ccc4(255, 128, 255, 255))
    skin:setSkinData(data)
    hand:addDisplay(skin, 0)
    hand:changeDisplayWithIndex(0, false)
    hand:setPosition(20, 0)
    hand:release()
    expect.equal({skin:getBone(), skin:getDisplayName(), skin:getSkinData().x}, {hand, PICTURE, 10})

    arm:runAction(CCRotateTo:create(0, -90))
    armature:setColor(ccc3(128, 255, 255))
    stage.step(2)
    expect.near(skin:convertToWorldSpaceAR(ccp(0, 0)), {x = 100, y = 130})
    expect.pixel(96, 126, {128, 0, 0})
    expect.pixel(96, 134, {0, 128, 0})
end)

test("a skin's data is a const view of its own record, which lasts as long as the skin", function()
    local skin, other = CCSkin:create(PICTURE), CCSkin:create(PICTURE)
    local data = CCBaseData()
    data.x = 7
    skin:setSkinData(data)
    local view = skin:getSkinData()
    expect.equal({tolua.type(view), view.x}, {"const CCBaseData", 7})
    other:setSkinData(view)
    data.x = 8
    skin:setSkinData(data)
    expect.equal({view.x, other:getSkinData().x}, {8, 7})
    for _, case in ipairs({{"getColor", "CCBaseData"}, {"setColor", "CCBaseData"}, {"retain", "CCObject"}}) do
        local name, class = unpack(case)
        expect.error(("argument #1 is 'const CCBaseData'; '%s' expected"):format(class), view[name], view)
    end

    local held = CCSkin()
    local kept = held:getSkinData()
    held = nil
    collectgarbage()
    expect.equal({tolua.isnull(kept), kept.x}, {false, 0})
    stage.step()
    expect.equal(tolua.isnull(view), true)
    expect.error("invalid 'self' in accessing variable 'x'", function() return view.x end)
end)

test("bones change their parent and leave, and cannot make a loop", function()
    local leg = add("leg")
    local hip, knee, foot = leg:getBone("hip"), leg:getBone("knee"), leg:getBone("foot")
    leg:changeBoneParent(hip, "foot")
    foot:addChildBone(foot)
    leg:addBone(CCBone:create("knee"), "hip")
    expect.equal({hip:getParentBone() == nil, foot:getParentBone(), leg:getBone("knee")}, {true, knee, knee})

    leg:changeBoneParent(foot, "hip")
    expect.near(at(leg, "foot"), {0, 20})
    foot:removeFromParent(true)
    expect.equal({at(leg, "foot"), foot:getParent()}, {{0, -20}, leg})

    leg:changeBoneParent(foot, "knee")
    leg:removeBone(knee, false)
    expect.equal(foot:getParentBone():getName(), "thigh")
    leg:removeBone(hip, true)
    expect.equal({leg:getBoneDic():count(), leg:getChildrenCount(), tolua.isnull(foot)}, {0, 0, true})
end)

test("the display list takes any node, and indexes past its end change nothing", function()
    local cards = add("cards", 100, 100)
    local top = cards:getBone("top")
    local manager = top:getDisplayManager()
    local patch = CCLayerColor:create(ccc4(255, 255, 0, 255), 4, 4)
    top:addDisplay(patch, 99)
    top:changeDisplayWithIndex(3, false)
    top:changeDisplayWithIndex(4, false)
    top:removeDisplay(4)
    top:addDisplay(cards, 0)
    top:removeDisplay(0)
    expect.equal({manager:getCurrentDisplayIndex(), manager:getDecorativeDisplayList():count()}, {2, 3})
    expect.equal(tolua.type(top:getDisplayRenderNodeType()), "DisplayType")
    stage.step()
    expect.pixel(102, 102, {255, 255, 0})
    expect.pixel(96, 104, figures.BLACK)

    manager:setVisible(false)
    stage.step()
    expect.pixel(102, 102, figures.RED)

    local other = CCDisplayManager:create(top)
    other:addDisplay(CCSkin:create(PICTURE), 0)
    other:changeDisplayWithIndex(0, false)
    top:setDisplayManager(other)
    stage.step()
    expect.pixel(102, 102, figures.GREEN)
    expect.equal(tolua.isnull(patch), true)

    top:setChildArmature(CCArmature:create("leg"))
    expect.equal({top:getChildArmature():getName(), other:getDecorativeDisplayList():count()}, {"leg", 1})
end)

test("boxes and hits follow the displays, and the anchor point starts on the bones' origin", function()
    local cards = add("cards", 100, 100)
    cards:setScale(2)
    local box = {origin = {x = 84, y = 84}, size = {width = 48, height = 32}}
    expect.near({cards:boundingBox(), cards:getCascadeBoundingBox()}, {box, box})
    expect.near(cards:getBone("under"):getDisplayManager():getBoundingBox().origin, {x = 0, y = -8})
    for x, name in pairs({[-7] = "top", [7] = "top", [9] = "under", [17] = false}) do
        local bone = cards:getBoneAtPoint(x, 0)
        expect.equal(bone and bone:getName() or false, name)
    end

    cards:setAnchorPoint(ccp(0, 0))
    expect.near(cards:boundingBox().origin, {x = 100, y = 100})
    cards:getBone("under"):setPosition(0, 4)
    cards:updateOffsetPoint()
    expect.near({cards:getContentSize(), cards:boundingBox().origin}, {{width = 24, height = 20}, box.origin})
end)

test("a batch draws armatures together for as long as they share a texture", function()
    local cases = {{"cards", "leg", calls = 1}, {"cards", "other", "cards", calls = 3}}
    for _, case in ipairs(cases) do
        local batch = CCBatchNode()
        batch:setPosition(0, 100)
        stage.scene():addChild(batch)
        batch:release()
        for i, name in ipairs(case) do add(name, 50 * i, 0, batch) end
        for _ = 1, 2 do
            stage.step()
            expect.equal(stage.drawCalls(), case.calls)
        end
        for i in ipairs(case) do expect.pixel(50 * i - 4, 104, figures.RED) end
        batch:removeFromParent()
    end
end)

test("in a batch, another child does not interrupt the skins, and a blend function does", function()
    local batch = CCBatchNode:create()
    stage.scene():addChild(batch)
    add("cards", 100, 100, batch)
    batch:addChild(CCLayerColor:create(ccc4(0, 0, 255, 255)))
    local second = add("cards", 200, 100, batch)
    stage.step()
    expect.equal(stage.drawCalls(), 2)
    expect.pixel(96, 104, figures.RED)

    local additive = second:getBlendFunc()
    additive.dst = additive.src
    second:setBlendFunc(additive)
    stage.step()
    expect.equal(stage.drawCalls(), 3)
    expect.pixel(196, 104, {255, 0, 255})
end)

test("an armature is unhooked from its batch on every way out, and by no other batch", function()
    local texture = CCTextureCache:sharedTextureCache():addImage(PICTURE)
    local ways = {
        function(batch, armature) batch:removeChild(armature, true) end,
        function(batch) batch:removeAllChildren() end,
        function() stage.step() end,
    }
    for i, leave in ipairs(ways) do
        local batch = CCBatchNode:create()
        local cards = add("cards", 50 * i, 100, batch)
        cards:retain()
        CCBatchNode:create():removeChild(cards, true)
        expect.equal({cards:getBatchNode(), cards:getTextureAtlas()}, {batch, batch:getTexureAtlasWithTexture(texture)})

        leave(batch, cards)
        expect.equal(cards:getBatchNode(), nil)
        expect.equal(cards:getTextureAtlas(), cards:getTexureAtlasWithTexture(texture))
        stage.scene():addChild(cards)
        cards:release()
        stage.step()
        expect.pixel(50 * i - 4, 104, figures.RED)
    end
end)
