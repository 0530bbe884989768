local PICTURE = "images/quarters.png"
local NORMAL, HIGHLIGHTED, DISABLED = CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled

-- 100 by 20, once it is padded.
local function label(text)
    return CCLabelTTF:create(text, "Arial", 12, CCSize(98, 18), kCCTextAlignmentCenter)
end

local function background(x, y)
    return CCScale9Sprite:create(PICTURE, CCRect(x, y, 6, 6))
end

-- From (142, 88) to (258, 112), and red.
local function newButton()
    local button = CCControlButton:create(label("Go"), background(0, 0))
    button:setPosition(200, 100)
    stage.scene():addChild(button)
    stage.step()
    return button
end

-- Answers a function that takes the names of the events sent since it was last called.
local function listen(button)
    local heard = {}
    for _, name in ipairs({"Down", "DragInside", "DragOutside", "DragEnter", "DragExit", "UpInside", "UpOutside", "Cancel"}) do
        button:addHandleOfControlEvent(function(text, sender)
            assert(text == "" and sender == button)
            heard[#heard + 1] = name
        end, _G["CCControlEventTouch" .. name])
    end
    return function()
        local names = table.concat(heard, " ")
        heard = {}
        return names
    end
end

test("a touch becomes events", function()
    local button = newButton()
    local heard = listen(button)
    stage.touch("began", 200, 100)
    expect.equal({button:isPushed(), button:getState()}, {true, HIGHLIGHTED})
    for _, x in ipairs({250, 270, 280, 150}) do
        stage.touch("moved", x, 100)
    end
    stage.touch("ended", 150, 100)
    expect.equal(heard(), "Down DragInside DragExit DragOutside DragEnter UpInside")
    expect.equal({button:isPushed(), button:getState()}, {false, NORMAL})

    stage.drag(200, 100, 200, 120, 1)
    expect.equal(heard(), "Down DragExit UpOutside")
    stage.touch("began", 200, 100)
    stage.touch("cancelled", 200, 100)
    expect.equal(heard(), "Down Cancel")

    button:setSelected(true)
    stage.drag(200, 100, 210, 100)
    expect.equal(heard(), "Down UpInside")
    button:setEnabled(false)
    stage.tap(200, 100)
    expect.equal(heard(), "")
end)

test("a handler belongs to exactly its mask", function()
    local button, calls = newButton(), 0
    button:addHandleOfControlEvent(function() calls = calls + 100 end, 33)
    button:addHandleOfControlEvent(function() calls = calls + 1 end, 33)
    button:removeHandleOfControlEvent(32)
    stage.tap(200, 100)
    button:sendActionsForControlEvents(33)
    expect.equal(calls, 2)
    expect.error("in function 'addHandleOfControlEvent'", button.addHandleOfControlEvent, button, nil, 1)
end)

test("a handler is released when it is replaced or removed, or its control goes", function()
    local button, alive = newButton(), setmetatable({}, {__mode = "v"})
    local function add(name, events)
        alive[name] = function() return name end
        button:addHandleOfControlEvent(alive[name], events)
    end
    add("replaced", 1)
    add("kept", 1)
    add("removed", 2)
    button:removeHandleOfControlEvent(2)
    collectgarbage()
    expect.equal(alive, {kept = alive.kept or "released"})

    button:removeSelf()
    collectgarbage()
    expect.equal(alive, {})
end)

test("a handler may remove itself and its button", function()
    local button = newButton()
    button:addHandleOfControlEvent(function()
        button:removeHandleOfControlEvent(CCControlEventTouchDown)
        button:removeSelf()
    end, CCControlEventTouchDown)
    stage.drag(200, 100, 210, 100)
    assert(tolua.isnull(button))
end)

test("the size is the title plus the margins, or else the preferred one", function()
    local button = newButton()
    expect.equal(button:getContentSize(), {width = 116, height = 24})
    button:setMargins(10, 4)
    expect.equal(button:getContentSize(), {width = 120, height = 28})
    expect.equal(button:getTitleLabel():getPositionInCCPoint(), {x = 60, y = 14})

    button:setPreferredSize(CCSize(0, 50))
    expect.equal(button:getContentSize(), {width = 100, height = 50})
    button:setBackgroundSpriteForState(background(0, 0), DISABLED)
    button:setEnabled(false)
    expect.equal(button:getBackgroundSprite():getContentSize(), {width = 100, height = 50})

    button:setPreferredSize(CCSize(0, 0))
    expect.equal(button:getContentSize(), {width = 120, height = 28})
end)

test("each state shows what it has, and the rest from the normal state", function()
    local button = newButton()
    local function shown()
        local title = button:getTitleLabel()
        stage.step()
        return {title:getString(), title:getColor().r, {stage.pixel(145, 100)}}
    end
    button:setTitleForState(CCString:create("Down"), HIGHLIGHTED)
    button:setBackgroundSpriteFrameForState(CCSpriteFrame:create(PICTURE, CCRect(10, 0, 6, 6)), HIGHLIGHTED)
    button:setTitleColorForState(ccc3(9, 9, 9), DISABLED)
    button:setTitleBMFontForState("labels/capitals.fnt", DISABLED)
    expect.equal(shown(), {"Go", 255, {255, 0, 0}})
    button:setHighlighted(true)
    expect.equal(shown(), {"Down", 255, {0, 255, 0}})
    button:setEnabled(false)
    expect.equal(shown(), {"Go", 9, {0, 0, 0}})
    assert(not button:getTitleLabelForState(NORMAL):isVisible())

    button:setTitleTTFSizeForState(20, HIGHLIGHTED)
    expect.equal({button:getTitleTTFForState(NORMAL), button:getTitleTTFSizeForState(NORMAL)}, {"Arial", 20})
    expect.equal({button:getTitleTTFForState(DISABLED), button:getTitleBMFontForState(DISABLED)}, {"", "labels/capitals.fnt"})
end)

test("a part may be set again or serve two states, and what cannot be a part is refused", function()
    local button = newButton()
    local title, red = button:getTitleLabel(), button:getBackgroundSprite()
    button:setTitleLabelForState(title, NORMAL)
    button:setBackgroundSpriteForState(red, HIGHLIGHTED)
    button:setBackgroundSpriteForState(background(10, 0), HIGHLIGHTED)
    button:setTitleLabelForState(nil, NORMAL)
    button:setTitleLabelForState(CCNode:create(), NORMAL)
    button:setTitleBMFontForState("missing.fnt", NORMAL)
    button:setBackgroundSpriteForState(nil, NORMAL)
    stage.step()
    assert(button:getTitleLabel() == title and title:isVisible() and button:getChildrenCount() == 3)
    expect.pixel(145, 100, {255, 0, 0})

    expect.equal(CCControlButton:create(CCNode:create(), nil), nil)
    expect.equal(CCControlButton:create(label("Bare"), nil):getContentSize(), {width = 100, height = 20})
    expect.equal(CCControlButton:create(nil, "Arial", 20):getCurrentTitle():getCString(), "")
end)

test("a button zooms while it is held, once that is switched on", function()
    local button = newButton()
    local function scaleAfter(phase)
        stage.touch(phase, 200, 100)
        stage.step(6)
        return button:getScale()
    end
    expect.near({scaleAfter("began"), scaleAfter("ended")}, {1, 1})
    button:setZoomOnTouchDown(true)
    expect.near({scaleAfter("began"), scaleAfter("ended")}, {1.1, 1})
end)
