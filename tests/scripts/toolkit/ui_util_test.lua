local kit = require("kit")
local add, child = kit.add, kit.child

local function label(text)
    return CCLabelTTF:create(text or "Text", "Helvetica", 20)
end

local function box(width, height)
    local node = CCNode:create()
    node:setContentSize(width, height)
    return node
end

test("a stroke is a ring of the label in its colour, and leaves the label as it was", function()
    local block = label("█")
    block:setPosition(7, 9)
    block:setColor(ccc3(1, 2, 3))
    local blend, size = block:getBlendFunc().dst, block:getTexture():getContentSize()
    local stroke = UIUtil:createStroke(block, 4, ccc3(255, 0, 128))
    expect.equal(stroke:getSprite():getContentSize(), {width = size.width + 8, height = size.height + 8})
    expect.equal({block:getPositionX(), block:getColor().b, block:getBlendFunc().dst}, {7, 3, blend})

    block:setColor(ccc3(255, 255, 255))
    add(stroke, 96, 96)
    add(block, 100, 100)
    stage.step()
    expect.pixel(100, 100, {255, 255, 255})
    expect.pixel(100 - size.width / 2 - 5, 100, {0, 0, 0})
    local red, green, blue = stage.pixel(100 - size.width / 2 - 1, 100)
    assert(red == 255 and green == 0 and blue >= 128)

    expect.equal({UIUtil:createStroke(block, 0, nil), UIUtil:createStroke(nil, 1, nil)}, {})
    -- A canvas that would take more than the picture of a text may is refused as that picture is.
    expect.equal({UIUtil:createStroke(block, 8000, nil), stage.logged("A text cannot be drawn in")}, {nil, 1})
end)

test("a shader is compiled once for its key, and set on a whole tree", function()
    local vertex = "attribute vec4 a_position; void main() { gl_Position = CC_MVPMatrix * a_position; }"
    local program = UIUtil:shaderForKey("teal", vertex, "void main() { gl_FragColor = vec4(0.0, 1.0, 1.0, 1.0); }")
    expect.equal({UIUtil:shaderForKey("teal"), UIUtil:shaderForKey("teal", "junk", "junk")}, {program, program})
    expect.equal({UIUtil:shaderForKey("broken", vertex, "junk"), UIUtil:shaderForKey("broken"), UIUtil:shaderForKey("")},
        {})

    local root = add(CCNode:create())
    add(CCSprite:create("images/quarters.png"), 100, 100, add(CCNode:create(), 0, 0, root))
    UIUtil:setShaderWithChildren(root, program)
    stage.step()
    expect.pixel(100, 100, {0, 255, 255})
end)

test("labels are rendered larger and scaled back", function()
    local outer = label()
    local inner = add(label(), 0, 0, add(CCNode:create(), 0, 0, outer))
    inner:setDimensions(CCSize(50, 30))
    UIUtil:fixLabel(outer, 2, false)
    expect.equal({outer:getFontSize(), outer:getScale(), outer:getFontName(), inner:getFontSize()},
        {40, 0.5, "Helvetica", 20})
    UIUtil:fixLabel(outer, 2, true, "Courier")
    expect.equal({inner:getFontSize(), inner:getFontName(), inner:getDimensions()},
        {40, "Courier", {width = 100, height = 60}})
end)

test("particle systems are given a time, or handed to a function that may remove them", function()
    local outer = add(CCParticleSystemQuad:create())
    local middle = add(CCNode:create(), 0, 0, outer)
    local inner = add(CCParticleFire:create(), 0, 0, middle)
    UIUtil:fixParticle(outer, 2, 3)
    expect.equal({outer:getDuration(), outer:getLife(), outer:isAutoRemoveOnFinish(), inner:getDuration()},
        {2, 3, true, -1})
    UIUtil:fixParticle(outer, 4, 5, "anything true")
    expect.equal(inner:getDuration(), 4)

    local seen = {}
    local handler = LuaEventHandler:create(function(system)
        table.insert(seen, system)
        system:removeAllChildrenWithCleanup(true)
    end)
    UIUtil:fixParticleWithHandler(middle, handler)
    UIUtil:fixParticleWithHandler(outer, handler, true)
    expect.equal(seen, {outer, inner})
end)

-- How to make one, and the properties that are copied, each with a value to try.
local KINDS = {
    CCLabelTTF = {label, FontName = "Courier", FontSize = 31, Opacity = 99, Dimensions = CCSize(80, 40),
        HorizontalAlignment = kCCTextAlignmentRight, VerticalAlignment = kCCVerticalTextAlignmentBottom},
    CCLabelBMFont = {function() return CCLabelBMFont:create("AB", "labels/capitals.fnt") end,
        FntFile = "labels/capitals.fnt", Opacity = 99, Color = ccc3(1, 2, 3)},
    CCSprite = {function() return CCSprite:create("images/quarters.png") end,
        TextureRect = CCRect(1, 1, 2, 3), FlipX = true, FlipY = true, Opacity = 99, Color = ccc3(1, 2, 3)},
    CCScale9Sprite = {function() return CCScale9Sprite:create("images/quarters.png") end,
        PreferredSize = CCSize(70, 30), Opacity = 99, Color = ccc3(1, 2, 3)},
    CCControlButton = {function() return CCControlButton:create() end,
        Selected = true, PreferredSize = CCSize(70, 30), ZoomOnTouchDown = true, Opacity = 99, Color = ccc3(1, 2, 3)},
    CCParticleSystemQuad = {function() return add(CCParticleSystemQuad:createWithTotalParticles(9)) end,
        TotalParticles = 21, PositionType = kCCPositionTypeGrouped, AutoRemoveOnFinish = true, BlendAdditive = true,
        SourcePosition = ccp(1, 2), PosVar = ccp(3, 4), Gravity = ccp(5, 6), Duration = 7, EmissionRate = 8,
        StartColor = ccc4f(0, 0, 1, 1), StartColorVar = ccc4f(0, 1, 0, 1), EndColor = ccc4f(1, 0, 0, 1),
        EndColorVar = ccc4f(1, 1, 0, 1)},
    CCNode = {function() return CCNode:create() end, ContentSize = CCSize(12, 34)},
}
for i, name in ipairs({"Life", "Angle", "Speed", "TangentialAccel", "RadialAccel", "StartSize", "EndSize", "StartSpin",
    "EndSpin"}) do
    KINDS.CCParticleSystemQuad[name], KINDS.CCParticleSystemQuad[name .. "Var"] = 10 + i, 20 + i
end
local PLACEMENT = {PositionX = 5, AnchorPoint = ccp(0.25, 1), ScaleX = 2, ScaleY = 3, Rotation = 4, Visible = false,
    VertexZ = 6, SkewX = 7, SkewY = 8}

-- A record as the list of its numbers.
local function flat(value)
    if type(value) ~= "userdata" then return value end
    if value.origin then return {flat(value.origin), flat(value.size)} end
    return {value.x or value.width or value.r, value.y or value.height or value.g, value.b}
end

test("a copy is of the node's kind, with its properties, and `duplicate` gives them to another", function()
    for class, kind in pairs(KINDS) do
        local source, target, wanted = kind[1](), kind[1](), {}
        for _, properties in ipairs({kind, PLACEMENT}) do
            for name, value in pairs(properties) do
                if name ~= 1 then
                    source["set" .. name](source, value)
                    wanted[name] = flat(value)
                end
            end
        end
        local copy = UIUtil:copyNode(source)
        stage.scene():addChild(copy)
        UIUtil:duplicate(target, source, class)
        expect.equal(tolua.type(copy), class)
        for _, node in ipairs({copy, target}) do
            for name, value in pairs(wanted) do
                expect.equal(flat((node["get" .. name] or node["is" .. name])(node)), value, class .. " " .. name)
            end
        end
    end
end)

test("only the settings of a particle system's own mode are copied", function()
    local source, target = add(CCParticleSystemQuad:create()), add(CCParticleSystemQuad:create())
    local RADIAL = {"StartRadius", "StartRadiusVar", "EndRadius", "EndRadiusVar", "RotatePerSecond", "RotatePerSecondVar"}
    source:setEmitterMode(kCCParticleModeRadius)
    source:setSpeed(50)
    for i, name in ipairs(RADIAL) do source["set" .. name](source, i) end
    UIUtil:duplicate(target, source, "CCParticleSystem")
    for i, name in ipairs(RADIAL) do expect.equal(target["get" .. name](target), i, name) end
    expect.equal({target:getEmitterMode(), target:getSpeed()}, {kCCParticleModeRadius, 0})
end)

test("a tree is copied without texts, and a button with its titles but no further children", function()
    local root = CCLayer:create()
    add(CCScale9Sprite:create("images/quarters.png"), 100, 100, root):setPreferredSize(CCSize(80, 80))
    add(label(), 0, 0, root)
    local button = add(CCControlButton:create("On", "Helvetica", 12), 300, 100, root)
    button:setTitleForState(CCString:create("Off"), CCControlStateDisabled)
    button:setEnabled(false)
    add(CCNode:create(), 0, 0, button)

    expect.equal(UIUtil:copyNode(root, false):getChildrenCount(), 0)
    local copy = UIUtil:copyNode(root)
    expect.equal({tolua.type(copy), child(copy, 2):getString()}, {"CCNode", ""})
    expect.equal({child(copy, 3):getCurrentTitle():getCString(), child(copy, 3):getChildrenCount()}, {"Off", 2})

    local function corners(node)
        stage.scene():addChild(node)
        stage.step()
        node:setVisible(false)
        return {{stage.pixel(62, 62)}, {stage.pixel(137, 62)}, {stage.pixel(62, 137)}, {stage.pixel(137, 137)}}
    end
    copy:retain()
    local original = corners(root)
    assert(original[3][1] + original[3][2] + original[3][3] > 0)
    expect.equal(corners(copy), original)
    copy:release()
end)

test("`duplicate` needs both nodes to be of the named class, and takes an unknown one for a node", function()
    local target, source = CCSprite:create(), box(12, 34)
    for _, class in ipairs({"CCSprite", "CCLayer"}) do
        UIUtil:duplicate(target, source, class)
    end
    expect.equal(target:getContentSize().width, 0)
    UIUtil:duplicate(target, source, "CCMenu")
    expect.equal(target:getContentSize().width, 12)
end)

test("a node changes its parent in place, unless the new one cannot take it", function()
    local from, to = add(CCNode:create(), 10, 20), add(CCNode:create(), 100, 100)
    to:setScale(2)
    local node = add(CCNode:create(), 110, 40, from)
    local below = add(CCNode:create(), 0, 0, node)
    node:runAction(CCDelayTime:create(9))
    stage.step()
    expect.near(UIUtil:positionRelative(node, to), {x = 10, y = -20})
    expect.equal({UIUtil:positionRelative(stage.scene(), to), UIUtil:positionRelative(node, nil)},
        {{x = 0, y = 0}, {x = 0, y = 0}})

    local function state() return {node:getParent(), node:getPositionX(), node:getZOrder(), node:getTag()} end
    expect.equal(UIUtil:changeParent(node, to, 3, 4), node)
    expect.near({state(), node:numberOfRunningActions()}, {{to, 10, 3, 4}, 0})
    for _, refuser in ipairs({node, below, CCSpriteBatchNode:create("images/quarters.png")}) do
        UIUtil:changeParent(node, refuser)
        expect.near(state(), {to, 10, 3, 4})
    end
    UIUtil:changeParent(node, from, 0, 0)
    expect.near(state(), {from, 110, 0, -1})
end)

test("children are delivered in their order, but not into themselves", function()
    local from, to, children = add(CCNode:create()), add(CCNode:create()), {}
    for i = 1, 3 do children[i] = add(CCNode:create(), i, 0, from) end
    stage.step()
    LuaProxy:deliverChildren(from, to)
    expect.equal({from:getChildrenCount(), {child(to, 1), child(to, 2), child(to, 3)}}, {0, children})
    LuaProxy.deliverChildren(nil, to, children[2])
    expect.equal({to:getChildrenCount(), children[2]:getChildrenCount()}, {1, 2})
end)

test("the touched child is the first under the point, as its own class", function()
    local root = add(CCNode:create(), 100, 100)
    local first, second = add(box(20, 20), 0, 0, root), add(CCLayerColor:create(ccc4(0, 0, 0, 0), 20, 20), 10, 0, root)
    expect.equal({touchedNodesChild(root, 115, 105, "CCSprite"), touchedNodesChild(root, 130.9, 105)}, {first, second})
    expect.equal({tolua.type(first), touchedNodesChild(root, 131, 105), touchedNodesChild(nil, 0, 0)}, {"CCNode"})
end)

test("assets are read as text, and copied whole into the writable folder", function()
    local files = CCFileUtils:sharedFileUtils()
    local folder = files:getWritablePath()
    stage.write("note.txt", "seen\0unseen")
    stage.write("empty.txt", "")
    expect.equal({fileContentsForPath("note.txt"), fileContentsForPath("absent"), fileContentsForPath("")}, {"seen"})
    expect.equal({isFileExist("note.txt"), isFileExist("absent"), isFileExist(nil)}, {true, false, false})

    expect.equal({copyAssetFileToData("note.txt", "kept"), copyAssetFileToData("note.txt", "")},
        {folder .. "kept", folder .. "note.txt"})
    expect.equal(files:getFileData(folder .. "kept"), "seen\0unseen")
    expect.equal({copyAssetFileToData("empty.txt", "kept"), copyAssetFileToData("note.txt", "no/folder")}, {})
end)
