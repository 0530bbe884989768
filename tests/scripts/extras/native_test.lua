-- For an alert with one line of title, one of message, and this many buttons.
local function clickLowestButton(count)
    stage.step()
    stage.tap(240, 160 - (count * 40 + 70) / 2 + 20)
end

test("an alert keeps touches from the game until a button is clicked, and its listener can open the next", function()
    local touches, clicks = 0, {}
    local layer = CCLayer:create()
    layer:addNodeEventListener(2, function() touches = touches + 1 end)
    layer:setTouchEnabled(true)
    stage.scene():addChild(layer)

    expect.equal(CCNative:addAlertButton("nowhere"), 0)
    CCNative:createAlert("Leave?", "The game is not saved.", "Stay")
    CCNative:createAlert("Ignored", "", nil)
    expect.equal(CCNative:addAlertButton("Leave"), 1)
    CCNative:showAlert(function(event)
        clicks[#clicks + 1] = event
        CCNative:createAlert("Sure?", "Really.", nil)
        CCNative:addAlertButton(nil)
        CCNative:showAlert(function(next) clicks[#clicks + 1] = next end)
    end)
    stage.step()
    stage.tap(5, 5)
    clickLowestButton(2)
    clickLowestButton(1)
    expect.equal({touches, clicks}, {0, {{action = "clicked", buttonIndex = 2}, {action = "clicked", buttonIndex = 1}}})
    stage.tap(5, 5)
    expect.equal(touches, 1)
end)

test("dialogs are drawn over the scene until they go", function()
    local function lit()
        stage.step()
        for x = 222, 258 do
            if stage.pixel(x, 160) > 40 then return true end
        end
        return false
    end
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
