test("each target's first handler hears a notification, with its sender", function()
    local center, node, heard = CCNotificationCenter:sharedNotificationCenter(), CCNode:create(), {}
    local function observer(label)
        return function(name, sender) heard[#heard + 1] = {label, name, sender} end
    end
    center:registerScriptObserver(node, observer("node"), "ping")
    center:registerScriptObserver(node, observer("duplicate"), "ping")
    center:registerScriptObserver(nil, observer("nobody"), "ping")
    center:postNotification("ping", node)
    expect.equal(center:removeAllObservers(node), 1)
    center:postNotification("ping")
    expect.equal(heard, {{"node", "ping", node}, {"nobody", "ping", node}, {"nobody", "ping"}})
end)

test("a handler may purge the centre that is calling it", function()
    local center = CCNotificationCenter:sharedNotificationCenter()
    center:registerScriptObserver(nil, function() CCNotificationCenter:purgeNotificationCenter() end, "end")
    center:postNotification("end")
    expect.error("invalid 'self' in function 'postNotification'", center.postNotification, center, "end")
    expect.equal(CCNotificationCenter:sharedNotificationCenter():removeAllObservers(nil), 0)
end)

test("log lines and alerts reach the log", function()
    CCLuaLog("100%s {}")
    CCMessageBox("No network", "Sorry")
    expect.equal({stage.logged("Curtain: 100%s {}"), stage.logged("Sorry: No network")}, {1, 1})
end)
