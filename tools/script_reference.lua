-- Writes docs/script-reference.md from the binder's own tables. Run it with ./dev reference.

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
for _, entry in ipairs(catalog.functions) do
    if entry.role ~= "setter" and entry.name ~= ".call" and entry.name ~= "new_local" then
        for _, overload in ipairs(entry.overloads) do add(entry.scope, signature(entry, overload)) end
    end
end
for _, constant in ipairs(catalog.constants) do
    add(constant.scope, (type(constant.value) == "string" and "%s = %q" or "%s = %.10g"):format(constant.name, constant.value))
end

local scopes = {}
for scope in pairs(sections) do scopes[#scopes + 1] = scope end
table.sort(scopes)

local file = assert(io.open(stage.source("docs/script-reference.md"), "w"))
file:write([[
# Script reference

Every bound name, written out from the binder's tables by `./dev reference`. A class also has the members of the base
after its name. `[x]` may be left out, `x?` may be nil, and `->` names a result that is an object or a record.
Wherever there is `new`, there are also `new_local` and the call of the class itself.
]])
for _, scope in ipairs(scopes) do
    file:write("\n## ", titles[scope] or (scope == "" and "Globals" or scope), "\n")
    if #sections[scope] > 0 then
        file:write("\n    ", table.concat(sections[scope], "\n    "), "\n")
    end
end
file:close()
