-- Metamethods that scripts write into class metatables, and an `__index` that they put on a base: every object of the
-- class meets them alike, whether it has fields of its own or not, and however they were written.

local operators = {
    __tostring = function(self) return "node " .. self:getTag() end,
    __eq = function(a, b) return a:getTag() == b:getTag() end,
    __lt = function(a, b) return a:getTag() < b:getTag() end,
    __le = function(a, b) return a:getTag() <= b:getTag() end,
    __call = function(self, x) return self:getTag() + x end,
    __concat = function(a, b) return tostring(a) .. "|" .. tostring(b) end,
    __len = function(self) return self:getTag() * 10 end,
    __unm = function(self) return -self:getTag() end,
}

local function noop() end

-- Each way writes the operators into the metatable of CCNode; `objects.before` has had a field since before.
local function eachOne(write)
    return function(objects, entries)
        for key, value in pairs(entries) do write(objects, key, value) end
    end
end

local ways = {
    {"the class's global", eachOne(function(_, key, value) CCNode[key] = value end)},
    {"the metatable once", eachOne(function(_, key, value) getmetatable(CCNode)[key] = value end)},
    {"the metatable twice", eachOne(function(_, key, value)
        getmetatable(CCNode)[key] = noop
        getmetatable(CCNode)[key] = value
    end)},
    {"rawset", eachOne(function(_, key, value) rawset(getmetatable(CCNode), key, value) end)},
    {"an object's metatable", eachOne(function(objects, key, value) getmetatable(objects.before)[key] = value end)},
    {"a class helper, after the first field", function(_, entries)
        local function decorate(class, methods)
            local metatable = getmetatable(class)
            for key, value in pairs(methods) do metatable[key] = value end
            return class
        end
        decorate(CCNode, entries)
    end},
}

local function withTag(object, tag, field)
    object:setTag(tag)
    if field then object.field = field end
    return object
end

test("every way of writing a metamethod reaches every object of the class, with fields of its own or not", function()
    local metatable = getmetatable(CCNode)
    local saved = {}
    for key in pairs(operators) do saved[key] = rawget(metatable, key) end
    for _, way in ipairs(ways) do
        local name, write = unpack(way)
        local objects = {
            before = withTag(CCNode:create(), 5, "before"),
            plainBefore = withTag(CCNode:create(), 5),
            fieldLater = withTag(CCNode:create(), 5),
            layer = withTag(CCLayer:create(), 5, "layer"),
            plainLayer = withTag(CCLayer:create(), 5),
        }
        write(objects, operators)
        objects.fieldLater.field = "later"
        objects.plainAfter = withTag(CCNode:create(), 5)
        objects.after = withTag(CCNode:create(), 5, "after")
        local low, lowWithField = withTag(CCNode:create(), 3), withTag(CCNode:create(), 3, "low")

        local nodes = {"before", "plainBefore", "fieldLater", "plainAfter", "after"}
        for _, kind in ipairs(nodes) do
            local node, label = objects[kind], name .. ", " .. kind
            expect.equal({tostring(node), node(1), node .. node, #node, -node},
                {"node 5", 6, "node 5|node 5", 50, -5}, label)
            for _, other in ipairs(nodes) do
                assert(node == objects[other] and node <= objects[other], label .. " against " .. other)
            end
            assert(low < node and lowWithField < node and node > low and not (node < lowWithField), label)
        end
        local sorted = {objects.after, low, objects.plainBefore, lowWithField}
        table.sort(sorted)
        expect.equal({sorted[1]:getTag(), sorted[2]:getTag(), sorted[3]:getTag()}, {3, 3, 5}, name)

        -- A subclass's objects have metatables of their own, which Lua reads, and which the writes left alone.
        for _, kind in ipairs({"layer", "plainLayer"}) do
            local layer = objects[kind]
            assert(tostring(layer):find("^userdata") and layer ~= objects.plainBefore, kind)
            expect.error("attempt to compare two userdata values", function() return layer < objects.before end)
        end

        for key, value in pairs(saved) do rawset(metatable, key, value) end
        for key in pairs(operators) do
            if saved[key] == nil then rawset(metatable, key, nil) end
        end
        assert(tostring(objects.before):find("^userdata") and objects.before ~= objects.plainBefore, name)
    end
end)

test("an object with fields shows its class's metatable, and what that metatable holds itself", function()
    local node, metatable = CCSprite:create(), getmetatable(CCSprite)
    node.field = 1
    expect.equal({getmetatable(node) == metatable, metatable.__metatable}, {true, nil})
    metatable.__metatable = "hidden"
    expect.equal({getmetatable(node), getmetatable(CCSprite:create())}, {"hidden", "hidden"})
    rawset(metatable, "__metatable", nil)
    rawset(metatable, "__tostring", function() return "sprite" end)
    expect.equal({tostring(node), tostring(CCSprite:create())}, {"sprite", "sprite"})
    rawset(metatable, "__tostring", nil)
    assert(tostring(node):find("^userdata: "), tostring(node))
end)

test("an __index that a script puts on a base serves the base's own objects, and never gets a class table", function()
    local selves = {}
    local metatable = getmetatable(CCNode)
    local native = metatable.__index
    metatable.__index = function(self, key)
        selves[#selves + 1] = rawequal(self, CCNode) and "CCNode" or tolua.type(self)
        if key == "width" then return self:getContentSize().width end
        return native[key]
    end
    local node, sprite, layer = CCNode:create(), CCSprite:create(), CCLayer:create()
    node:setContentSize(CCSize(7, 1))
    layer.field = 1
    sprite:setTag(4)
    expect.equal({node.width, sprite.width, layer.width, sprite:getTag(), layer:getTag()}, {7, nil, nil, 4, -1})
    expect.equal(getmetatable(CCSprite).setTag, rawget(native, "setTag"))

    local withField = CCNode:create()
    withField.field = 1
    withField:setContentSize(CCSize(9, 1))
    expect.equal({withField.width, withField.field}, {9, 1})
    for _, name in ipairs(selves) do
        expect.equal(name, "CCNode")
    end
    metatable.__index = native
    expect.equal({node.width, node:getTag()}, {nil, -1})
end)

test("class metatables still show their bases' metatables, and take members through the binder", function()
    expect.equal({getmetatable(getmetatable(CCSprite)) == getmetatable(CCNode),
        getmetatable(getmetatable(CCLayerColor)) == getmetatable(CCLayer)}, {true, true})
    expect.error("cannot change a protected metatable", setmetatable, getmetatable(CCSprite), {})
    local node = CCNode:create()
    node.field = 1
    getmetatable(CCSprite).describe = function() return "sprite" end
    getmetatable(CCNode).__tostring = function() return "node" end
    expect.equal({CCSprite:create():describe(), tostring(node)}, {"sprite", "node"})
    getmetatable(CCSprite).describe, getmetatable(CCNode).__tostring = nil, nil
end)
