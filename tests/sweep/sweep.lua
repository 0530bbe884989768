-- Calls the functions of one class with ordinary arguments, and then with each argument spoilt in turn. What a call
-- leaves behind is then shown and run for a frame. Any result and any script error will do: only the process must live.
-- With SWEEP_TRACE=1 every call is written out first, so the last line names the one that crashed.

local catalog = stage.catalog()
local specimens = require("specimens")
local trace = os.getenv("SWEEP_TRACE")

local NIL = {} -- stands for nil in a list
local PICTURE = "images/quarters.png"
local NUMBERS = {0, -1, 0.5, 1e-30, 70000, 2 ^ 31, -2 ^ 31, 2 ^ 32 - 1, 1e38, -math.huge, 0 / 0}
local TEXTS = {"", "missing", "%s%n{}", "\255\0\200", ("long "):rep(1000)}

local classes, members, makers = {}, {}, {}

local function append(lists, key, item)
    lists[key] = lists[key] or {}
    table.insert(lists[key], item)
end

local function baseOf(type)
    return classes[type] and classes[type].base
end

local function isA(value, wanted)
    local type = type(value) == "userdata" and not tolua.isnull(value) and tolua.type(value):gsub("^const ", "")
    while type and type ~= wanted do type = baseOf(type) end
    return type == wanted
end

for _, class in ipairs(catalog.classes) do
    class.table = (class.scope == "" and _G or _G[class.scope])[class.name]
    classes[class.type] = class
end
for _, entry in ipairs(catalog.functions) do
    for _, overload in ipairs(entry.name ~= ".call" and entry.name ~= "new_local" and entry.overloads or {}) do
        overload.scope, overload.name, overload.role = entry.scope, entry.name, entry.role
        append(members, entry.scope, overload)
        local type = entry.name ~= "copy" and overload.result
        while type do
            append(makers, type, overload)
            type = baseOf(type)
        end
    end
end

local make

local function ordinary(parameter)
    if parameter.form == "object" then return make(parameter.type) or NIL end
    return ({boolean = true, string = PICTURE, ["function"] = function() return 1 end, table = {}})[parameter.form] or 2
end

local function ordinaryArguments(overload)
    local arguments = {}
    for i, parameter in ipairs(overload.parameters) do arguments[i] = ordinary(parameter) end
    return arguments
end

-- Answers the first result, or nothing after an error.
local function call(overload, self, arguments)
    local owner = classes[overload.scope] and classes[overload.scope].table or _G[overload.scope] or _G
    local values, count = {overload.receiver == "class" and owner or self}, overload.receiver == "none" and 0 or 1
    for _, argument in ipairs(arguments) do
        count = count + 1
        if argument ~= NIL then values[count] = argument end
    end
    if trace then
        local shown = {}
        for i = 1, count do
            shown[i] = type(values[i]) == "userdata" and tolua.type(values[i]) or tostring(values[i]):sub(1, 30)
        end
        io.stderr:write(overload.scope, ".", overload.name, "(", table.concat(shown, ", "), ")\n")
    end

    local ok, result = pcall(function()
        if overload.role == "getter" then return self[overload.name] end
        if overload.role == "setter" then self[overload.name] = values[2] return end
        return owner[overload.name](unpack(values, 1, count))
    end)
    return ok and result or nil
end

local function callOrdinarily(overload)
    return call(overload, overload.receiver == "self" and make(overload.scope) or nil, ordinaryArguments(overload))
end

-- The class's own factories come first, and an object that is only constructed comes last.
local function rank(overload, type)
    return (overload.name == "new" and 4 or 0) + (overload.receiver == "self" and 2 or 0) + (overload.scope == type and 0 or 1)
end

local known, making = {}, {}

local function search(type)
    if specimens[type] ~= nil then return specimens[type] and specimens[type](make) or nil end
    if known[type] then return callOrdinarily(known[type]) end
    for wanted = 0, 7 do
        for _, overload in ipairs(makers[type] or {}) do
            local value = rank(overload, type) == wanted and callOrdinarily(overload)
            if isA(value, type) then
                known[type] = overload
                return value
            end
        end
    end
end

-- A new, working value of the type, or nil.
function make(type)
    if making[type] then return nil end
    making[type] = true
    local value = search(type)
    making[type] = nil
    return value
end

local function uninitialised(type)
    local ok, value = pcall(function() return classes[type].table:new() end)
    return ok and value or nil
end

local dead = {}

-- One that has been destroyed; for a shared instance, the living one.
local function destroyed(type)
    if not dead[type] then
        dead[type] = make(type) or NIL
        pcall(function() dead[type]:delete() end)
        stage.step()
    end
    return dead[type]
end

local RECORDS = {
    CCPoint = function(n) return CCPoint(n, n) end,
    CCSize = function(n) return CCSize(n, n) end,
    CCRect = function(n) return CCRect(n, n, n, n) end,
}

local function strangers()
    local array, dictionary = CCArray:create(), CCDictionary:create()
    array:addObject(CCString:create("text"))
    array:addObject(CCNode:create())
    dictionary:setObject(array, "key")
    return {CCArray = array, CCDictionary = dictionary}
end

-- Functions that make each hostile value, since an object does not outlive the frame of an earlier call.
local function spoilers(parameter)
    local list = {}
    local function add(values, convert)
        for _, value in ipairs(values) do
            list[#list + 1] = function() return convert and convert(value) or value end
        end
    end
    local form, type = parameter.form, parameter.type
    add({NIL, form == "boolean" and "wrong" or false})
    if form == "number" or RECORDS[type] then
        add(NUMBERS, RECORDS[type])
    elseif form == "string" then
        add(TEXTS)
    elseif form == "function" then
        add({function() error("spoilt") end, function() stage.scene():removeAllChildren() end})
    elseif form == "object" then
        add({destroyed(type)})
        list[#list + 1] = function() return uninitialised(type) or strangers()[type] or NIL end
        list[#list + 1] = function(self) return self or NIL end
        list[#list + 1] = function() return stage.scene() or NIL end
    else
        local ring = {1, "two", key = 0 / 0}
        ring[3] = ring
        add({ring, {{}, {{}}}, {1e38, -1, 0 / 0}, "text", 0 / 0, print, destroyed("CCNode")})
    end
    return list
end

-- Puts a node on the stage, and runs an action.
local function perform(value)
    local scene = stage.scene()
    if isA(value, "CCNode") then
        pcall(scene.addChild, scene, value)
    elseif isA(value, "CCAction") then
        local actor = make("CCSprite")
        scene:addChild(actor)
        pcall(actor.runAction, actor, value)
    else
        return false
    end
    return true
end

-- A view must stay readable while its owner lives, whatever becomes of the other arguments.
local function readLater(view, owner)
    owner:retain()
    stage.step()
    for _, member in ipairs(members[tolua.type(view):gsub("^const ", "")] or {}) do
        if member.role == "getter" then call(member, view, {}) end
    end
    owner:autorelease()
end

local function attempt(overload, self, spoil)
    local arguments = ordinaryArguments(overload)
    if spoil then spoil(arguments) end
    local result = call(overload, self, arguments)
    if tolua.type(result):find("^const ") and isA(self, "CCObject") then readLater(result, self) end
    local shown = perform(self)
    if (result ~= self and perform(result)) or shown then
        stage.step(2, 0.7)
        stage.beginCase()
    end
end

local function sweepFunction(overload, type)
    local function receiver() return overload.receiver == "self" and make(type) or nil end
    attempt(overload, receiver())
    for i, parameter in ipairs(overload.parameters) do
        for _, spoiler in ipairs(spoilers(parameter)) do
            local self = receiver()
            attempt(overload, self, function(arguments) arguments[i] = spoiler(self) end)
        end
    end
    for _, number in ipairs(#overload.parameters > 1 and NUMBERS or {}) do
        attempt(overload, receiver(), function(arguments)
            for i, parameter in ipairs(overload.parameters) do
                if parameter.form == "number" then arguments[i] = number end
            end
        end)
    end
    if overload.receiver == "self" then
        attempt(overload, nil)
        attempt(overload, destroyed(type))
        attempt(overload, uninitialised(type))
    end
    stage.beginCase()
end

-- A class may override what it inherits, so those functions get an ordinary call too.
local function sweepInherited(type)
    local base = baseOf(type)
    while base do
        for _, overload in ipairs(members[base] or {}) do
            if overload.receiver == "self" then
                call(overload, make(type), ordinaryArguments(overload))
                call(overload, uninitialised(type), ordinaryArguments(overload))
            end
        end
        stage.beginCase()
        base = baseOf(base)
    end
end

return function(scope)
    scope = scope == "globals" and "" or scope
    for _, overload in ipairs(members[scope] or {}) do
        assert(overload.receiver ~= "self" or specimens[scope] == false or make(scope),
            "specimens.lua must say how to make a " .. scope)
        sweepFunction(overload, scope)
    end
    sweepInherited(scope)
end
