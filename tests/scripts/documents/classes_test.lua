local documents = dofile(stage.source("tests/support/documents/documents.lua"))

local SHEET, PICTURE = "sprites/treasure.plist", "images/quarters.png"
local ADDITIVE = {src = 0x0302, dst = 1}

local function rgb(r, g, b) return {r = r, g = g, b = b} end
local function size(width, height) return {width = width, height = height} end
local function left(sprite) return sprite:getTextureRect().origin.x end

local function tinted(record)
    table.insert(record, {"color", "color", 10, 20, 30})
    table.insert(record, {"byte", "opacity", 200})
    table.insert(record, {"blend", "blendFunc", ADDITIVE.src, ADDITIVE.dst})
    record.getColor, record.getOpacity = rgb(10, 20, 30), 200
    record.getBlendFunc = record.getBlendFunc or ADDITIVE
    return record
end

local function particles()
    local record = {"CCParticleSystemQuad",
        {"choice", "emitterMode", 1}, {"point", "posVar", 1, 2}, {"point", "gravity", 3, 4},
        {"float", "emissionRate", 50}, {"float", "duration", -1}, {"integer", "totalParticles", 30},
        {"colorRange", "startColor", 1, 0.5, 0.25, 1, 0, 0, 0.125, 0}, {"colorRange", "endColor", 0, 1, 0, 0, 0.75},
        {"texture", "texture", PICTURE}, {"blend", "blendFunc", ADDITIVE.src, ADDITIVE.dst},
        getEmitterMode = 1, getPosVar = {x = 1, y = 2}, getGravity = {x = 3, y = 4}, getEmissionRate = 50,
        getDuration = -1, getTotalParticles = 30, getBlendFunc = ADDITIVE,
        getStartColor = {r = 1, g = 0.5, b = 0.25, a = 1}, getStartColorVar = {b = 0.125},
        getEndColor = {g = 1}, getEndColorVar = {r = 0.75},
        check = function(system) expect.equal(system:getTexture():getPixelsWide(), 16) end,
    }
    local ranges = "life startSize endSize startSpin endSpin angle speed tangentialAccel radialAccel startRadius "
        .. "endRadius rotatePerSecond"
    for name in ranges:gmatch("%a+") do
        local getter = "get" .. name:gsub("^.", string.upper)
        record[getter], record[getter .. "Var"] = #record, #record + 0.25
        table.insert(record, {"range", name, record[getter], record[getter .. "Var"]})
    end
    return record
end

-- A record of each class with all its properties, and beside them what the node's getters must then answer.
local RECORDS = {
    {"CCNode",
        {"position", "position", 10, -20}, {"size", "contentSize", 30, 40}, {"point", "anchorPoint", 0.5, 1},
        {"scale", "scale", 2, 3}, {"degrees", "rotation", 15}, {"degrees", "rotationY", 25}, {"pair", "skew", 4, 5},
        {"flag", "visible", false}, {"flag", "ignoreAnchorPointForPosition", true},
        getPositionInCCPoint = {x = 10, y = -20}, getContentSize = size(30, 40), getAnchorPoint = {x = 0.5, y = 1},
        getScaleX = 2, getScaleY = 3, getRotationX = 15, getRotationY = 25, getSkewX = 4, getSkewY = 5,
        isVisible = false, isIgnoreAnchorPointForPosition = true},
    {"CCLayer",
        {"flag", "isTouchEnabled", true}, {"flag", "isAccelerometerEnabled", true}, {"flag", "isMouseEnabled", true},
        {"flag", "isKeyboardEnabled", true}, {"degrees", "rotationX", 35},
        isTouchEnabled = true, isAccelerometerEnabled = true, isKeypadEnabled = false, getRotationX = 35},
    tinted{"CCLayerColor", {"flag", "isTouchEnabled", true}, isTouchEnabled = true},
    {"CCLayerGradient",
        {"color", "startColor", 1, 2, 3}, {"color", "endColor", 4, 5, 6}, {"byte", "startOpacity", 7},
        {"byte", "endOpacity", 8}, {"point", "vector", 1, 0}, {"blend", "blendFunc", ADDITIVE.src, ADDITIVE.dst},
        getStartColor = rgb(1, 2, 3), getEndColor = rgb(4, 5, 6), getStartOpacity = 7, getEndOpacity = 8,
        getVector = {x = 1, y = 0}, getBlendFunc = ADDITIVE},
    tinted{"CCSprite", {"frame", "displayFrame", SHEET, "coin2"}, {"flip", "flip", false, true},
        getTextureRect = {origin = {x = 48}}, isFlipX = false, isFlipY = true},
    tinted{"CCLabelBMFont", {"fontFile", "fntFile", "labels/capitals.fnt"}, {"text", "string", "ABC"},
        getString = "ABC", getChildrenCount = 3},
    tinted{"CCLabelTTF",
        {"fontName", "fontName", "Courier"}, {"scaledFloat", "fontSize", 21}, {"text", "string", "幕"},
        {"choice", "horizontalAlignment", 2}, {"choice", "verticalAlignment", 1}, {"size", "dimensions", 90, 40},
        {"color", "shadowColor", 9, 9, 9},
        getFontName = "Courier", getFontSize = 21, getString = "幕", getHorizontalAlignment = 2,
        getVerticalAlignment = 1, getDimensions = size(90, 40)},
    tinted{"CCScale9Sprite",
        {"frame", "spriteFrame", "", PICTURE}, {"float", "insetLeft", 1}, {"float", "insetTop", 2},
        {"float", "insetRight", 3}, {"float", "insetBottom", 4}, {"size", "preferedSize", 70, 50},
        {"size", "contentSize", 5, 5},
        getOriginalSize = size(16, 16), getInsetLeft = 1, getInsetTop = 2, getInsetRight = 3, getInsetBottom = 4,
        getContentSize = size(70, 50), getBlendFunc = {dst = 0x0303}},
    {"CCScrollView",
        {"size", "contentSize", 100, 60}, {"file", "container", "page.ccb"}, {"flag", "clipsToBounds", false},
        {"flag", "bounces", false}, {"float", "scale", 2}, {"choice", "direction", 1},
        getViewSize = size(100, 60), getContentSize = size(100, 400), isClippingToBounds = false, isBounceable = false,
        getScale = 2, getDirection = 1},
    {"CCMenu", {"flag", "isAccelerometerEnabled", true}, isAccelerometerEnabled = true},
    {"CCMenuItemImage",
        {"frame", "normalSpriteFrame", SHEET, "coin1"}, {"frame", "selectedSpriteFrame", SHEET, "coin2"},
        {"frame", "disabledSpriteFrame", SHEET, "coin3"}, {"frame", "selectedSpriteFrame", SHEET, "absent"},
        {"flag", "isEnabled", false}, {"menuHandler", "block", "unresolved", documents.OWNER},
        isEnabled = false,
        check = function(item)
            expect.equal({left(item:getNormalImage()), left(item:getSelectedImage()), left(item:getDisabledImage())},
                {0, 48, 96})
        end},
    {"CCControlButton",
        {"flag", "zoomOnTouchDown", true}, {"flag", "enabled", false}, {"flag", "selected", true},
        {"string", "title|1", "Go"}, {"string", "title|2", "Going"}, {"string", "title|3", "Gone"},
        {"string", "title|4", "custom"}, {"fontName", "titleTTF|2", "Courier"}, {"scaledFloat", "titleTTFSize|2", 19},
        {"color", "titleColor|3", 1, 2, 3}, {"frame", "backgroundSpriteFrame|1", "", PICTURE},
        {"point", "labelAnchorPoint", 0, 1}, {"size", "preferedSize", 80, 30},
        {"controlHandler", "ccControl", "unresolved", documents.OWNER, 32},
        getZoomOnTouchDown = true, isEnabled = false, isSelected = true, getLabelAnchorPoint = {x = 0, y = 1},
        getPreferredSize = size(80, 30),
        check = function(button)
            for state, title in pairs({[1] = "Go", [2] = "Going", [4] = "Gone"}) do
                expect.equal(button:getTitleForState(state):getCString(), title)
            end
            expect.equal({button:getTitleTTFForState(2), button:getTitleTTFSizeForState(2)}, {"Courier", 19})
            expect.equal(button:getTitleColorForState(4), rgb(1, 2, 3))
            expect.equal(button:getBackgroundSpriteForState(1):getOriginalSize(), size(16, 16))
        end},
    particles(),
}
for tag, record in ipairs(RECORDS) do
    table.insert(record, {"integer", "tag", tag})
end

documents.write("page", {"CCNode", {"size", "contentSize", 100, 400}})

test("every class takes every property of its own", function()
    local root = documents.show{"CCNode", children = RECORDS}
    for tag, record in ipairs(RECORDS) do
        local node = root:getChildByTag(tag)
        expect.equal({tolua.type(node), CCBProxy:create():getNodeTypeName(node)}, {record[1], record[1]})
        for getter, expected in pairs(record) do
            if getter == "check" then
                expected(node)
            elseif type(getter) == "string" then
                expect.equal(node[getter](node), expected, record[1] .. ":" .. getter)
            end
        end
    end
    expect.equal(stage.logged("Unexpected"), 0)
    stage.step(3)
end)

test("a property that the class does not know is read past, and logged unless it can be a custom one", function()
    stage.write("spin.plist", [[<plist><dict><key>animations</key><dict><key>spin</key><dict>
        <key>delay</key><real>1</real><key>frames</key><array><string>coin1</string></array></dict></dict></dict></plist>]])
    CCSpriteFrameCache:sharedSpriteFrameCache():addSpriteFramesWithFile(SHEET)
    local root = documents.show{"CCNode",
        {"lockedPoint", "pin", 1, 2}, {"animation", "walk", "elsewhere/spin.plist", "spin"}, {"frame", "displayFrame"},
        {"float", "speed", 2}, {"flag", "boss", true}, {"integer", "level", 3}, {"string", "motto", "hi"},
        {"integer", "tag", 9}}
    expect.equal(root:getTag(), 9)
    expect.equal({stage.logged("Unexpected property: 'pin'!"), stage.logged("Unexpected")}, {1, 3})
    assert(CCAnimationCache:sharedAnimationCache():animationByName("spin"))
end)

test("a property of another platform is not applied, but a position or a scale still is", function()
    local root = documents.show{"CCNode", {"integer", "tag", 1, platform = 1}, {"integer", "tag", 2, platform = 2},
        {"position", "position", 5, 6, platform = 2}, {"scale", "scale", 2, 2, platform = 2}}
    expect.equal({root:getTag(), root:getPositionX(), root:getScaleY()}, {1, 5, 2})
end)

test("lengths are relative to the parent and to the resolution", function()
    CCBReader:setResolutionScale(2)
    local cases = { -- By type: what 10, 33.3 gives as a position and as a size, in 200 x 320.
        [0] = {10, 33.3, 10, 33.3}, {10, 286.7, 20, 106}, {190, 286.7, 190, 286.7}, {190, 33.3, 20, 33.3},
        {20, 106, 10, 106}, {20, 66.6, 20, 66.6}, [9] = {0, 0, 10, 33.3},
    }
    for type, expected in pairs(cases) do
        local child = {"CCLabelTTF", {"position", "position", 10, 33.3, type}, {"size", "contentSize", 10, 33.3, type},
            {"scale", "scale", 1.5, 1, type}, {"scaledFloat", "fontSize", 9, type}, {"integer", "tag", 1}}
        local node = documents.show{"CCNode", {"size", "contentSize", 200, 100, 4}, children = {child}}:getChildByTag(1)
        local content, factor = node:getContentSize(), type == 1 and 2 or 1
        expect.near({node:getPositionX(), node:getPositionY(), content.width, content.height}, expected, 1e-3, type)
        expect.equal({node:getScaleX(), node:getScaleY(), node:getFontSize()}, {1.5 * factor, factor, 9 * factor})
    end
    CCBReader:setResolutionScale(1)
    expect.equal(stage.logged("Unknown CCB type."), 1)
end)

test("the root path goes before every file that a document names", function()
    for _, file in ipairs({"sprites/treasure.png", "labels/capitals.fnt", "labels/capitals.png"}) do
        local source = io.open(stage.source("examples/showcase/" .. file), "rb")
        stage.write("v1.2/" .. file:match("/(.*)"), source:read("*a"))
        source:close()
    end
    stage.write("v1.2/own.plist", [[<plist><dict><key>frames</key><dict><key>own</key><dict>
        <key>width</key><real>7</real><key>height</key><real>7</real></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>treasure.png</string></dict></dict></plist>]])
    documents.write("v1.2/parts/inner", {"CCNode", children = {
        {"CCSprite", {"frame", "displayFrame", "own.plist", "own"}},
        {"CCSprite", {"frame", "displayFrame", "", "treasure.png"}},
        {"CCLabelBMFont", {"fontFile", "fntFile", "capitals.fnt"}, {"text", "string", "AB"}},
        {"CCParticleSystemQuad", {"texture", "texture", "treasure.png"}},
    }})
    documents.write("outer", {"CCBFile", {"file", "ccbFile", "parts/inner.ccb"}})

    local reader = documents.reader()
    reader:setCCBRootPath("v1.2/")
    local root = reader:load("outer.ccbi")
    stage.scene():addChild(root)
    local framed, whole, label, system = unpack(documents.list(root:getChildren()))
    expect.equal({framed:getTextureRect().size.width, whole:getContentSize().width, label:getChildrenCount()}, {7, 336, 2})
    expect.equal(system:getTexture(), whole:getTexture())
end)

test("a document with all of that is refused wherever it is cut", function()
    local spinning = {{{"degrees", "rotation", {0, 0, easing = 2, option = 2}, {1, 90}}}}
    local timelines = {{"loop", 1, chained = 1, callbacks = {{0, "call", 1}}, sounds = {{0, "sound/key1.wav"}}}}
    documents.write("spinner", {timelines = timelines, autoPlay = 1, root = {"CCNode", animations = spinning}})
    local children = {{"CCBFile", {"file", "ccbFile", "spinner.ccb"}}, particles(), unpack(RECORDS)}
    local whole = documents.encode{scripted = true, timelines = timelines,
        root = {"CCNode", member = {documents.ROOT, "itself"}, animations = spinning, children = children}}

    local texture = CCTextureCache:sharedTextureCache():addImage(PICTURE)
    for length = 0, #whole - 1 do
        stage.write("cut.ccbi", whole:sub(1, length))
        expect.equal(documents.reader():load("cut"), nil, "the document of " .. length .. " bytes")
        if length % 100 == 0 then stage.step() end
    end
    expect.equal(stage.logged("ends too early"), #whole - 4)
    stage.step()
    expect.equal(texture:retainCount(), 1)
end)
