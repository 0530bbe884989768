local function argumentError(name, position, given, wanted)
    return ("error in function '%s'.\n     argument #%d is '%s'; '%s' expected.\n"):format(name, position, given, wanted)
end

test("a wrong call names the function, the argument and both types", function()
    local node = CCNode:create()
    local cases = {
        {function() CCNode.create() end, "create", 1, "[no object]", "CCNode"},
        {function() CCNode:create(1) end, "create", 2, "number", "[no object]"},
        {function() node:create() end, "create", 1, "CCNode", "CCNode"},
        {function() CCNode.create(CCLayer) end, "create", 1, "table", "CCNode"},
        {function() node:setTag() end, "setTag", 2, "[no object]", "number"},
        {function() node:setTag("two") end, "setTag", 2, "string", "number"},
        {function() node:setVisible(1) end, "setVisible", 2, "number", "boolean"},
        {function() node:setColor(nil) end, "setColor", 2, "nil", "value"},
        {function() node:setColor(ccp(1, 2)) end, "setColor", 2, "CCPoint", "const ccColor3B"},
        {function() node:setGrid(node) end, "setGrid", 2, "CCNode", "CCGridBase"},
        {function() node:addNodeEventListener(0, "f") end, "addNodeEventListener", 3, "string", "[not function]"},
        {function() node.getTag(ccp(1, 2)) end, "getTag", 1, "CCPoint", "CCNode"},
        {function() CCLayerColor:create(ccc4(0, 0, 0, 0), 10) end, "create", 4, "[no object]", "number"},
    }
    for _, case in ipairs(cases) do
        expect.error(argumentError(unpack(case, 2)), case[1])
    end
end)

test("a const view passes a test for the const form of its record, and no other", function()
    local node = CCNode:create()
    node:setColor(ccc3(1, 2, 3))
    local other = CCNode:create()
    other:setColor(node:getColor())
    expect.equal(other:getColor(), {r = 1, g = 2, b = 3})

    local layer, gradient, label = CCLayerColor:create(), CCLayerGradient:create(), CCLabelTTF:create()
    for _, case in ipairs({{layer, "setColor"}, {gradient, "setStartColor"}, {label, "setFontFillColor"}}) do
        local object, name = unpack(case)
        expect.error(argumentError(name, 2, "const ccColor3B", "ccColor3B"), object[name], object, node:getColor())
        object[name](object, ccc3(4, 5, 6))
    end
    expect.equal({layer:getColor(), gradient:getStartColor()}, {{r = 4, g = 5, b = 6}, {r = 4, g = 5, b = 6}})
end)

test("a class function takes the class's global or the class table behind it", function()
    local class = getmetatable(CCNode)
    expect.equal({tolua.type(CCNode:create()), tolua.type(class:create())}, {"CCNode", "CCNode"})
    expect.error("argument #1 is 'class CCLayer'; 'CCNode' expected", class.create, getmetatable(CCLayer))
    -- A table that a script marks as the class stands for it too; one that only shares its metatable does not.
    expect.equal(tolua.type(setmetatable({[".isclass"] = true}, class):create()), "CCNode")
    expect.error("argument #1 is 'table'; 'CCNode' expected", class.create, setmetatable({}, class))
end)

test("an error begins with the place of the call", function()
    local _, message = pcall(function() CCNode:create(1) end)
    assert(message:find(':%d+: error in function'), message)
end)

test("nil is refused where a value is needed, and means none elsewhere", function()
    local node = CCNode:create()
    expect.error("'addChild'", node.addChild, node, nil)
    expect.error("invalid 'self' in function 'boundingBox'", node.getBoundingBox, nil)
    node:setUserObject(CCNode:create())
    node:setUserObject(nil)
    expect.equal(node:getUserObject(), nil)
end)

test("numbers truncate and saturate, and bytes wrap", function()
    local node = CCNode:create()
    for given, tag in pairs({[2.9] = 2, [-2.9] = -2, ["7"] = 7, [1e30] = 2147483647, [-math.huge] = -2147483648}) do
        node:setTag(given)
        expect.equal(node:getTag(), tag)
    end
    node:setTag(0 / 0)
    expect.equal(node:getTag(), 0)
    expect.equal(ccc3(300, -1, 127.9), {r = 44, g = 255, b = 127})
end)

test("an object is always the same value, of its own class", function()
    local layer = CCLayerColor:create()
    stage.scene():addChild(layer, 0, 5)
    layer.note = "kept"
    layer = nil
    collectgarbage()
    local found = stage.scene():getChildByTag(5)
    expect.equal({tolua.type(found), found.note}, {"CCLayerColor", "kept"})
    assert(rawequal(tolua.cast(found, "CCNode"), found))
    expect.equal(tolua.type(tolua.cast(found, "CCScene")), "CCLayerColor")
end)

test("scripts extend classes, replace their functions and put them back", function()
    function CCNode:double() return self:getTag() * 2 end
    local layer = CCLayer:create()
    layer:setTag(4)
    expect.equal(layer:double(), 8)

    local native = CCNode.getTag
    CCLayer.getTag = function(self) return native(self) + 1 end
    expect.equal({layer:getTag(), CCNode:create():getTag()}, {5, -1})
    expect.equal(tolua.getcfunction(CCLayer, "getTag"), native)
    tolua.resetcfunction(CCLayer, "getTag")
    expect.equal(layer:getTag(), 4)
end)

test("a peer table and a table with an instance both stand for the object", function()
    local node = CCNode:create()
    tolua.setpeer(node, setmetatable({}, {__index = {greet = function() return "hello" end}}))
    node.level = 3
    expect.equal({node:greet(), tolua.getpeer(node).level}, {"hello", 3})

    stage.scene():addChild({[".c_instance"] = node})
    expect.equal(node:getParent(), stage.scene())
end)

test("an object's own fields come before its class's members, which follow what scripts do to the classes", function()
    local plain, own = CCLayer:create(), CCLayer:create()
    own.getTag = function() return "own" end
    expect.equal({own:getTag(), plain:getTag(), tolua.type(own)}, {"own", -1, "CCLayer"})

    function CCNode:describe() return "node " .. self:getTag() end
    expect.equal({plain:describe(), own:describe()}, {"node -1", "node own"})
    getmetatable(own).describe = function() return "layer" end
    expect.equal({plain:describe(), own:describe(), CCNode:create():describe()}, {"layer", "layer", "node -1"})
    CCLayer.describe, CCNode.describe = nil, nil
    expect.equal({plain.describe, own.describe, CCLayerColor.describe}, {})

    local point = ccp(1, 2)
    point.note = "kept"
    expect.equal({point.x, point.note, point:getLength() > 2}, {1, "kept", true})
end)

test("bound functions work inside a coroutine", function()
    local entered
    local result = coroutine.wrap(function()
        local node = CCNode:create()
        node:addNodeEventListener(0, function(event) entered = entered or event.name end)
        stage.scene():addChild(node)
        node:setPosition(3, 4)
        return {node:getPosition()}
    end)()
    expect.equal({result, entered}, {{3, 4}, "enter"})
end)
