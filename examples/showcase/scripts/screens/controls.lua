-- A button, a switch, a slider, a stepper, a dial and the colour picker. The line at the bottom tells what they send.

local function picture(name)
    return "controls/" .. name .. ".png"
end

local function sprite(name)
    return CCSprite:create(picture(name))
end

local function label(text, size)
    return CCLabelTTF:create(text, "Helvetica", size)
end

local function build(root)
    local function place(node, x, y)
        node:setPosition(x, y)
        root:addChild(node)
        return node
    end

    local status = place(label("Try the controls", 16), 240, 26)

    local function report(control, event, describe)
        control:addHandleOfControlEvent(function() status:setString(describe()) end, event)
    end

    local function reportValue(control, format)
        report(control, CCControlEventValueChanged, function() return format:format(control:getValue()) end)
    end

    local button = place(CCControlButton:create(label("Press", 16), CCScale9Sprite:create(picture("button"))), 74, 246)
    button:setPreferredSize(CCSize(100, 36))
    button:setZoomOnTouchDown(true)
    report(button, CCControlEventTouchUpInside, function() return "Pressed" end)

    local switch = CCControlSwitch:create(sprite("switch_mask"), sprite("switch_on"), sprite("switch_off"),
        sprite("thumb"), label("ON", 12), label("OFF", 12))
    place(switch, 180, 246)
    report(switch, CCControlEventValueChanged, function()
        button:setEnabled(switch:isOn())
        button:setOpacity(switch:isOn() and 255 or 150)
        return switch:isOn() and "The button is enabled" or "The button is disabled"
    end)

    local slider = place(CCControlSlider:create(picture("track"), picture("fill"), picture("thumb")), 30, 172)
    slider:setMaximumValue(100)
    slider:setValue(40)
    reportValue(slider, "Slider: %.0f")

    reportValue(place(CCControlStepper:create(sprite("step"), sprite("step")), 24, 90), "Stepper: %.0f")

    local dial = CCControlPotentiometer:create(picture("dial_track"), picture("dial_fill"), picture("dial_knob"))
    dial:setValue(0.3)
    reportValue(place(dial, 176, 106), "Dial: %.2f")

    local picker = place(CCControlColourPicker:create(), 356, 168)
    picker:setColor(ccc3(96, 176, 214))
    report(picker, CCControlEventValueChanged, function()
        local color = picker:getColor()
        status:setColor(color)
        return ("Colour: %d, %d, %d"):format(color.r, color.g, color.b)
    end)
end

return {title = "Controls", build = build}
