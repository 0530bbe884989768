-- docs/script-reference.md must be what ./dev reference writes from today's bindings, which also fails while a global
-- of the scripts has no line on the page.

local function lines(path)
    local file = assert(io.open(path))
    local text = file:read("*a")
    file:close()
    local list = {}
    for line in text:gmatch("([^\n]*)\n") do list[#list + 1] = line end
    return list
end

test("the script reference is that of the bindings", function()
    local path = os.tmpname()
    assert(loadfile(stage.source("tools/script_reference.lua")))(path)
    local written, page = lines(path), lines(stage.source("docs/script-reference.md"))
    os.remove(path)
    for i = 1, math.max(#written, #page) do
        if written[i] ~= page[i] then
            expect.equal(page[i], written[i], "line " .. i .. " of the page (./dev reference writes it anew)")
            break
        end
    end
end)
