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
    -- An object with fields has a metatable of its own, which stands for its class's.
    {"the metatable of an object with fields", eachOne(function(objects, key, value)
        debug.getmetatable(objects.before)[key] = value
    end)},
    {"that metatable, then the class's global", eachOne(function(objects, key, value)
        debug.getmetatable(objects.before)[key] = noop
        CCNode[key] = value
    end)},
    {"that metatable, then rawset", eachOne(function(objects, key, value)
        debug.getmetatable(objects.before)[key] = noop
        rawset(getmetatable(CCNode), key, value)
    end)},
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
    -- Set anew, and then over what the metatable holds already, which Lua does without the binder; then through the
    -- object's own metatable.
    local own = debug.getmetatable(node)
    for _, write in ipairs({
        function(value) metatable.__metatable = value end,
        function(value) own.__metatable = value end,
    }) do
        for _, value in ipairs({"one", "two", false}) do
            write(value)
            expect.equal({getmetatable(node), getmetatable(CCSprite:create())}, {value, value})
        end
    end
    rawset(metatable, "__metatable", nil)
    expect.equal({getmetatable(node) == metatable, getmetatable(CCSprite:create()) == metatable}, {true, true})

    -- Members put in the object's own metatable belong to the class's, as metamethods do.
    own.describe = function() return "described" end
    rawset(own, "name", function() return "named" end)
    local plain = CCSprite:create()
    expect.equal({node:describe(), plain:describe(), rawget(own, "describe")}, {"described", "described", nil})
    expect.equal({node:name(), plain:name(), rawget(own, "name")}, {"named", "named", nil})
    metatable.describe, metatable.name = nil, nil
    rawset(metatable, "__tostring", function() return "sprite" end)
    expect.equal({tostring(node), tostring(CCSprite:create())}, {"sprite", "sprite"})
    rawset(metatable, "__tostring", nil)
    assert(tostring(node):find("^userdata: "), tostring(node))
end)

test("an object with fields meets the other operand's metamethods, and an __newindex that is a table, as a plain one does", function()
    local other = {}
    for _, event in ipairs({"__add", "__sub", "__mul", "__div", "__mod", "__pow", "__concat"}) do
        other[event] = function(a, b) return event .. (rawequal(a, b) and " self" or "") end
    end
    other = setmetatable({}, other)
    local sprites = getmetatable(CCSprite)
    sprites.__add = function() return "sprite" end
    local cases = {
        function(x) return x + other end, function(x) return x - other end, function(x) return x * other end,
        function(x) return x / other end, function(x) return x % other end, function(x) return x ^ other end,
        function(x) return x .. other end, function(x) return other .. x end, function(x) return other + x end,
        function(x) return x + CCSprite:create() end, function(x) return CCSprite:create() - x end,
        function(x) return x + 1 end, function(x) return "a" .. x end, function(x) return #x end,
        function(x) return -x end, function(x) return x() end,
    }
    -- What a case gives, with Lua's error text but for the name of the variable.
    local function outcome(case, object)
        local ok, result = pcall(case, object)
        return ok and result or (tostring(result):gsub("^.-:%d+: ", ""):gsub("%a+ '[%w_]+' %((.-)%)", "%1"))
    end
    local plain, withField = CCNode:create(), CCNode:create()
    withField.field = 1
    for index, case in ipairs(cases) do
        expect.equal(outcome(case, withField), outcome(case, plain), index)
    end
    expect.equal({outcome(cases[1], plain), outcome(cases[10], plain), outcome(cases[12], plain)},
        {"__add", "sprite", "attempt to perform arithmetic on a userdata value"})
    sprites.__add = nil

    local metatable, store = getmetatable(CCNode), {}
    local native = metatable.__newindex
    metatable.__newindex = store
    plain.x, withField.y = 1, 2
    metatable.__newindex = native
    expect.equal({store.x, store.y, withField.y}, {1, 2, nil})
    local call = metatable.__call
    metatable.__call = {}
    expect.equal(outcome(cases[16], withField), outcome(cases[16], plain))
    metatable.__call = call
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

test("finalizers that rewrite metamethods while objects with fields are made and used leave the forms in step", function()
    local random = 7
    local function roll(n)
        random = (random * 1103515245 + 12345) % 2147483648
        return random % n + 1
    end
    local metatables = {getmetatable(CCNode), getmetatable(CCSprite)}
    local newNode, newSprite = CCNode.create, CCSprite.create
    local function make(kind) return kind == 1 and newNode(CCNode) or newSprite(CCSprite) end
    local events = {"__eq", "__lt", "__le", "__tostring", "__call", "__concat", "__len", "__unm", "__index"}
    local saved = {}
    for _, metatable in ipairs(metatables) do
        saved[metatable] = {}
        for _, event in ipairs(events) do saved[metatable][event] = rawget(metatable, event) end
    end
    -- Finalizers write into the metatables of objects with fields too, which stand for their classes'.
    local holders, forms, stubs = {make(1), make(2)}, {}, {}
    for kind, holder in ipairs(holders) do
        holder.field = 0
        forms[kind], stubs[kind] = debug.getmetatable(holder), {}
        for _, event in ipairs(events) do stubs[kind][event] = rawget(forms[kind], event) end
    end
    local kept, calls = {}, 0
    local function rewrite()
        calls = calls + 1
        local event, kind = events[roll(#events)], roll(2)
        local metatable = roll(3) == 1 and forms[kind] or metatables[kind]
        if event == "__index" then
            rawset(metatable, event, roll(3) == 1 and function() end or metatables[kind])
        elseif roll(2) == 1 then
            rawset(metatable, event, function() return roll(2) == 1 end)
        else
            metatable[event] = nil
        end
        local object = make(roll(2))
        object.field = calls
        kept[#kept % 50 + 1] = object
    end
    for round = 1, 3000 do
        getmetatable(newproxy(true)).__gc = rewrite
        local a, b = kept[roll(math.max(#kept, 1))], make(1)
        if a then
            pcall(function() return getmetatable(a), a == b, a < b, tostring(a), a(1), a .. "x", #a, -a end)
            local _ = a.field
            b.other = round
        end
        if round % 500 == 0 then collectgarbage() end
    end
    collectgarbage()
    -- What was last written into the objects' metatables goes to the classes' once such an object is used.
    for _, holder in ipairs(holders) do local _ = holder.field end
    for metatable, entries in pairs(saved) do
        for _, event in ipairs(events) do rawset(metatable, event, entries[event]) end
    end
    expect.equal(calls, 3000)
    for kind, holder in ipairs(holders) do
        local _ = holder.field
        for _, event in ipairs(events) do
            local wanted = stubs[kind][event]
            if event == "__eq" or event == "__lt" or event == "__le" then wanted = saved[metatables[kind]][event] end
            expect.equal(rawget(forms[kind], event), wanted, event)
        end
    end

    -- Once an object with fields has been used, a plain one and it compare through what the metatable holds now.
    local compared = 0
    local plain, withField = make(1), make(1)
    withField.field = 1
    rawset(metatables[1], "__eq", function() compared = compared + 1 return true end)
    local _ = withField.field
    expect.equal({plain == withField, withField == plain, compared}, {true, true, 2})
    rawset(metatables[1], "__eq", saved[metatables[1]].__eq)
    expect.equal(plain == withField, false)
end)

test("an object with fields is called through a __call that yields, and fails where a plain one does", function()
    local metatable, plain, withField = getmetatable(CCNode), CCNode:create(), CCNode:create()
    withField.field = 1
    local call = metatable.__call
    metatable.__call = function(self, value)
        value = coroutine.yield(value + self:getTag())
        return value * 2
    end
    for _, object in ipairs({plain, withField}) do
        object:setTag(1)
        local co = coroutine.create(function() return object(2) end)
        expect.equal({coroutine.resume(co)}, {true, 3})
        expect.equal({coroutine.resume(co, 5)}, {true, 10})
    end
    -- Lua's errors tell the place of the call, and what is not a function is not called.
    local function failure(case, object)
        local ok, message = pcall(case, object)
        return not ok and (tostring(message):gsub("%a+ '[%w_]+' %((.-)%)", "%1"))
    end
    local cases = {
        {"__call", {}, function(x) local result = x() return result end},
        {"__call", call, function(x) local result = x() return result end},
        {"__add", false, function(x) local sum = x + 1 return sum end},
        {"__newindex", "text", function(x) x.key = 1 end},
    }
    for _, case in ipairs(cases) do
        local event, value, operation = unpack(case)
        local saved = rawget(metatable, event)
        rawset(metatable, event, value)
        local expected = failure(operation, plain)
        rawset(metatable, event, saved)
        rawset(metatable, event, value)
        expect.equal(failure(operation, withField), expected, event)
        assert(expected:find("^%[string .*%]:%d+: "), expected)
        rawset(metatable, event, saved)
    end
    metatable.__call = call
end)
