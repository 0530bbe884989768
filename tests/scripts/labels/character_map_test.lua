local PICTURE = "images/quarters.png"

local function writeMap(name, entries)
    local text = ""
    for key, value in pairs(entries) do
        text = text .. ("<key>%s</key><string>%s</string>"):format(key, value)
    end
    stage.write(name, '<?xml version="1.0"?><plist version="1.0"><dict>' .. text .. "</dict></plist>")
    return name
end

test("codes map to items row by row, and a shorter text draws fewer", function()
    local label = CCLabelAtlas:create("0", PICTURE, 8, 8, 48)
    stage.scene():addChild(label)
    label:setString("2010")
    label:setColor(ccc3(255, 128, 255))
    stage.step()
    expect.equal(stage.drawCalls(), 1)
    expect.near({{stage.pixel(4, 4)}, {stage.pixel(12, 4)}, {stage.pixel(20, 4)}}, {{0, 0, 255}, {255, 0, 0}, {0, 128, 0}}, 2)

    label:setString("1")
    stage.step()
    expect.near({{stage.pixel(4, 4)}, {stage.pixel(12, 4)}}, {{0, 128, 0}, {0, 0, 0}}, 2)
    label:setString(nil)
    expect.equal(label:getContentSize(), {width = 0, height = 8})
end)

test("a property list gives the items in pixels, and the picture beside itself", function()
    local file = assert(io.open(stage.source("tests/support/data/" .. PICTURE), "rb"))
    stage.write("maps/digits.png", file:read("*a"))
    file:close()
    local map = writeMap("maps/digits.plist", {textureFilename = "digits.png", itemWidth = 8, itemHeight = 8, firstChar = 65})

    CCDirector:sharedDirector():setContentScaleFactor(2)
    local label = CCLabelAtlas:create("CB", map)
    CCDirector:sharedDirector():setContentScaleFactor(1)
    stage.scene():addChild(label)
    stage.step()
    expect.equal(label:getContentSize(), {width = 8, height = 4})
    expect.near({{stage.pixel(2, 2)}, {stage.pixel(6, 2)}}, {{0, 0, 255}, {0, 255, 0}}, 2)
end)

test("a map that cannot be used gives nil", function()
    local cases = {
        {"missing.png", 8, 8, 48},
        {PICTURE, 17, 8, 48},
        {PICTURE, 8, 0, 48},
        {"missing.plist"},
        {writeMap("partial.plist", {textureFilename = "a.png", itemWidth = 8})},
        {writeMap("blind.plist", {textureFilename = "a.png", itemWidth = 8, itemHeight = 8, firstChar = 48})},
    }
    for i, case in ipairs(cases) do
        expect.equal({CCLabelAtlas:create("0", unpack(case))}, {}, "case " .. i)
    end
end)
