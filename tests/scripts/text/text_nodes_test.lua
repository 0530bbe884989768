local WHITE = ccc3(255, 255, 255)

local function children(node)
    local list = {}
    for i = 1, node:getChildrenCount() do list[i] = node:getChildren():objectAtIndex(i - 1) end
    return list
end

local function sizeOf(text, fontSize)
    return CCLabelTTF:create(text, "Helvetica", fontSize or 20):getContentSize()
end

local function add(node, x, y)
    node:setPosition(x or 0, y or 0)
    stage.scene():addChild(node)
    return node
end

local function reenter(node)
    node:retain()
    node:removeSelf()
    stage.scene():addChild(node)
    node:release()
end

test("rich text on one line is as wide as its labels, which share their bottom edge", function()
    local text = add(KVRichText:createWithString("Hi <font size=30 color='#ff0000'>you</font>", 20, "Helvetica", WHITE))
    reenter(text)
    local hi, you = sizeOf("Hi "), sizeOf("you", 30)
    local labels = children(text)
    expect.equal({tolua.type(text), #labels}, {"KVRichText", 2})
    expect.equal(text:getContentSize(), {width = hi.width + you.width, height = hi.height})
    expect.equal({labels[2]:getPosition()}, {hi.width, -hi.height})
    expect.equal(labels[2]:getColor(), {r = 255, g = 0, b = 0})
end)

test("rich text wraps between whole characters, with at least one on each line", function()
    local line = sizeOf("x").height
    for _, case in ipairs({
        {"中文中文中文中文", sizeOf("中文中").width, {"中文中", "文中文", "中文"}, lines = 3},
        {"ééééé", sizeOf("éé").width + 3, {"éé", "éé", "é"}, lines = 3},
        {"中文<f size=20>中</f>", sizeOf("中文").width, {"中文", "", "中"}, lines = 2},
        {"a😀b", 1, {"a", "😀", "b"}, lines = 3},
    }) do
        local text = add(KVRichText:createWithStringAndMaxWitdh(case[1], 20, "Helvetica", WHITE, case[2] + 0.7))
        local labels, strings = children(text), {}
        for i, label in ipairs(labels) do strings[i] = label:getString() end
        expect.equal(strings, case[3])
        expect.equal(text:getContentSize(), {width = case[2], height = case.lines * line})
        expect.equal({labels[#labels]:getPosition()}, {0, -case.lines * line})
    end
end)

test("rich text without a width takes its parent's", function()
    for width, lines in pairs({[sizeOf("mm").width] = 2, [0] = 4}) do
        local parent = add(CCNode:create())
        parent:setContentSize(width, 0)
        local text = KVRichText:createWithString("mmmm", 20, "Helvetica", WHITE)
        parent:addChild(text)
        expect.equal(text:getChildrenCount(), lines)
    end
end)

test("rich text stops before the label that would take it past what one text's picture may take", function()
    local tooLarge = "Rich text: too large to be shown in full"
    -- A letter a line reaches no further down than a texture's side.
    local side, line = CCConfiguration:sharedConfiguration():getMaxTextureSize(), sizeOf("W", 12).height
    local tall = add(KVRichText:createWithStringAndMaxWitdh(("W"):rep(65535), 12, "Helvetica", WHITE, 1))
    local labels = children(tall)
    expect.equal({#labels, stage.logged(tooLarge)}, {math.floor(side / line), 1})
    expect.equal({labels[#labels]:getString(), labels[#labels]:getPositionY()}, {"W", -#labels * line})

    -- Huge letters on one line take no more bytes than the setting gives a picture, each label with 8 KiB and its
    -- font's name besides.
    local letter = sizeOf("x", 1000)
    local wide = add(KVRichText:createWithStringAndMaxWitdh(("<a size=1000>x</a>"):rep(20), 12, "Helvetica", WHITE,
        100000))
    expect.equal({wide:getChildrenCount(), stage.logged(tooLarge)},
        {math.floor(32 * 2 ^ 20 / (letter.width * letter.height * 4 + 8192 + #"Helvetica")), 2})
end)

test("rich text shows of its first label the lines that reach no lower than a texture's side, however many", function()
    local tooLarge = "Rich text: too large to be shown in full"
    -- A picture is as high as its lines, and a pixel or two more, to an even number.
    local side = CCConfiguration:sharedConfiguration():getMaxTextureSize()
    local line = (sizeOf(("x\n"):rep(99) .. "x").height - 2) / 100
    local most = math.ceil(side / line) - 1
    local logged = 0
    local separator = "\226\128\169"
    for _, case in ipairs({
        {("x\n"):rep(most - 1) .. "x"},
        {("x\n"):rep(most) .. "x", ("x\n"):rep(most - 1) .. "x"},
        {("x\n"):rep(most + 1) .. "x", ("x\n"):rep(most - 1) .. "x"},
        {("\r\n"):rep(5000), ("\r\n"):rep(most - 1)},
        {("x\r"):rep(most + 1), ("x\r"):rep(most - 1) .. "x"},
        {("x" .. separator):rep(most - 1) .. "x"},
        {("x" .. separator):rep(most + 1) .. "x", ("x" .. separator):rep(most - 1) .. "x"},
    }) do
        local text, shown = case[1], case[2] or case[1]
        local labels = children(add(KVRichText:createWithStringAndMaxWitdh(text, 20, "Helvetica", WHITE, 300)))
        logged = logged + (shown == text and 0 or 1)
        expect.equal({#labels, labels[1]:getString() == shown, stage.logged(tooLarge)}, {1, true, logged}, #text)
    end
    -- Below the first line, a label is no further from the top than where it starts.
    local below = ("x\n"):rep(5000)
    local labels = children(add(KVRichText:createWithStringAndMaxWitdh("a<f size=20>" .. below .. "</f>", 20, "Helvetica",
        WHITE, 300)))
    expect.equal({#labels, labels[2]:getString() == below, stage.logged(tooLarge)}, {2, true, logged})
end)

-- The labels of the text at 12 points, or so many, in the node and in the widget, as wide as that.
local function bothRichTexts(text, width, fontSize)
    fontSize = fontSize or 12
    local node = add(KVRichText:createWithStringAndMaxWitdh(text, fontSize, "Helvetica", WHITE, width))
    local rich = RichText:create()
    rich:ignoreContentAdaptWithSize(false)
    rich:setSize(CCSize(width, 0))
    rich:pushBackElement(RichElementText:create(1, WHITE, 255, text, "Helvetica", fontSize))
    stage.scene():addChild(rich)
    rich:formatText()
    return {children(node), children(rich:getVirtualRenderer())}
end

test("both rich texts show a line separator within a line, short or long, as a break of the line in its label", function()
    -- A label without a box ends a line at it and goes on; the rich text shows every character.
    local tooLarge = "Rich text: too large to be shown in full"
    local words = ("The quick brown fox jumps over the lazy dog. "):rep(30)
    for _, case in ipairs({{"one\226\128\168two", 300, 12}, {words .. "\226\128\168" .. words, 4000, 1}}) do
        local text, width, size = case[1], case[2], case[3]
        for _, labels in ipairs(bothRichTexts(text, width, size)) do
            local shown = {}
            for i, label in ipairs(labels) do
                shown[i] = label:getString()
                expect.equal(label:getContentSize().width <= width, true, #text)
            end
            shown = table.concat(shown)
            expect.equal({#shown, shown == text}, {#text, true}, width)
        end
    end
    expect.equal(stage.logged(tooLarge), 0)
end)

test("both rich texts stop before the label that would take them past so many runs of scripts", function()
    -- Each "x" and each alef starts a run: 16,384 of them are shown, one more is not.
    local tooLarge = "Rich text: too large to be shown in full"
    local most = ("x\215\144"):rep(8192)
    for _, case in ipairs({{most, false}, {most .. "x", true}}) do
        local text, isCut = case[1], case[2]
        for _, labels in ipairs(bothRichTexts(text, 300)) do
            local shown = {}
            for i, label in ipairs(labels) do shown[i] = label:getString() end
            shown = table.concat(shown)
            expect.equal(shown == text, not isCut, #text)
            expect.equal(text:sub(1, #shown), shown)
            -- The last line, which would pass them.
            expect.equal(#text - #shown < 200, true, #shown)
        end
        expect.equal(stage.logged(tooLarge), isCut and 2 or 0)
    end
end)

test("both rich texts show the lines of a text of many within so many runs of scripts, the node's in one label", function()
    -- Nine lines of 2,000 runs each: eight of them are shown. The node's label holds the lines that its room fits.
    local tooLarge = "Rich text: too large to be shown in full"
    local line = ("x\215\144"):rep(1000)
    local node, widget = unpack(bothRichTexts((line .. "\n"):rep(9), 4000, 2))
    expect.equal({#node, node[1]:getString() == (line .. "\n"):rep(7) .. line}, {1, true})
    local shown = {}
    for i, label in ipairs(widget) do shown[i] = label:getString() end
    expect.equal({#shown, table.concat(shown) == line:rep(8)}, {8, true})
    expect.equal(stage.logged(tooLarge), 2)
end)

test("both rich texts draw lines of as many runs as a line may hold of letters and emoji or marks by turns", function()
    -- At one point 4,000 wide a line holds more pairs than it may hold runs: each letter and each emoji or mark of
    -- right to left starts one, so a line takes 2,048 pairs, and the text stops after four such lines.
    local tooLarge = "Rich text: too large to be shown in full"
    for round, pair in ipairs({"x\240\159\152\128", "x\226\128\143"}) do
        for _, labels in ipairs(bothRichTexts(pair:rep(13000), 4000, 1)) do
            expect.equal(#labels, 4, #pair)
            for i, label in ipairs(labels) do
                local line = label:getString()
                expect.equal({#line, line == pair:rep(2048), label:getContentSize().width <= 4000},
                    {2048 * #pair, true, true}, #pair .. ": line " .. i)
            end
        end
        expect.equal(stage.logged(tooLarge), 2 * round)
    end
end)

test("both rich texts end a line that holds thousands of runs within a sixteenth of the longest start shown", function()
    -- "ب", an Arabic digit and "x" start three runs by turns, of which a label's line holds 4,096; a tab after an "x"
    -- and a Hebrew letter start two. No start a sixteenth longer than a line is shown, and nothing is lost.
    for _, triple in ipairs({"\216\168\217\161x", "x\t\215\144"}) do
        local text = triple:rep(1800)
        for _, labels in ipairs(bothRichTexts(text, 4000, 1)) do
            expect.equal(#labels > 1, true, #triple)
            local shown = ""
            for i, label in ipairs(labels) do
                local line, width = label:getString(), label:getContentSize().width
                expect.equal(width > 0 and width <= 4000, true, #triple .. ": line " .. i)
                local rest = text:sub(#shown + 1)
                local longer = math.ceil(#line * 17 / 16)
                while longer < #rest and rest:byte(longer + 1) >= 0x80 and rest:byte(longer + 1) < 0xc0 do
                    longer = longer + 1
                end
                if i < #labels then
                    width = sizeOf(rest:sub(1, longer), 1).width
                    expect.equal(width == 0 or width > 4000, true, #triple .. ": past line " .. i)
                end
                shown = shown .. line
            end
            expect.equal(text:sub(1, #shown), shown)
        end
    end
end)

test("both rich texts end a line busier than words where the start a character longer is too wide", function()
    -- Letters of a dozen scripts, emoji, digits, brackets and marks at random change script almost at each character.
    local pieces = {"a", "\215\144", "\216\168", "\224\184\129", "\224\164\133", "\228\184\173", "\208\150",
        "\225\131\144", "\240\159\152\128", "(", "]", "7", "\217\161", " ", "\204\129", "\226\128\143"}
    local seed, text = 7, {}
    for i = 1, 2400 do
        seed = seed * 16807 % 2147483647
        text[i] = pieces[seed % #pieces + 1]
    end
    text = table.concat(text)
    for kind, labels in ipairs(bothRichTexts(text, 200, 1)) do
        expect.equal(#labels > 3, true)
        local shown = ""
        for i, label in ipairs(labels) do
            local line = label:getString()
            expect.equal(i == #labels or #line > 256, true, "line " .. i)
            -- The node measures a line as its label, padded to even pixels; the widget, as its letters.
            if kind == 1 and i < #labels then
                local longer = #line + 1
                while text:byte(#shown + longer + 1) and text:byte(#shown + longer + 1) >= 0x80
                    and text:byte(#shown + longer + 1) < 0xc0 do
                    longer = longer + 1
                end
                expect.equal(label:getContentSize().width <= 200, true, "line " .. i)
                expect.equal(sizeOf(text:sub(#shown + 1, #shown + longer), 1).width > 200, true, "past line " .. i)
            end
            shown = shown .. line
        end
        expect.equal(shown, text)
    end
end)

test("rich texts of letters crowded with marks or selectors keep every character, on lines no wider than the room", function()
    local shadda, selector = "\217\145", "\239\184\143"
    for _, text in ipairs({("\216\168" .. shadda:rep(128)):rep(40), ("\216\168" .. shadda:rep(30)):rep(150),
        "x" .. selector:rep(4000), ("a" .. selector:rep(200) .. "\n"):rep(12)}) do
        for _, labels in ipairs(bothRichTexts(text, 100)) do
            local shown = {}
            for i, label in ipairs(labels) do
                shown[i] = label:getString()
                expect.equal(label:getContentSize().width <= 100, true, #text .. ": line " .. i)
            end
            expect.equal((table.concat(shown):gsub("\n", "")), (text:gsub("\n", "")))
        end
    end
end)

-- Draws a frame, and answers the colours along a row as runs of letters: w for white, r for red, and . for neither.
local function runsAlong(y)
    stage.step()
    local row = ""
    for x = 50, 200 do
        local r, g = stage.pixel(x, y)
        row = row .. (r > 240 and g > 240 and "w" or r > 240 and g < 15 and "r" or r < 15 and "." or "")
    end
    return (row:gsub("w+", "w"):gsub("rrr+", "r"):gsub("%.+", "."))
end

-- A stroke label at 100, 100 with a red outline of the width, shown.
local function outlined(text, size, width)
    local label = add(CStrokeLabel:create(text, "Helvetica", size, WHITE), 100, 100)
    label:setStroke(width, ccc3(255, 0, 0))
    label:showStroke(true)
    return label
end

test("an outline surrounds the letters, wherever the anchor is", function()
    for _, anchor in ipairs({0.5, 0}) do
        local label = add(CStrokeLabel:create("I", "Helvetica", 60, WHITE), 100, 100)
        label:setAnchorPoint(anchor, anchor)
        label:setStroke(4.9, ccc3(255, 0, 0))
        label:showStroke(true)
        local size = sizeOf("I", 60)
        local middle = 100 + size.height * (0.5 - anchor)
        expect.equal(runsAlong(middle), ".rwr.")
        expect.equal(children(label)[1]:getSprite():getContentSize(), {width = size.width + 8, height = size.height + 8})

        reenter(label)
        expect.equal(runsAlong(middle), ".rwr.")
        label:showStroke(nil)
        expect.equal(runsAlong(middle), ".w.")
        label:removeSelf()
    end
end)

test("the outline follows the text and its opacity", function()
    local label = outlined("I", 60, 4)
    label:setOpacity(0)
    label:setString("I  I")
    expect.equal(runsAlong(100), ".")
    label:setOpacity(255)
    expect.equal(runsAlong(100), ".rwr.rwr.")
    label:setString("")
    expect.equal(label:getChildrenCount(), 1)
end)

test("an outline whose canvas would take more than a text's picture may is refused, as such a picture is", function()
    local label = outlined("x", 20, 8000)
    expect.equal({label:getChildrenCount(), stage.logged("A text cannot be drawn in")}, {1, 1})
    label:setStroke(4, ccc3(255, 0, 0))
    expect.equal(label:getChildrenCount(), 2)
end)

test("a stroke label whose text changes many times in a frame holds one outline at a time", function()
    local label = outlined("I", 60, 4)
    local objects = stage.objects()
    for count = 2, 6 do
        label:setString(("I"):rep(count))
        expect.equal(stage.objects(), objects, count)
    end
end)

local function cursorField(placeholder)
    local field = CursorTextField:createWithPlaceHolder(placeholder, "Helvetica", 20):setDesignedSize(CCSize(200, 40))
    add(field, 150, 100)
    stage.step()
    return field, children(field)[1]
end

test("a cursor field takes the keyboard from a tap in its rectangle until a tap elsewhere, return or its exit", function()
    local field, cursor = cursorField("")
    expect.equal(field:getRect(), {origin = {x = -100, y = -20}, size = {width = 200, height = 40}})
    stage.drag(60, 100, 82, 100, 1)
    stage.type("lost")
    assert(not cursor:isVisible())

    for _, leave in ipairs({
        function() stage.tap(400, 300) end,
        function() stage.type("\n") end,
        function() reenter(field) end,
    }) do
        stage.tap(60, 100)
        stage.drag(400, 300, 400, 200, 1)
        assert(cursor:isVisible())
        stage.type("a")
        leave()
        assert(not cursor:isVisible())
        stage.type("lost")
    end
    expect.equal(field:getString(), "aaa")

    stage.step(16)
    expect.near(cursor:getOpacity(), 0, 20)
    stage.step(15)
    expect.near(cursor:getOpacity(), 255, 20)
end)

test("a cursor field limits and masks by bytes, and keeps its cursor behind the text", function()
    local field, cursor = cursorField("Name")
    field:setMaxLength(7)
    stage.tap(150, 100)
    for _, text in ipairs({"中", "文", "字", "ab", "c"}) do stage.type(text) end
    expect.equal({field:getString(), field:getCharCount()}, {"中文c", 3})
    expect.equal({cursor:getPosition()}, {sizeOf("中文c").width, sizeOf("x").height / 2})

    field:setPassword(true)
    stage.backspace()
    expect.equal(field:getContentSize().width, sizeOf("******").width)
    stage.backspace()
    stage.backspace()
    expect.equal({field:getContentSize().width, cursor:getPositionX()}, {sizeOf("Name").width, 0})

    field:setMaxLength(-1)
    stage.type("x")
    expect.equal({field:getMaxLength(), field:getString()}, {-1, ""})
end)
