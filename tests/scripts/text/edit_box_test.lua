-- A box of 200 by 40 around (150, y), which records its events with the text of the moment.
local function editBox(y, heard)
    local box = CCEditBox:create(CCSize(200, 40), nil)
    box:setPosition(150, y or 100)
    box:registerScriptEditBoxHandler(function(event, sender)
        table.insert(heard or {}, event .. ":" .. sender:getText())
    end)
    stage.scene():addChild(box)
    stage.step()
    return box
end

-- The text of the one label that shows any, and that label.
local function shown(box)
    local found
    for i = 0, box:getChildrenCount() - 1 do
        local child = box:getChildren():objectAtIndex(i)
        if tolua.type(child) == "CCLabelTTF" and child:isVisible() and child:getString() ~= "" then
            assert(not found, "two labels show")
            found = child
        end
    end
    return found:getString(), found
end

local function typeAll(texts)
    for _, text in ipairs(texts) do stage.type(text) end
end

test("a tap starts the editing, and the return key ends it", function()
    local heard = {}
    local box = editBox(100, heard)
    box:setReturnType(kKeyboardReturnTypeSearch)
    box:setPlaceHolder("Name")
    stage.type("lost")
    expect.equal(shown(box), "Name")

    stage.tap(60, 100)
    stage.tap(60, 100)
    typeAll({"a", "你好"})
    stage.backspace()
    typeAll({"\n", "lost"})
    expect.equal(heard, {"began:", "changed:a", "changed:a你好", "changed:a你", "returnSearch:a你", "ended:a你"})
    expect.equal(shown(box), "a你")

    box:setText(nil)
    expect.equal(box:getText(), "a你")
    box:setText("")
    expect.equal(shown(box), "Name")
end)

test("a box without a normal background is invisible at its size, and takes the others per state", function()
    local pressed, disabled = CCScale9Sprite:create(), CCScale9Sprite:create()
    for _, case in ipairs({{nil, nil}, {pressed, disabled}}) do
        local box = CCEditBox:create(CCSize(120, 30), nil, case[1], case[2])
        expect.equal({box:getPreferredSize(), box:getBackgroundSprite():getOpacity(), box:getZoomOnTouchDown()},
            {{width = 120, height = 30}, 0, false})
        expect.equal({box:getBackgroundSpriteForState(CCControlStateHighlighted) == pressed,
            box:getBackgroundSpriteForState(CCControlStateDisabled) == disabled}, {case[1] ~= nil, case[2] ~= nil})
    end
end)

test("a new handler replaces the old one, which is let go", function()
    local box, heard, gone = editBox(), {}, setmetatable({}, {__mode = "k"})
    local first = function() heard[#heard + 1] = "first" end
    gone[first] = true
    box:registerScriptEditBoxHandler(first)
    first = nil
    box:addEditBoxEventListener(function(event) heard[#heard + 1] = event end)
    collectgarbage()
    expect.equal(next(gone), nil)
    box:openKeyboard()
    box:removeEditBoxEventListener()
    box:closeKeyboard()
    expect.equal(heard, {"began"})
end)

test("the text and the placeholder keep colours of their own", function()
    local box = editBox()
    box:setPlaceHolder("Name")
    box:setFontColor(ccc3(255, 0, 0))
    box:setPlaceholderFontColor(ccc3(0, 0, 255))
    expect.equal(select(2, shown(box)):getColor(), {r = 0, g = 0, b = 255})
    box:setText("x")
    expect.equal(select(2, shown(box)):getColor(), {r = 255, g = 0, b = 0})
end)

test("the keyboard passes from box to box, and closes when its box leaves", function()
    local heard = {}
    local first, second = editBox(100, heard), editBox(200, heard)
    first:setText("1")
    second:setText("2")
    second:setReturnType(99)
    stage.tap(150, 100)
    stage.tap(150, 200)
    first:removeSelf()
    stage.type("!")
    second:removeSelf()
    expect.equal(heard, {"began:1", "return:1", "ended:1", "began:2", "changed:2!", "return:2!", "ended:2!"})
end)

test("a text field that had the keyboard does not close it on the box", function()
    local field = CCTextFieldTTF:textFieldWithPlaceHolder("", "Helvetica", 12)
    stage.scene():addChild(field)
    local box = editBox()
    field:attachWithIME()
    box:openKeyboard()
    field:detachWithIME()
    stage.type("x")
    expect.equal({field:getString(), box:getText()}, {"", "x"})
end)

test("limits, pads and capitals shape what is typed", function()
    for _, case in ipairs({
        {"setMaxLength", 3, {"ab", "cd", "e", "f"}, "abe"},
        {"setMaxLength", 10, {"一二三四五六七"}, "一二三四五"},
        {"setMaxLength", 4, {"中😀"}, "中"},
        {"setMaxLength", 0, {"a"}, ""},
        {"setMaxLength", -1, {("a"):rep(50)}, ("a"):rep(50)},
        {"setInputMode", kEditBoxInputModeNumeric, {"1", "a", ".", "2"}, "12"},
        {"setInputMode", kEditBoxInputModeDecimal, {"1", "a", ".", "2"}, "1.2"},
        {"setInputFlag", kEditBoxInputFlagInitialCapsWord, {"ab c", "d. e"}, "Ab Cd. E"},
        {"setInputFlag", kEditBoxInputFlagInitialCapsSentence, {"ab c", "d. e"}, "Ab cd. E"},
        {"setInputFlag", kEditBoxInputFlagInitialCapsAllCharacters, {"ab 中"}, "AB 中"},
    }) do
        local setter, value, typed, expected = unpack(case)
        local box = editBox()
        box[setter](box, value)
        box:openKeyboard()
        typeAll(typed)
        expect.equal(box:getText(), expected, setter)
    end
end)

test("a text beyond the limit can still be shortened", function()
    local box = editBox()
    box:setMaxLength(3)
    box:setText("abcdef")
    box:openKeyboard()
    stage.backspace()
    expect.equal(box:getText(), "abc")
end)

test("a password shows a bullet for each character, for good", function()
    local box = editBox()
    box:setText("a中文")
    box:setInputFlag(kEditBoxInputFlagPassword)
    expect.equal(shown(box), "●●●")
    box:setInputFlag(kEditBoxInputFlagInitialCapsAllCharacters)
    box:openKeyboard()
    stage.type("b")
    expect.equal({(shown(box)), box:getText()}, {"●●●●", "a中文b"})
end)

test("a font size waits for a font name", function()
    local box = editBox()
    box:setText("x")
    local _, label = shown(box)
    box:setFontSize(30.9)
    expect.equal(label:getFontSize(), 20)
    box:setFontName("Courier")
    expect.equal({label:getFontName(), label:getFontSize()}, {"Courier", 30})
end)

test("no on-screen keyboard has a height", function()
    expect.equal({CCLuaObjcBridge.callStaticMethod("EditBoxImplIOS", "getKeboardHeight", nil)}, {true, 0})
end)

test("a handler may destroy its box in any event, and a box may die while it has the keyboard", function()
    for _, fatal in ipairs({"began", "changed", "return", "ended"}) do
        local box = editBox()
        box:addEditBoxEventListener(function(event, sender)
            if event == fatal then sender:removeSelf() end
        end)
        stage.tap(150, 100)
        typeAll({"a", "\n"})
        assert(tolua.isnull(box), fatal)
    end

    local loose = CCEditBox:create(CCSize(50, 20), nil, nil, nil)
    loose:openKeyboard()
    loose:closeKeyboard()
    loose:openKeyboard()
    stage.step()
    stage.type("a")
    assert(tolua.isnull(loose))
end)
