-- For an alert with one line of title, one of message, and this many buttons.
local function clickLowestButton(count)
    stage.step()
    stage.tap(240, 160 - (count * 40 + 70) / 2 + 20)
end

test("an alert keeps touches from the game until a button is clicked", function()
    local touches, clicks = 0, {}
    local layer = CCLayer:create()
    layer:addNodeEventListener(2, function() touches = touches + 1 end)
    layer:setTouchEnabled(true)
    stage.scene():addChild(layer)

    expect.equal(CCNative:addAlertButton("nowhere"), 0)
    CCNative:createAlert("Leave?", "The game is not saved.", "Stay")
    CCNative:createAlert("Ignored", "", nil)
    expect.equal(CCNative:addAlertButton("Leave"), 1)
    CCNative:showAlert(function(event) clicks[#clicks + 1] = event end)
    stage.step()
    stage.tap(5, 5)
    clickLowestButton(2)
    expect.equal({touches, clicks}, {0, {{action = "clicked", buttonIndex = 2}}})
    stage.tap(5, 5)
    expect.equal(touches, 1)
end)

-- Shows an alert of one button, with the listener, and clicks the button.
local function clickThrough(listener)
    CCNative:createAlert("Title", "Message", nil)
    CCNative:addAlertButton("Go")
    CCNative:showAlert(listener)
    clickLowestButton(1)
end

local function lit()
    stage.step()
    for x = 222, 258 do
        if stage.pixel(x, 160) > 40 then return true end
    end
    return false
end

test("the clicked alert lasts until its listener has returned, and the next starts afresh", function()
    local inner
    clickThrough(function()
        CCNative:createAlert("Follow-up", "Ignored", nil)
        inner = CCNative:addAlertButton("Also")
    end)
    expect.equal({inner, lit()}, {1, false})
    CCNative:createAlert("Next", "Message", nil)
    expect.equal(CCNative:addAlertButton("Go"), 0)
    local clicked
    CCNative:showAlert(function(event) clicked = event.buttonIndex end)
    clickLowestButton(1)
    expect.equal({clicked, stage.logged("[ALERT] Next: Message")}, {1, 1})
end)

test("whatever the listener does, the alert that it leaves is the one that stays", function()
    local function finalizerMakesAnAlert()
        local proxy = newproxy(true)
        getmetatable(proxy).__gc = function() CCNative:createAlert("Finalizer", "", nil) end
        proxy = nil
        collectgarbage()
        return CCNative:addAlertButton("Also")
    end
    local function madeAgain()
        CCNative:cancelAlert()
        CCNative:createAlert("Made again", "", nil)
        return CCNative:addAlertButton("Also")
    end
    -- What addAlertButton answers in the listener and after it (0: no alert), what the handler raised, and whether an
    -- alert is shown after it.
    local cases = {
        {"an error", function() error("listener") end, nil, 0, 1, false},
        {"a finalizer's createAlert", finalizerMakesAnAlert, 1, 0, 0, false},
        {"cancelAlert", function() CCNative:cancelAlert() return CCNative:addAlertButton("Also") end, 0, 0, 0, false},
        {"cancelAlert and createAlert", madeAgain, 0, 1, 0, false},
        {"showAlert", function() CCNative:showAlert(function() end) end, nil, 1, 0, true},
    }
    for _, case in ipairs(cases) do
        local inside
        clickThrough(function() inside = case[2]() end)
        expect.equal({inside, CCNative:addAlertButton("After"), stage.takeErrors(), lit()}, {unpack(case, 3)}, case[1])
        CCNative:cancelAlert()
    end
end)

test("an alert shown again from its listener answers the next click, and the first listener is let go", function()
    local listeners, clicks = setmetatable({}, {__mode = "k"}), {}
    local function again(event)
        clicks[#clicks + 1] = event.buttonIndex
        if #clicks == 1 then CCNative:showAlert(again) end
    end
    local first = function(event) again(event) end
    listeners[first] = true
    clickThrough(first)
    first = nil
    clickLowestButton(1)
    collectgarbage()
    expect.equal({clicks, next(listeners), lit()}, {{1, 1}, nil, false})
end)

test("dialogs are drawn over the scene until they go", function()
    local cases = {
        {function() CCNative:showActivityIndicator() CCNative:showActivityIndicator() end, function() CCNative:hideActivityIndicator() end},
        {function() CCNative:createAlert("A", "B", "C") CCNative:showAlert(error) end, function() CCNative:cancelAlert() end},
        {function() CCMessageBox("Message", "Title") end, function() clickLowestButton(1) end},
    }
    for i, case in ipairs(cases) do
        case[1]()
        assert(lit(), i)
        case[2]()
        assert(not lit(), i)
    end
end)

test("the device keeps its identifier, and can reach itself", function()
    local identifier = CCNative:getOpenUDID()
    CCUserDefault:purgeSharedUserDefault()
    expect.equal({#identifier, CCNative:getOpenUDID()}, {40, identifier})
    expect.equal({CCNetwork:isHostNameReachable("127.0.0.1"), CCNetwork:isHostNameReachable(nil)}, {true, false})
end)

test("random calls, from listeners and finalizers too, leave the alert that a model of one alert has", function()
    math.randomseed(7)
    -- The model: the alert, with its number of buttons, and the one shown, with the buttons it was shown with.
    local alert, shown, clicks = nil, nil, 0
    local act
    local function listener(event)
        clicks = clicks + 1
        expect.equal(event.buttonIndex, shown.buttons)
        shown = nil
        for _ = 1, math.random(0, 3) do act(true) end
        if math.random() < 0.1 then error("listener") end
    end
    local function addButton()
        if not alert or alert.buttons == 4 then return end
        expect.equal(CCNative:addAlertButton("B"), alert.buttons)
        alert.buttons = alert.buttons + 1
    end
    local actions = {
        function()
            local cancel = math.random() < 0.5 and "Cancel" or nil
            CCNative:createAlert("Title", "Message", cancel)
            alert = alert or {buttons = cancel and 1 or 0}
        end,
        addButton,
        function()
            CCNative:showAlert(listener)
            shown = alert and {alert = alert, buttons = alert.buttons} or shown
        end,
        function()
            CCNative:cancelAlert()
            alert, shown = nil, nil
        end,
        function()
            local proxy = newproxy(true)
            getmetatable(proxy).__gc = addButton
            proxy = nil
            collectgarbage()
        end,
    }
    local function click(inside)
        if inside or not shown or shown.buttons == 0 then return end
        local clicked = shown
        clickLowestButton(clicked.buttons)
        expect.equal(shown ~= clicked, true)
        if alert == clicked.alert and not shown then alert = nil end
        stage.takeErrors()
    end
    function act(inside)
        (actions[math.random(1, #actions + 1)] or click)(inside)
    end
    for _ = 1, 3000 do act(false) end
    assert(clicks > 30, clicks)
end)
