local director = CCDirector:sharedDirector()

test("scenes change in the next frame", function()
    local first, second = stage.scene(), CCScene:create()
    second:addChild(CCLayerColor:create(ccc4(0, 0, 255, 255), 20, 20))
    director:pushScene(second)
    expect.equal(director:getRunningScene(), first)
    stage.step()
    expect.pixel(10, 10, {0, 0, 255})
    director:popScene()
    stage.step()
    expect.equal({director:getRunningScene(), tolua.isnull(second)}, {first, true})
end)

test("a scheduled function gets the time gathered, until it is unscheduled", function()
    local scheduler, times = director:getScheduler(), {}
    local entry = scheduler:scheduleScriptFunc(function(dt) times[#times + 1] = dt end, 0.5)
    stage.step(5, 0.25)
    scheduler:unscheduleScriptEntry(entry)
    stage.step(5, 0.25)
    expect.near(times, {0.5, 0.5})
end)

test("a configuration file adds values, but replaces none", function()
    local function load(format, data)
        stage.write("config.plist", ([[<plist><dict>
            <key>metadata</key><dict><key>format</key><integer>%d</integer></dict>
            <key>data</key><dict>%s</dict></dict></plist>]]):format(format, data))
        CCConfiguration:sharedConfiguration():loadConfigFile("config.plist")
    end
    load(2, "<key>lives</key><integer>1</integer>")
    load(1, "<key>lives</key><integer>3</integer>")
    load(1, "<key>lives</key><integer>9</integer><key>hard</key><true/>")

    local configuration = CCConfiguration:sharedConfiguration()
    expect.equal({configuration:getNumber("lives"), configuration:getBool("hard")}, {3, true})
    expect.equal({configuration:getCString("none", "else"), configuration:getCString("none")}, {"else"})
end)

test("setting a configuration value to nil takes the old one away", function()
    local configuration = CCConfiguration:sharedConfiguration()
    configuration:setObject("lives", CCInteger:create(3))
    configuration:setObject("curtain.version", nil)
    configuration:setObject("lives", nil)
    configuration:setObject("never there", nil)
    expect.equal({configuration:getObject("lives"), configuration:getNumber("lives", 7)}, {nil, 7})
    expect.equal(configuration:getCString("curtain.version", "none"), "none")
    configuration:dumpInfo()
end)
