local kit = require("kit")

local function read(content)
    stage.write("forms/test.json", content)
    return GUIReader:shareReader():widgetFromJsonFile("forms/test.json")
end

local function named(root, name)
    return UIHelper:seekWidgetByName(root, name)
end

local function readEveryWidget()
    return GUIReader:shareReader():widgetFromJsonFile("widgets/table_rules.json")
end

test("a file becomes widgets that work, with pictures from beside it", function()
    stage.write("forms/beside.png", io.open(stage.source("tests/support/data/" .. kit.PICTURE), "rb"):read("*a"))
    kit.addFrames()
    local root = read([[{"designSize": [960, 640], "root": {"class": "Layout", "size": [200, 100], "layoutType": 1, "children": [
        {"class": "Button", "name": "ok", "textureNormal": "beside.png", "linearLayoutParameter": {"gravity": 3, "margin": {"top": 4}}},
        {"sizePercent": [0.5, 0.2], "sizeType": 1, "class": "ImageView", "scale9Enabled": true, "texture": {"frame": "blue"}},
        {"class": "ListView", "name": "list", "children": [{"class": "Widget"}, {"class": "Label", "text": "item"}]},
        {"class": "CCSprite", "tag": 3, "texture": "beside.png", "position": [300, 300]}]}}]])
    local touches = kit.touches(named(root, "ok"))
    kit.show(root)
    expect.pixel(188, 92, kit.RED)
    expect.pixel(95, 65, kit.BLUE)
    stage.tap(188, 92)
    expect.equal(touches(), {TOUCH_EVENT_BEGAN, TOUCH_EVENT_ENDED})
    expect.equal({named(root, "list"):getItem(1):getStringValue(), tolua.type(root:getNodeByTag(3))}, {"item", "CCSprite"})

    local reader = GUIReader:shareReader()
    expect.equal({reader:getFilePath(), reader:getFileDesignSize("forms/test.json"), reader:getFileDesignSize("other")},
        {"forms/", {width = 960, height = 640}, {width = 0, height = 0}})
end)

test("a bad file gives nil and one line in the log", function()
    local nested = ('{"class": "Widget", "children": ['):rep(5000) .. ("]}"):rep(5000)
    local count = 0
    for content, complaint in pairs({
        [""] = "cannot be read",
        ['{"root": {"class": "Widget"'] = "bad JSON",
        ["[]"] = "must be an object",
        ["{}"] = "lacks 'root'",
        ['{"root": {"class": "Dial"}}'] = "no class 'Dial'",
        ['{"root": {"class": "CCNode"}}'] = "must be a widget",
        ['{"root": {"class": "Label", "percent": 1}}'] = "'percent' is no property of a Label",
        ['{"root": {"class": "Layout", "children": [{"class": "Widget", "size": [1]}]}}'] = "'size' must be a list of 2",
        ['{"root": ' .. nested .. "}"] = "nested too deeply",
    }) do
        count = count + 1
        expect.equal({stage.logged(complaint), read(content)}, {0}, complaint)
        expect.equal({stage.logged(complaint), stage.logged("")}, {1, count}, complaint)
    end
    expect.equal({GUIReader:shareReader():widgetFromBinaryFile("forms/test.json"), stage.logged("")}, {nil, count + 1})
end)

test("versions, and the end of the shared reader", function()
    local reader = GUIReader:shareReader()
    expect.equal({reader:getVersionInteger("1.6.0.2"), reader:getVersionInteger("1.6.0"), reader:getVersionInteger(nil)}, {1602, 0, 0})
    GUIReader:purge()
    expect.error("invalid 'self'", reader.getFilePath, reader)
end)

test("a clone of every kind of widget draws as its model does", function()
    local function picture(root)
        local group, pixels = kit.show(root), {}
        for x = 2, 480, 7 do
            for y = 2, 320, 5 do pixels[#pixels + 1] = table.concat({stage.pixel(x, y)}, " ") end
        end
        group:removeSelf()
        return table.concat(pixels, ",")
    end
    local model = picture(readEveryWidget())
    expect.equal(stage.logged(""), 0)
    assert(picture(readEveryWidget():clone()) == model)
    assert(picture(Widget:create()) ~= model)
end)
