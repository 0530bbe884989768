-- Writes docs/script-reference.md from the binder's own tables, or the page to the path that it is given. Run it with
-- ./dev reference.

local catalog = stage.catalog()

local function signature(entry, overload)
    local parameters = {}
    for i, parameter in ipairs(overload.parameters) do
        local text = (parameter.type or parameter.form) .. (parameter.nullable and "?" or "")
        parameters[i] = parameter.optional and "[" .. text .. "]" or text
    end
    local receiver = ({class = entry.scope .. ":", self = ":"})[overload.receiver]
        or (entry.scope ~= "" and entry.scope .. "." or "")
    local call = entry.role == "getter" and "." .. entry.name
        or ("%s%s(%s)"):format(receiver, entry.name, table.concat(parameters, ", "))
    return call .. (overload.result and " -> " .. overload.result or "")
end

local sections, titles = {}, {}

local function add(scope, line)
    sections[scope] = sections[scope] or {}
    table.insert(sections[scope], line)
end

for _, class in ipairs(catalog.classes) do
    sections[class.type] = {}
    titles[class.type] = (class.scope ~= "" and class.scope .. "." or "") .. class.name .. (class.base and " : " .. class.base or "")
end
-- The host makes these without the binder, which keeps no signatures of them, so their lines are written here. Each is
-- held to what a script finds below, so that a name that the host adds or drops without a change here stops the page.
local unbound = {
    {scope = "", name = "CCLuaLoadChunksFromZIP", lines = {"CCLuaLoadChunksFromZIP(string)"}},
    {scope = "", name = "CCLuaStackSnapshot", lines = {"CCLuaStackSnapshot()"}},
    {scope = "CCLuaObjcBridge", lines = {"CCLuaObjcBridge.callStaticMethod(string, string, table?)"}},
    {scope = "pb", lines = {
        "pb.new_iostring()",
        "pb.read_tag(string, number)",
        "pb.signed_varint_decoder(string, number)",
        "pb.signed_varint_encoder(function, number)",
        "pb.struct_pack(function, number, number)",
        "pb.struct_unpack(number, string, number)",
        "pb.varint_decoder(string, number)",
        "pb.varint_encoder(function, number)",
        "pb.zig_zag_decode32(number)",
        "pb.zig_zag_decode64(number)",
        "pb.zig_zag_encode32(number)",
        "pb.zig_zag_encode64(number)",
    }},
    {scope = "tolua", lines = {
        "tolua.cast(any, string)",
        "tolua.getcfunction(any, string)",
        "tolua.getpeer(userdata)",
        "tolua.inherit(table, any)",
        "tolua.isnull(any)",
        "tolua.releaseownership(any)",
        "tolua.resetcfunction(any, string)",
        "tolua.setpeer(userdata, table?)",
        "tolua.takeownership(any)",
        "tolua.type(any)",
    }},
}

-- A few words where a name's lines alone would mislead.
local notes = {
    [""] = "Lua 5.1's own libraries are there too; `print` writes to the client's log, and `os.exit(n)` ends the "
        .. "client with status `n`. Before `scripts/main.lua` runs, the client sets `__LUA_STARTUP_FILE__` to its full "
        .. "path.",
    CCDirector = "`getRunningScene()` is nil until the first frame after `runWithScene`: a change of scene, by "
        .. "`runWithScene`, `replaceScene`, `pushScene` or `popScene`, comes with the next frame, and until then the "
        .. "scene before it is the running one. While a transition plays, the running scene is the transition.",
    CCFileUtils = "`getWritablePath()` is the documents folder (`--documents`), where a script keeps its files. It "
        .. "ends in `/`: a file there is `getWritablePath() .. name`.",
    CCLuaObjcBridge = "Calls a method of the shell's classes by name, with nil or a table of arguments, and answers "
        .. "true and the method's answer, or false and a code: see [the bridge](bindings.md#the-bridge).",
    CCRenderTexture = "Its texture holds the picture upside down, as on the phone. Its own sprite, `getSprite()`, "
        .. "shows it upright; another sprite made from the texture needs `setFlipY(true)`.",
    pb = "The module of that name, there from the start: see [the script modules](script-modules.md).",
    tolua = "The binding runtime's own functions. `tolua.type` names an object's class and `tolua.isnull` tells "
        .. "whether it has died; [Lifetimes](bindings.md#lifetimes) says what `cast` and the ownership functions do.",
}

-- What a script finds that is no part of the client: Lua's own, and the test host's.
local notBound = {stage = true, test = true, expect = true}
for name in ([[_G _VERSION assert collectgarbage coroutine debug dofile error gcinfo getfenv getmetatable io ipairs
    load loadfile loadstring math module newproxy next os package pairs pcall print rawequal rawget rawset require
    select setfenv setmetatable string table tonumber tostring type unpack xpcall]]):gmatch("%S+") do
    notBound[name] = true
end

-- Every global of a script, and every name in a table of `unbound`, has its line.
local listed = {}
for _, kind in ipairs({catalog.classes, catalog.functions, catalog.constants}) do
    for _, entry in ipairs(kind) do listed[entry.scope:match("^[^.]+") or entry.name] = true end
end
for _, entry in ipairs(unbound) do
    local names = {}
    for _, line in ipairs(entry.lines) do names[line:match("([%w_]+)%(")] = true end
    if entry.scope == "" then
        assert(names[entry.name] and type(_G[entry.name]) == "function", entry.name .. " has no function of its name")
        listed[entry.name] = true
    else
        local given = _G[entry.scope]
        assert(type(given) == "table", entry.scope .. " is no table of the scripts")
        for name in pairs(given) do assert(names[name], entry.scope .. "." .. tostring(name) .. " has no line") end
        for name in pairs(names) do assert(given[name], entry.scope .. "." .. name .. " is not there") end
        listed[entry.scope] = true
    end
end
for name in pairs(_G) do
    assert(listed[name] or notBound[name], "the global " .. tostring(name) .. " has no line")
end

local entries = {}
for i, entry in ipairs(catalog.functions) do
    if entry.role ~= "setter" and entry.name ~= ".call" and entry.name ~= "new_local" then
        local lines = {}
        for k, overload in ipairs(entry.overloads) do lines[k] = signature(entry, overload) end
        entries[#entries + 1] = {scope = entry.scope, name = entry.name, lines = lines, order = i}
    end
end
for i, entry in ipairs(unbound) do
    entries[#entries + 1] = {scope = entry.scope, name = entry.name or "", lines = entry.lines, order = -i}
end
-- In the binder's order, which is that of the bytes.
local function before(a, b)
    for i = 1, math.min(#a, #b) do
        if a:byte(i) ~= b:byte(i) then return a:byte(i) < b:byte(i) end
    end
    return #a < #b
end
table.sort(entries, function(a, b)
    if a.scope ~= b.scope then return before(a.scope, b.scope) end
    if a.name ~= b.name then return before(a.name, b.name) end
    return a.order < b.order
end)
for _, entry in ipairs(entries) do
    for _, line in ipairs(entry.lines) do add(entry.scope, line) end
end
for _, constant in ipairs(catalog.constants) do
    add(constant.scope, (type(constant.value) == "string" and "%s = %q" or "%s = %.10g"):format(constant.name, constant.value))
end

-- At the width of the other pages.
local function wrapped(text)
    local lines, line = {}, nil
    for word in text:gmatch("%S+") do
        if line and #line + 1 + #word > 120 then
            lines[#lines + 1], line = line, nil
        end
        line = line and line .. " " .. word or word
    end
    lines[#lines + 1] = line
    return table.concat(lines, "\n")
end

local scopes = {}
for scope in pairs(sections) do scopes[#scopes + 1] = scope end
table.sort(scopes)

local file = assert(io.open(... or stage.source("docs/script-reference.md"), "w"))
file:write([[
# Script reference

Every name that the client gives scripts, written out by `./dev reference` from the binder's tables and checked
against a script's globals. A class also has the members of the base after its name. `[x]` may be left out, `x?` may
be nil, and `->` names a result that is an object or a record. Wherever there is `new`, there are also `new_local` and
the call of the class itself.
]])
for _, scope in ipairs(scopes) do
    file:write("\n## ", titles[scope] or (scope == "" and "Globals" or scope), "\n")
    if notes[scope] then file:write("\n", wrapped(notes[scope]), "\n") end
    if #sections[scope] > 0 then
        file:write("\n    ", table.concat(sections[scope], "\n    "), "\n")
    end
end
file:close()
