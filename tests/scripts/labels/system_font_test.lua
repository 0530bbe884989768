local LEFT, CENTER, RIGHT = kCCTextAlignmentLeft, kCCTextAlignmentCenter, kCCTextAlignmentRight

local function show(label)
    stage.scene():removeAllChildren()
    label:setAnchorPoint(CCPoint(0, 0))
    stage.scene():addChild(label)
    return label
end

-- Draws a frame, and answers the box around the label's pixels that pass the test: by default, the bright ones.
local function ink(label, passes)
    passes = passes or function(r, g, b) return r + g + b > 200 end
    stage.step()
    local size = label:getContentSize()
    local box = {left = math.huge, right = -1, bottom = math.huge, top = -1, count = 0}
    for y = 0, size.height - 1 do
        for x = 0, size.width - 1 do
            if passes(stage.pixel(x, y)) then
                box.left, box.right = math.min(box.left, x), math.max(box.right, x)
                box.bottom, box.top = math.min(box.bottom, y), math.max(box.top, y)
                box.count = box.count + 1
            end
        end
    end
    return box
end

test("Latin and Chinese texts wrap to the width and align in the box", function()
    for _, word in ipairs({"Hi ", "中文"}) do
        local label = show(CCLabelTTF:create(word, "Helvetica", 16, CCSize(90, 0), LEFT))
        local line = label:getContentSize().height
        label:setString(word:rep(7))
        assert(label:getContentSize().height > 1.5 * line and label:getContentSize().width <= 92, word)

        label:setString((word:gsub(" ", "")))
        label:setDimensions(CCSize(90, 60))
        local box = ink(label)
        assert(box.left < 6 and box.right < 45 and box.bottom > 30, word)
        label:setHorizontalAlignment(RIGHT)
        label:setVerticalAlignment(kCCVerticalTextAlignmentBottom)
        box = ink(label)
        assert(box.left > 45 and box.right > 84 and box.top < 30, word)
        label:setHorizontalAlignment(CENTER)
        box = ink(label)
        expect.near((box.left + box.right) / 2, 45, 3, word)
    end
end)

test("fill, stroke and shadow show in their colours", function()
    local label = show(CCLabelTTF:create("H中", "Helvetica", 30))
    local function green(r, g) return g > 200 and r < 60 end
    local function red(r, g) return r > 200 and g < 60 end
    local function dark(r, g, b) return r + g + b < 650 and math.abs(r - g) < 5 end

    label:setFontFillColor(ccc3(0, 255, 0))
    assert(ink(label, green).count > 50 and ink(label, red).count == 0)
    label:enableStroke(ccc3(255, 0, 0), 2)
    assert(ink(label, red).count > 50)
    label:disableStroke()
    assert(ink(label, red).count == 0)

    stage.scene():addChild(CCLayerColor:create(ccc4(255, 255, 255, 255)), -1)
    assert(ink(label, dark).count == 0)
    label:enableShadow(CCSize(4, -4), 1, 0)
    assert(ink(label, dark).count > 50)
end)

test("a label given a stroke, a shadow, a colour, an alignment, a box or a size shows as one made with them", function()
    local text = ("Curtain \216\168\217\145\217\145 call \228\184\173 "):rep(3)
    local function picture(label)
        show(label)
        stage.step()
        local size, pixels = label:getContentSize(), {}
        for y = 0, size.height - 1 do
            for x = 0, size.width - 1 do
                pixels[#pixels + 1] = table.concat({stage.pixel(x, y)}, ",")
            end
        end
        return {size = {width = size.width, height = size.height}, pixels = table.concat(pixels, " ")}
    end
    -- Each change without `update`, for the label made with them, and with it, for the label drawn again.
    local changes = {
        function(label, update) label:enableStroke(ccc3(255, 0, 0), 2, update) end,
        function(label, update) label:enableShadow(CCSize(3, -3), 1, 0, update) end,
        function(label, update) label:setFontFillColor(ccc3(0, 255, 0), update) end,
        function(label) label:setHorizontalAlignment(RIGHT) end,
        function(label, update) label:disableStroke(update) end,
        function(label) label:setDimensions(CCSize(150, 0)) end,
        function(label) label:setFontSize(18) end,
        function(label, update) label:enableShadow(CCSize(-5, 6), 1, 1, update) end,
    }
    local changed = CCLabelTTF:create(text, "Helvetica", 16, CCSize(120, 0), LEFT)
    changed:retain()
    for i, change in ipairs(changes) do
        change(changed, true)
        local drawn = picture(changed)
        picture(CCLabelTTF:create("-", "Helvetica", 16))
        local made = CCLabelTTF:create()
        made:setFontSize(16)
        made:setDimensions(CCSize(120, 0))
        made:setHorizontalAlignment(LEFT)
        for j = 1, i do
            changes[j](made, false)
        end
        made:setString(text)
        local expected = picture(made)
        assert(drawn.size.width > 100, "a picture after change " .. i)
        expect.equal(drawn.size, expected.size, "size after change " .. i)
        assert(drawn.pixels == expected.pixels, "pixels after change " .. i)
    end
    changed:release()
end)

test("only a change to the picture renders again", function()
    local label = CCLabelTTF:create()
    local steps = {
        {false, "setFontSize", 20},
        {true, "setString", "a"},
        {false, "setString", "a"},
        {false, "setFontSize", 20},
        {true, "setFontName", "Courier"},
        {false, "enableShadow", CCSize(1, 1), 1, 0, false},
        {false, "enableShadow", CCSize(1, 1), 1, 0},
        {true, "enableShadow", CCSize(1, 1), 1, 2},
        {true, "disableShadow"},
        {false, "disableStroke"},
        {true, "setString", ""},
    }
    for i, step in ipairs(steps) do
        local before = label:getTexture()
        label[step[2]](label, unpack(step, 3))
        expect.equal(label:getTexture() ~= before, step[1], "rendering in step " .. i)
    end
end)

test("create centres, and the initialisers align left", function()
    local label = CCLabelTTF:create()
    expect.equal({label:getFontName(), label:getFontSize(), label:getHorizontalAlignment()}, {"Helvetica", 12, LEFT})
    expect.equal(label:getContentSize(), {width = 0, height = 0})

    label = CCLabelTTF:create("a", "Helvetica", 20)
    expect.equal(label:getHorizontalAlignment(), CENTER)
    assert(label:initWithString("a", "Helvetica", 20) and label:getContentSize().width > 0)
    expect.equal(label:getHorizontalAlignment(), LEFT)
end)

test("a definition is in points, and one without a shadow keeps the label's", function()
    CCDirector:sharedDirector():setContentScaleFactor(2)
    local label = CCLabelTTF:create("a", "Helvetica", 12.7, CCSize(100, 40), RIGHT)
    CCDirector:sharedDirector():setContentScaleFactor(1)
    expect.near(label:getTexture():getPixelsWide(), 200, 2)
    expect.near(label:getContentSize(), {width = 100, height = 40}, 1)

    local definition = label:getTextDefinition()
    expect.equal(definition, {m_fontSize = 12, m_alignment = RIGHT, m_dimensions = {width = 100, height = 40}})
    local plain, shadowed = CCLabelTTF(), CCLabelTTF:create("a", "Courier", 50)
    assert(plain:initWithStringAndTextDefinition("a", definition))
    shadowed:enableShadow(CCSize(8, 8), 1, 0)
    shadowed:setTextDefinition(definition)
    shadowed:setTextDefinition(nil)
    expect.equal(shadowed:getFontName(), "Helvetica")
    assert(shadowed:getContentSize().width > plain:getContentSize().width)
end)

test("a label that cannot be rendered shows nothing", function()
    local label = CCLabelTTF:new()
    show(label):setString("a")
    stage.step()
    label:delete()
    for _, size in ipairs({0, 0 / 0, 1e9}) do
        label:initWithString("a", "Helvetica", size)
        stage.step()
        expect.equal(label:getContentSize(), {width = 0, height = 0})
    end
end)

test("a text field collects what is typed, up to a line break", function()
    local field = show(CCTextFieldTTF:textFieldWithPlaceHolder("Name", "Helvetica", 20))
    field:setColorSpaceHolder(ccc3(0, 0, 255))
    local function white(r, g, b) return r > 200 and g > 200 and b > 200 end
    assert(ink(field).count > 0 and ink(field, white).count == 0)

    stage.type("lost")
    assert(field:attachWithIME())
    stage.type("a中é")
    stage.backspace()
    expect.equal({field:getString(), field:getCharCount()}, {"a中", 2})
    assert(ink(field, white).count > 0)

    field:setSecureTextEntry(true)
    expect.equal(field:getContentSize().width, CCLabelTTF:create("••", "Helvetica", 20):getContentSize().width)
    stage.type("b\ncd")
    stage.type("lost")
    expect.equal(field:getString(), "a中b")
    assert(not field:detachWithIME())

    field:setString(nil)
    expect.equal(field:getContentSize().width, CCLabelTTF:create("Name", "Helvetica", 20):getContentSize().width)
end)
