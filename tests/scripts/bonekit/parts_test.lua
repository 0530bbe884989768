local legs = require("legs")

test("a bone's transforms are live, and add to its pose", function()
    local _, armature = legs.add()
    local thigh, turn = armature:getBone("thigh"), DBTransform()
    expect.equal(turn, {x = 0, y = 0, skewX = 0, skewY = 0, scaleX = 1, scaleY = 1})
    turn:setRotation(90)
    thigh.offset = DBTransform(turn)
    thigh.offset.y = 5
    legs.draw()
    expect.near(armature:getBone("foot").global, {x = -40, y = 55, skewX = 90, skewY = 90})
    expect.pixel(60, 155, legs.RED)
    expect.error("invalid type in variable assignment", function() thigh.offset = nil end)
end)

test("what a slot shows can be changed, tinted and hidden", function()
    local node, armature = legs.add()
    local bone, slot = armature:getBone("foot"), armature:getSlot("foot")
    for _, case in ipairs({
        {legs.GREEN, function() slot:changeDisplay(1) end},
        {legs.GREEN, function() slot:changeDisplay(7) end},
        {legs.BLUE, function() node:setBoneTexture("foot", "blue", "legs") end},
        {legs.BLUE, function() node:setBoneTexture("foot", "missing", nil) end},
        {{0, 0, 128}, function() bone:updateColor(0, 0, 0, 0, 1, 1, 1, 0.5, true) end},
        {legs.BLACK, function() bone:setVisible(false) end},
        {{0, 0, 128}, function() bone:setVisible(true) end},
        {legs.BLACK, function() armature:removeBoneByName("thigh") end},
    }) do
        case[2]()
        legs.draw()
        expect.pixel(100, 110, case[1])
    end
    expect.equal({armature:getBone("foot"), armature:getSlot("foot"), armature:getBone(nil)}, {})
end)

test("a child armature plays along with its parent", function()
    local node, armature = legs.add()
    node:gotoAndPlay("walk", 0, legs.OWN, legs.OWN, 0, "", "all", false)
    armature:getSlot("foot"):changeDisplay(2)
    stage.step(1, 0.5)
    expect.equal(armature:getBone("foot"):getChildArmature().name, "toe")
    expect.pixel(110, 130, legs.BLUE)
end)

test("an armature is built by hand, and its slots are ordered and blended", function()
    local armature = Armature(boneKit.CCDBNode(CCNode:create()))
    stage.scene():addChild(CCBoneKit:create(armature))
    local bone = Bone()
    bone.origin.x = 50
    armature:addBone(bone)
    local function addSlot(color)
        local slot, display = Slot(nil), boneKit.CCDBNode(CCLayerColor:create(color, 10, 10))
        slot:setDisplay(display)
        bone:addChild(slot)
        display:delete()
        slot:delete()
        return slot
    end
    local red = addSlot(ccc4(255, 0, 0, 255))
    addSlot(ccc4(0, 0, 255, 255))
    legs.draw()
    expect.pixel(55, 5, legs.BLUE)
    red:setZOrder(1)
    expect.equal(red:setBlendMode("add"), "add")
    legs.draw()
    expect.pixel(55, 5, {255, 0, 255})
    expect.equal(armature:getBoneByDisplay(red:getDisplay()), bone)
end)

test("an atlas node is a display through its second base", function()
    local _, armature = legs.add()
    local node = CCDBAtlasNode()
    node:setOpacity(100)
    armature:getBone("hip"):setDisplay(node.__boneKit__Object__)
    expect.equal({node:getOpacity(), node:getParent():getParent() ~= nil}, {100, true})
    node:delete()
end)

test("what cannot be done is an error", function()
    local _, armature = legs.add()
    local _, other = legs.add()
    local hip, foot, slot = armature:getBone("hip"), armature:getBone("foot"), armature:getSlot("foot")
    expect.error("inside itself", foot.addChild, foot, hip)
    expect.error("inside itself", slot.setChildArmature, slot, armature)
    expect.error("not in this armature", other.removeBone, other, hip)
    expect.error("no bone of that name", other.addBone, other, hip, "missing")
    expect.error("in use elsewhere", slot.setDisplay, slot, other:getSlot("foot"):getDisplay())
    expect.error("error in function 'removeSlot'", armature.removeSlot, armature, nil)
    expect.equal(AnimationData.gotoFrame, nil)
end)
