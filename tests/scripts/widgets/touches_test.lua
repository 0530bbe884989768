local kit = require("kit")
local box = kit.box
local BEGAN, ENDED, CANCELED = TOUCH_EVENT_BEGAN, TOUCH_EVENT_ENDED, TOUCH_EVENT_CANCELED

kit.addFrames()

local function newButton()
    local button = box(Button, 100, 100, 40, 40)
    button:loadTextures("red", "green", "blue", UI_TEX_TYPE_PLIST)
    return button
end

local function expectShown(color)
    stage.step()
    expect.pixel(120, 120, color)
end

test("a button shows its state, and clicks only when released inside", function()
    local button = newButton()
    button:addTouchEventListener(function() error("replaced") end)
    local touches = kit.listen(button, "addTouchEventListener")
    kit.show(button)
    expectShown(kit.RED)
    stage.touch("began", 110, 110)
    expectShown(kit.GREEN)
    stage.touch("moved", 150, 110)
    expectShown(kit.RED)
    stage.touch("ended", 150, 110)
    stage.tap(139, 139)
    expect.equal(touches(), {BEGAN, TOUCH_EVENT_MOVED, CANCELED, BEGAN, ENDED})
    expect.near(button:getTouchEndPos(), {x = 139, y = 139})

    button:setBright(false)
    expectShown(kit.BLUE)
    button:setEnabled(false)
    expectShown(kit.BLACK)
    stage.tap(120, 120)
    expect.equal({touches(), button:onTouchBegan(nil, nil)}, {{}, false})
end)

test("the topmost widget that wants a touch gets it, and one that none wants goes on below", function()
    local below, missed = CCLayer:create(), 0
    below:addNodeEventListener(NODE_TOUCH_EVENT, function() missed = missed + 1 end)
    below:setTouchEnabled(true)
    stage.scene():addChild(below)
    local button, cover = newButton(), box(Layout, 120, 100, 40, 40)
    local buttonTouches, coverTouches = kit.touches(button), kit.touches(cover)
    kit.show(button, cover)

    stage.tap(130, 120)
    cover:setTouchEnabled(true)
    stage.tap(130, 120)
    expect.equal({buttonTouches(), coverTouches(), missed}, {{BEGAN, ENDED}, {BEGAN, ENDED}, 0})
    stage.tap(10, 10)
    assert(missed > 0)
end)

test("a touch is cancelled when its widget or its group leaves, even at the listener's wish", function()
    for _, leave in ipairs({"clear", "removeSelf"}) do
        local button, heard = newButton(), {}
        local group = kit.show(button)
        button:addTouchEventListener(function(_, event)
            heard[#heard + 1] = event
            if event == BEGAN then group[leave](group) end
        end)
        stage.tap(120, 120)
        expect.equal(heard, {BEGAN, CANCELED}, leave)
    end
end)

test("a group has no root until it is initialised", function()
    local group, widget = TouchGroup:new_local(), Widget:create()
    widget:setName("only")
    group:addWidget(widget)
    expect.equal({group:getRootWidget(), (group:getWidgetByName("only"))}, {})
    assert(group:init())
    group:addWidget(widget)
    expect.equal({group:getWidgetByName("only"), group:getRootWidget():getSize()}, {widget, {width = 480, height = 320}})
end)

test("a check box toggles on a click", function()
    local check = box(CheckBox, 100, 100, 40, 40)
    check:loadTextures("red", nil, "green", nil, "blue", UI_TEX_TYPE_PLIST)
    local events = kit.listen(check, "addEventListenerCheckBox")
    kit.show(check)
    stage.tap(120, 120)
    expectShown(kit.GREEN)
    stage.drag(120, 120, 200, 120)
    check:setBright(false)
    expectShown(kit.BLUE)
    stage.tap(120, 120)
    expectShown(kit.RED)
    expect.equal(events(), {CHECKBOX_STATE_EVENT_SELECTED, CHECKBOX_STATE_EVENT_UNSELECTED})
end)

test("a slider follows the finger, past its ends too", function()
    local slider = box(Slider, 100, 100, 200, 20)
    slider:loadBarTexture("red", UI_TEX_TYPE_PLIST)
    slider:loadProgressBarTexture("green", UI_TEX_TYPE_PLIST)
    slider:loadSlidBallTextureNormal("blue", UI_TEX_TYPE_PLIST)
    local events = kit.listen(slider, "addEventListenerSlider")
    kit.show(slider)
    stage.drag(99, 110, 150, 200, 1)
    expect.equal({slider:getPercent(), events()}, {25, {SLIDER_PERCENTCHANGED}})
    for x, color in pairs({[140] = kit.GREEN, [150] = kit.BLUE, [160] = kit.RED}) do expect.pixel(x, 110, color) end
    stage.drag(200, 110, 400, 110)
    expect.equal(slider:getPercent(), 100)
end)

test("a text field takes text from a touch on it to a touch elsewhere, and reports a frame later", function()
    local field = TextField:create()
    field:setPosition(CCPoint(100, 100))
    field:setTouchSize(CCSize(80, 30))
    field:setTouchAreaEnabled(true)
    field:setMaxLength(3)
    field:setMaxLengthEnabled(true)
    local events = kit.listen(field, "addEventListenerTextField")
    kit.show(field)

    stage.tap(65, 110)
    stage.tap(65, 110)
    stage.type("a中文字")
    expect.equal({field:getStringValue(), field:getInsertText(), events()}, {"a中文", true, {}})
    stage.backspace()
    stage.step()
    expect.equal(events(), {TEXTFIELD_EVENT_ATTACH_WITH_IME, TEXTFIELD_EVENT_INSERT_TEXT, TEXTFIELD_EVENT_DELETE_BACKWARD})

    stage.tap(300, 300)
    stage.type("x")
    stage.step()
    expect.equal({field:getStringValue(), events()}, {"a中", {TEXTFIELD_EVENT_DETACH_WITH_IME}})

    local masked = Label:create()
    masked:setText("WW")
    field:setPasswordEnabled(true)
    field:setPasswordStyleText("W.")
    expect.equal(field:getSize().width, masked:getSize().width)
end)
