-- The ring and the field have their centre at (190, 150). The field's box runs from (160, 120) to (225, 185).
local function newPicker()
    local picker, colors = CCControlColourPicker:create(), {}
    picker:addHandleOfControlEvent(function()
        local color = picker:getColor()
        colors[#colors + 1] = {color.r, color.g, color.b}
    end, CCControlEventValueChanged)
    picker:setPosition(200, 150)
    stage.scene():addChild(picker)
    stage.step()
    return picker, colors
end

test("the ring picks the hue, and the field saturation and brightness", function()
    local picker, colors = newPicker()
    picker:setColor(ccc3(255, 0, 0))
    stage.tap(260, 150)
    stage.drag(190, 80, 120, 150, 2)
    stage.tap(186, 146)
    stage.tap(135, 172)
    expect.near(colors, {{0, 255, 255}, {127, 255, 0}, {255, 0, 0}, {102, 41, 41}, {204, 0, 0}}, 1)

    stage.tap(273, 150)
    picker:setEnabled(false)
    stage.tap(260, 150)
    stage.tap(186, 146)
    expect.equal(#colors, 5)
end)

test("what is picked is the colour that was drawn there", function()
    local picker, colors = newPicker()
    picker:setColor(ccc3(0, 0, 255))
    -- The ring first, while the colour is pure.
    for i, point in ipairs({{240, 200}, {140, 100}, {175, 170}, {210, 160}, {140, 140}}) do
        stage.step()
        local drawn = {stage.pixel(unpack(point))}
        stage.tap(unpack(point))
        expect.near(colors[i], drawn, 8, "point " .. i)
    end
end)

test("black and grey count as hue 0, and stay what they are on the ring", function()
    for _, level in ipairs({0, 128}) do
        stage.scene():removeAllChildren()
        local picker, colors = newPicker()
        picker:setColor(ccc3(level, level, level))
        stage.tap(160, 185)
        picker:setColor(ccc3(level, level, level))
        stage.tap(260, 150)
        expect.near(colors, {{255, 0, 0}, {level, level, level}}, 1)
    end
end)

test("the two parts work on a sheet of the script's own, once their frames are loaded", function()
    local sheet = CCNode:create()
    CCSpriteFrameCache:sharedSpriteFrameCache():removeSpriteFrames()
    expect.equal(CCControlHuePicker:create(sheet, ccp(0, 0)), nil)
    CCControlColourPicker:create()
    expect.equal(CCControlHuePicker:create(nil, ccp(0, 0)), nil)

    local ring = CCControlHuePicker:create(sheet, ccp(0, 0))
    local field = CCControlSaturationBrightnessPicker:create(sheet, ccp(200, 0))
    sheet:setPosition(50, 50)
    for _, node in ipairs({sheet, ring, field}) do
        stage.scene():addChild(node)
    end
    stage.step()
    stage.tap(135, 205)
    stage.tap(298, 137)
    expect.near({ring:getHue(), ring:getHuePercentage(), field:getSaturation(), field:getBrightness()}, {270, 0.75, 0.8, 0.8})
end)

test("a sheet in the bundle takes the place of the built-in one", function()
    local SHEET = "extensions/CCControlColourPickerSpriteSheet"
    local frames = {}
    for _, name in ipairs({"menuColourPanelBackground", "huePickerBackground", "colourPicker", "colourPickerBackground",
        "colourPickerOverlay", "colourPickerShadow"}) do
        frames[#frames + 1] = "<key>" .. name .. ".png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
            .. "<key>sourceSize</key><string>{8,8}</string></dict>"
    end
    stage.write(SHEET .. ".plist", '<?xml version="1.0"?><plist><dict><key>frames</key><dict>' .. table.concat(frames)
        .. "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>")
    CCSpriteFrameCache:sharedSpriteFrameCache():removeSpriteFrames()
    expect.equal(CCControlColourPicker:create(), nil)

    local file = assert(io.open(stage.source("tests/support/data/images/quarters.png"), "rb"))
    stage.write(SHEET .. ".png", file:read("*a"))
    file:close()
    expect.equal(newPicker():getContentSize(), {width = 8, height = 8})
    expect.pixel(200, 150, {255, 0, 0})
end)
