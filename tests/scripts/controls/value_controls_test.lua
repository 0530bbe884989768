local function picture(name)
    return "controls/" .. name .. ".png"
end

local function sprite(name)
    return CCSprite:create(picture(name))
end

-- Answers the control, and the list of what the getter gave at each ValueChanged.
local function show(control, getter)
    local values = {}
    control:addHandleOfControlEvent(function() values[#values + 1] = control[getter](control) end, CCControlEventValueChanged)
    control:setPosition(100, 100)
    stage.scene():addChild(control)
    stage.step()
    return control, values
end

test("a control without one of its pictures is nil", function()
    local thumb = picture("thumb")
    expect.equal({
        CCControlSlider:create(thumb, "missing.png", thumb),
        CCControlSlider:create(sprite("track"), sprite("fill"), nil),
        CCControlPotentiometer:create(thumb, "missing.png", thumb),
        CCControlStepper:create(sprite("step"), nil),
        CCControlSwitch:create(sprite("switch_mask"), nil, sprite("switch_off"), sprite("thumb")),
    }, {})
end)

-- Its bar runs from x = 100 to 280, at y = 114.
local function newSlider()
    return show(CCControlSlider:create(picture("track"), picture("fill"), picture("thumb")), "getValue")
end

test("a slider follows the finger, within its allowed bounds", function()
    local slider, values = newSlider()
    stage.drag(90, 114, 235, 114, 1)
    stage.step()
    expect.pixel(200, 114, {232, 176, 64})
    expect.pixel(235, 114, {240, 234, 224})
    expect.pixel(265, 114, {96, 88, 110})

    slider:setMaximumValue(100)
    slider:setMaximumAllowedValue(80)
    stage.drag(145, 114, 400, 200, 1)
    slider:setEnabled(false)
    stage.tap(145, 114)
    expect.near(values, {0, 0.75, 0.75, 0.75, 25, 80, 80})
end)

test("a slider's bound pushes the other along, with its allowed bound", function()
    local slider, values = newSlider()
    slider:setMinimumValue(5)
    stage.tap(190, 114)
    slider:setMaximumValue(-2)
    stage.tap(190, 114)
    expect.near(values, {5, 5.5, 5.5, -2, -2.5, -2.5})
end)

local function newDial()
    return show(CCControlPotentiometer:create(picture("dial_track"), picture("dial_fill"), picture("dial_knob")), "getValue")
end

test("a potentiometer turns with the finger, also across six o'clock", function()
    local dial, values = newDial()
    stage.drag(135, 135, 135, 100, 1)
    stage.touch("began", 130, 100)
    for _, point in ipairs({{120, 80}, {80, 80}, {70, 100}, {80, 80}}) do
        stage.touch("moved", unpack(point))
    end
    stage.touch("ended", 80, 80)
    stage.step()
    expect.pixel(135, 100, {232, 176, 64})
    expect.pixel(65, 100, {96, 88, 110})
    expect.pixel(113, 87, {30, 22, 40})

    dial:setMinimumValue(2)
    dial:setMaximumValue(10)
    expect.near(values, {0.125, 0.375, 0.5, 0.375, 3, 2})
end)

test("a cancelled touch lets go of the thumb", function()
    for _, make in ipairs({newSlider, newDial}) do
        stage.scene():removeAllChildren()
        local control = make()
        stage.touch("began", 110, 110)
        assert(control:isSelected())
        stage.touch("cancelled", 110, 110)
        assert(not control:isSelected())
    end
end)

local MINUS, PLUS = 120, 170

local function newStepper()
    return show(CCControlStepper:create(sprite("step"), sprite("step")), "getValue")
end

test("a stepper steps when it is let go, and stops or wraps at its bounds", function()
    local stepper, values = newStepper()
    stepper:setStepValue(60)
    for _, x in ipairs({MINUS, PLUS, PLUS, MINUS}) do
        stage.tap(x, 110)
    end
    stage.drag(PLUS, 110, PLUS, 200)
    stepper:setWraps(true)
    stage.tap(MINUS, 110)
    stage.tap(PLUS, 110)
    stepper:setValueWithSendingEvent(50, false)
    stepper:setMaximumValue(70)
    expect.equal(values, {0, 60, 100, 40, 40, 100, 0, 50})
end)

test("a held stepper repeats, slowly and then fast", function()
    local stepper = newStepper()
    stage.touch("began", PLUS, 110)
    stage.step()
    local values = {}
    for tick = 1, 17 do
        stage.step(1, 0.151)
        values[tick] = stepper:getValue()
    end
    expect.equal(values, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 7})
    stage.touch("ended", PLUS, 110)
    stage.step(10, 0.151)
    expect.equal(stepper:getValue(), 8)
end)

test("a stepper stops repeating when the finger leaves, the touch is cancelled or it leaves the stage", function()
    local stepper, values = newStepper()
    local endings = {
        function() stage.touch("moved", PLUS, 200) end,
        function() stage.touch("cancelled", PLUS, 110) end,
        function()
            stepper:retain()
            stepper:removeFromParentAndCleanup(false)
            stage.scene():addChild(stepper)
            stepper:release()
        end,
    }
    for _, ending in ipairs(endings) do
        stage.touch("began", PLUS, 110)
        ending()
        stage.step(10, 0.151)
        stage.touch("cancelled", PLUS, 200)
    end
    expect.equal(values, {})
end)

local ON, OFF, THUMB, BLACK = {64, 156, 104}, {96, 88, 110}, {240, 234, 224}, {0, 0, 0}

-- It spans x = 65 to 135, and y = 86 to 114.
local function newSwitch(...)
    return show(CCControlSwitch:create(sprite("switch_mask"), sprite("switch_on"), sprite("switch_off"), sprite("thumb"), ...), "isOn")
end

local function expectSides(left, right)
    stage.step(15)
    expect.near({{stage.pixel(79, 100)}, {stage.pixel(121, 100)}}, {left, right}, 2)
end

test("a tap toggles a switch, and a drag leaves it on the side where it ends", function()
    local switch, values = newSwitch()
    expectSides(ON, THUMB)
    expect.pixel(66, 87, BLACK)
    stage.tap(100, 100)
    expectSides(THUMB, OFF)

    stage.touch("began", 79, 100)
    stage.touch("moved", 99, 100)
    expectSides(ON, OFF)
    stage.touch("ended", 99, 100)
    expectSides(THUMB, OFF)
    stage.drag(79, 100, 101, 100)
    expectSides(ON, THUMB)

    switch:setEnabled(false)
    stage.tap(100, 100)
    expect.equal(values, {false, false, true})
end)

test("setting a switch ends the slide that is under way", function()
    local switch, values = newSwitch()
    switch:setOn(false, true)
    stage.step(3)
    switch:setOn(true)
    expectSides(ON, THUMB)
    expect.equal(values, {false, true})
end)

test("a switch's labels slide with their sides", function()
    local function block(color)
        local label = CCLabelTTF:create("\226\150\136", "Arial", 20)
        label:setColor(color)
        return label
    end
    local switch = newSwitch(block(ccc3(255, 0, 0)), block(ccc3(0, 0, 255)))
    expect.pixel(88, 100, {255, 0, 0})
    switch:setOn(false)
    stage.step()
    expect.pixel(111, 100, {0, 0, 255})
end)
