local function address(object) return tostring(object):match("0x%x+") end

-- Takes a snapshot, and answers a function from an object to its text.
local function snapshot()
    local texts = {}
    for key, text in pairs(CCLuaStackSnapshot()) do texts[address(key)] = text end
    return function(object) return texts[address(object)] end
end

local function expectLine(text, referrer, description)
    local line = ("\n%s : %s"):format(address(referrer), description)
    assert(text:find(line, 1, true), ("no line %q in %q"):format(line, text))
end

test("an object is listed with those that hold it", function()
    local held, node = {}, CCNode:create()
    local function closure() return held end
    local longName = ("n"):rep(100)
    holders = {
        {[longName] = held}, {[1.5] = held}, {[true] = held}, {[closure] = held}, {[held] = 1}, setmetatable({}, held),
    }
    node.field = held
    local textOf = snapshot()

    local descriptions = {
        longName, "[1.5]", "[true]", "[function:" .. address(closure) .. "]", "[key]", "[metatable]",
    }
    for i, description in ipairs(descriptions) do expectLine(textOf(held), holders[i], description .. "\n") end
    expectLine(textOf(held), closure, "held\n")
    expectLine(textOf(tolua.getpeer(node)), node, "[uservalue]\n")
    expect.equal(textOf(holders), "table\n" .. address(_G) .. " : holders\n")
    expect.equal(textOf(debug.getregistry()), "table\n0x0 : [registry]\n")
    expect.equal(textOf(node):match("^.-\n"), "userdata\n")
    local place = debug.getinfo(closure, "S")
    expect.equal(textOf(closure):match("^.-\n"), place.short_src .. ":" .. place.linedefined .. "\n")
    expect.equal(textOf(pairs):match("^.-\n"), "cfunction\n")
    expect.equal({textOf(math.sin), textOf(ccp)}, {})
end)

test("weak references hold nothing", function()
    local key, value = {}, {}
    local weakKeys = setmetatable({[key] = true}, {__mode = "k"})
    local weakValues = setmetatable({value}, {__mode = "v"})
    local textOf = snapshot()
    expect.equal(textOf(key):find(address(weakKeys)), nil)
    expect.equal(textOf(value):find(address(weakValues)), nil)
end)

test("the locals of a coroutine are found, whether it sleeps or takes the snapshot", function()
    local sleeper = coroutine.create(function()
        local secret = {}
        coroutine.yield(secret)
    end)
    local _, secret = coroutine.resume(sleeper)
    expectLine(snapshot()(secret), sleeper, "secret : ")
    expectLine(coroutine.wrap(snapshot)()(secret), sleeper, "secret : ")
end)

test("a long chain does not exhaust the stack", function()
    local tail = {}
    local head = tail
    for _ = 1, 50000 do head = {next = head} end
    assert(snapshot()(tail):find(" : next\n"))
end)
