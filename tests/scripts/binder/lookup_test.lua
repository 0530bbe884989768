-- How instances, class globals and class metatables find their members: a walk up the metatables, peer first, which
-- sees every change at once, however it was written.

local function replaced() return "replaced" end

test("a member written into a class's metatable is found at once, however it was written", function()
    local writes = {
        {"rawset", function(class, key, value) rawset(class, key, value) end},
        {"an assignment", function(class, key, value) class[key] = value end},
    }
    for _, write in ipairs(writes) do
        local name, assign = unpack(write)
        local node, layer, metatable = CCNode:create(), CCLayer:create(), getmetatable(CCNode)
        node:setTag(1)
        layer:setTag(1)
        local native = metatable.setTag
        -- A key that the metatable holds already, and one that a script adds, changes and takes away.
        assign(metatable, "setTag", replaced)
        expect.equal({node:setTag(2), layer:setTag(2), CCNode.setTag, node:getTag()}, {"replaced", "replaced", replaced, 1},
            name)
        assign(metatable, "setTag", native)
        for _, value in ipairs({replaced, tostring, false}) do
            assign(metatable, "added", value)
            expect.equal({node.added, layer.added, CCLayer.added, CCNode.added}, {value, value, value, value}, name)
        end
        assign(metatable, "added", nil)
        expect.equal({node.added, layer.added, CCLayer.added}, {}, name)
        node:setTag(3)
        expect.equal(node:getTag(), 3, name)
    end
end)

test("a metamethod that a class is given reaches its objects with fields of their own, whenever they got them", function()
    local before, plain = CCNode:create(), CCNode:create()
    before.field = 1
    CCNode.__tostring = function(self) return "node " .. self:getTag() end
    local after = CCNode:create()
    after.field = 2
    for _, node in ipairs({before, plain, after}) do
        node:setTag(7)
    end
    expect.equal({tostring(before), tostring(plain), tostring(after)}, {"node 7", "node 7", "node 7"})

    CCNode.__eq = function(a, b) return a:getTag() == b:getTag() end
    assert(before == plain and plain == after and after == before)
    CCNode.__tostring, CCNode.__eq = nil, nil
    assert(tostring(before):find("^userdata") and before ~= plain)
end)

test("a class's global stands for the class only while it is marked as one, for every call", function()
    CCNode[".isclass"] = nil
    for _, call in ipairs({CCNode.create, CCNode.new, getmetatable(CCNode).__call}) do
        expect.error("argument #1 is 'table'; 'CCNode' expected", call, CCNode)
    end
    expect.error("argument #1 is 'table'; 'CCPoint' expected", function()
        CCPoint[".isclass"] = false
        return CCPoint(1, 2)
    end)
    CCNode[".isclass"], CCPoint[".isclass"] = true, true
    expect.equal({tolua.type(CCNode:create()), CCPoint(1, 2).x}, {"CCNode", 1})
end)

test("finalizers that change classes and give objects fields, at any allocation, leave one form of each metatable", function()
    local classes = {CCLayer, CCLayerColor, CCLayerGradient, CCScene, CCMenu, CCLabelTTF}
    local objects, runs = {}, 0
    local function armFinalizer()
        local proxy = newproxy(true)
        getmetatable(proxy).__gc = function()
            runs = runs + 1
            local class = classes[runs % #classes + 1]
            local object = class:create()
            object.field = runs
            class.__tostring = function() return class == CCScene and "scene" or "other" end
            objects[#objects + 1] = object
        end
    end
    collectgarbage("setpause", 0)
    collectgarbage("setstepmul", 100000)
    for i = 1, 200 do
        armFinalizer()
        local object = classes[i % #classes + 1]:create()
        object.own = i
        objects[#objects + 1] = object
    end
    collectgarbage("setpause", 200)
    collectgarbage("setstepmul", 200)
    assert(runs >= #classes, runs)
    local forms = {}
    for _, object in ipairs(objects) do
        local name, form = tolua.type(object), getmetatable(object)
        forms[name] = forms[name] or form
        expect.equal({form == forms[name], tostring(object)}, {true, name == "CCScene" and "scene" or "other"}, name)
    end
end)

-- A plain Lua model of a lookup: a user datum's peer comes first, and a table's own fields; then what its metatable's
-- `__index` gives, a function's answer or, for the class's metatable itself, each metatable in turn, past its
-- metamethods. A class's metatable walks on to its base's whatever `__index` that has.
local function walk(object, key, classMetatables)
    local found
    if type(object) == "userdata" then
        local peer = tolua.getpeer(object)
        found = peer and peer[key]
    else
        found = rawget(object, key)
    end
    local metatable = getmetatable(object)
    if found == nil and metatable and not classMetatables[object] then
        local handler = rawget(metatable, "__index")
        if type(handler) == "function" then return handler(object, key) end
    end
    while found == nil and metatable do
        found = rawget(metatable, key)
        metatable = getmetatable(metatable)
    end
    return found
end

-- What Lua 5.1 does with the metamethods of two user data, or one, as the reference manual says.
local model = {}

function model.event(object, name)
    local found = rawget(getmetatable(object), name)
    if found == nil then error("no " .. name) end
    return found
end

function model.equal(a, b)
    local handler = rawget(getmetatable(a), "__eq")
    if rawequal(a, b) then return true end
    if handler == nil or not rawequal(handler, rawget(getmetatable(b), "__eq")) then return false end
    return not not handler(a, b)
end

function model.less(a, b)
    local handler = model.event(a, "__lt")
    if not rawequal(handler, rawget(getmetatable(b), "__lt")) then error("not comparable") end
    return not not handler(a, b)
end

function model.call(object)
    local handler = model.event(object, "__call")
    if type(handler) ~= "function" then error("not callable") end
    return (handler(object, 1))
end

local function shown(text)
    return type(text) == "string" and text:find("^userdata: ") and "userdata" or text
end

function model.tostring(object)
    local handler = rawget(getmetatable(object), "__tostring")
    return handler == nil and "userdata" or shown((handler(object)))
end

-- What Lua does, and what the model says, with one object or two.
local operations = {
    {"tostring", 1, function(a) return shown(tostring(a)) end, model.tostring},
    {"call", 1, function(a) return (a(1)) end, model.call},
    {"==", 2, function(a, b) return a == b end, model.equal},
    {"<", 2, function(a, b) return a < b end, model.less},
}

local function outcome(operation, a, b)
    local ok, result = pcall(operation, a, b)
    return ok and tostring(result) or "an error"
end

-- Park and Miller's generator, which every platform runs alike.
local function generator(seed)
    local state = seed
    return function(count)
        state = state * 16807 % 2147483647
        return state % count + 1
    end
end

test("every lookup agrees with a walk up the metatables, whatever is written where", function()
    local seed = 24
    local pick = generator(seed)
    local classes = {CCNode, CCLayer, CCLayerColor, CCSprite, CCPoint}
    local objects = {}
    for _, class in ipairs(classes) do
        local function make() return class == CCPoint and CCPoint(1, 2) or class:create() end
        local plain, peered, inherited = make(), make(), make()
        peered.field = "own"
        tolua.setpeer(inherited, setmetatable({}, {__index = {}}))
        for _, object in ipairs({plain, peered, inherited, class, getmetatable(class), getmetatable(peered)}) do
            objects[#objects + 1] = object
        end
    end
    -- The user data come three to a class: plain, with a field, with a peer that inherits.
    local classMetatables, data = {}, {}
    for _, object in ipairs(objects) do
        if type(object) == "userdata" then data[#data + 1] = object end
    end
    -- Each is compared with those of its class and with the plain one of the next class.
    local function partners(index)
        local first = index - (index - 1) % 3
        return {data[first], data[first + 1], data[first + 2], data[(first + 2) % #data + 1]}
    end
    for _, class in ipairs(classes) do classMetatables[getmetatable(class)] = true end
    local keys = {"setTag", "getTag", "create", "getLength", "added", "other", "field", "computed", "__tostring",
        "__eq", "__lt", "__call"}
    local values = {false, 0, "text", replaced, tostring}
    local function pickOf(list) return list[pick(#list)] end
    local function value() return pick(4) > 1 and pickOf(values) or nil end

    local writes = {
        {"class[key] = value", function(key, v) pickOf(classes)[key] = v end},
        {"rawset(class, key, value)", function(key, v) rawset(pickOf(classes), key, v) end},
        {"metatable[key] = value", function(key, v) getmetatable(pickOf(classes))[key] = v end},
        {"rawset(metatable, key, value)", function(key, v) rawset(getmetatable(pickOf(classes)), key, v) end},
        {"object[key] = value", function(key, v) pickOf(objects)[key] = v end},
        {"rawset(object's metatable, key, value)", function(key, v)
            local object = pickOf(objects)
            if type(object) == "userdata" then rawset(getmetatable(object), key, v) end
        end},
        {"peer[key] = value", function(key, v)
            local peer = tolua.getpeer(pickOf(objects))
            if type(peer) == "table" then peer[key] = v end
        end},
        {"a computed member in a class's __index", function()
            -- Not CCPoint, whose variables its own `__index` finds.
            local metatable = getmetatable(classes[pick(#classes - 1)])
            metatable.__index = function(self, key)
                if key == "computed" then return tolua.type(self) end
                return metatable[key]
            end
        end},
        {"the class's own __index again", function()
            local metatable = getmetatable(classes[pick(#classes - 1)])
            metatable.__index = metatable
        end},
        {"peer's metatable's __index[key] = value", function(key, v)
            local peer = tolua.getpeer(pickOf(objects))
            local metatable = type(peer) == "table" and getmetatable(peer)
            if metatable then metatable.__index[key] = v end
        end},
    }
    for step = 1, 3000 do
        local name, write = unpack(pickOf(writes))
        local key = pickOf(keys)
        write(key, value())
        for index, object in ipairs(objects) do
            for _, key in ipairs(keys) do
                local found, expected = object[key], walk(object, key, classMetatables)
                if found ~= expected then
                    error(("seed %d, step %d, after %s with key %s: object %d finds %s under %s, and the walk %s")
                        :format(seed, step, name, key, index, tostring(found), key, tostring(expected)))
                end
            end
        end
        -- Only a key of a metamethod, or a class's `__index`, changes what the operations do.
        for index, a in ipairs(key:find("^__") and data or {}) do
            for _, operation in ipairs(operations) do
                local label, operands, real, modelled = unpack(operation)
                for other, b in ipairs(operands == 2 and partners(index) or {a}) do
                    local got, expected = outcome(real, a, b), outcome(modelled, a, b)
                    if got ~= expected then
                        error(("seed %d, step %d, after %s with key %s: %s of datum %d and its partner %d gives %s, the "
                            .. "model %s"):format(seed, step, name, key, label, index, other, got, expected))
                    end
                end
            end
        end
    end
end)
