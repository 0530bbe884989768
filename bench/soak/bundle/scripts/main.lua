-- Goes round the showcase's screens, with a new connection in every round and a reload of the
-- engine after every fifth. After the warm-up, no round may end with more in use than the last round of the warm-up.
-- The C library's heap is the exception: its allocator may step from one level to another some rounds after the
-- warm-up, and stays there, so it is judged from the middle of the run on, against the most it held until then. A
-- leak climbs from round to round and so goes past that.

local ROUNDS, WARM_UP, ROUNDS_PER_RELOAD = 100, 15, 5
local FRAMES_PER_ROUND = 1000
local FIGURES = {"objects", "handlers", "bridgeFunctions", "glNames", "descriptors", "heapKilobytes", "luaKilobytes"}
local SLACK = {heapKilobytes = 1.001, luaKilobytes = 1.01}
-- The last round whose figure goes into what later rounds are judged against, where not the end of the warm-up.
local SETTLED = {heapKilobytes = 50}
-- Shown, not judged: the allocator's arenas move it by several per cent from run to run.
local SHOWN = {"residentKilobytes"}

CCFileUtils:sharedFileUtils():addSearchPath((__LUA_STARTUP_FILE__:gsub("bench/soak/.*", "examples/showcase/")))
package.path = package.path .. ";scripts/?.lua"
local showcase, screens = require("showcase"), require("screens")
local director = CCDirector:sharedDirector()

-- These outlast a reload.
local memory = CCUserDefault:sharedUserDefault()
local function count(key, step)
    memory:setIntegerForKey(key, memory:getIntegerForKey(key) + step)
    return memory:getIntegerForKey(key)
end

local callNative = CCLuaObjcBridge.callStaticMethod
local joined = false

function CCLuaObjcBridge.callStaticMethod(class, method, arguments)
    if method == "s_connect" then
        local listener = arguments.listener
        arguments.listener = function(event)
            joined = joined or event.cmd == "joined"
            listener(event)
        end
    end
    return callNative(class, method, arguments)
end

local function wait(frames)
    for _ = 1, frames do coroutine.yield() end
end

local function visit(name)
    joined = false
    showcase.open(name)
    wait(math.ceil(FRAMES_PER_ROUND / #screens))
    if name == "lobby" then
        while not joined do wait(1) end
        count("connections", 1)
    end
end

local function judge(round)
    director:replaceScene(CCScene:create())
    wait(30)
    collectgarbage()
    local _, figures = callNative("Soak", "measure", nil)
    local line = {"round " .. round}
    for _, name in ipairs(FIGURES) do
        if round <= WARM_UP then
            memory:setIntegerForKey(name, figures[name])
        elseif round <= (SETTLED[name] or WARM_UP) then
            memory:setIntegerForKey(name, math.max(memory:getIntegerForKey(name), figures[name]))
        elseif figures[name] > memory:getIntegerForKey(name) * (SLACK[name] or 1) then
            count("rises", 1)
            line[#line + 1] = "RISEN:"
        end
        line[#line + 1] = name .. " " .. figures[name]
    end
    for _, name in ipairs(SHOWN) do line[#line + 1] = name .. " " .. figures[name] end
    print(table.concat(line, "  "))
end

local function play()
    wait(2)
    for _ = 1, ROUNDS_PER_RELOAD do
        for _, name in ipairs(screens) do visit(name) end
        judge(count("rounds", 1))
    end
    count("reloads", 1)
    callNative("Soak", "reload", nil)
    while true do wait(1) end
end

if count("rounds", 0) >= ROUNDS then
    print(("%d frames, %d connections, %d reloads, %d rises, %d script errors"):format(director:getTotalFrames(),
        count("connections", 0), count("reloads", 0), count("rises", 0), count("errors", 0)))
    os.exit(count("rises", 0) + count("errors", 0) == 0 and 0 or 1)
end

function __G__TRACKBACK__(message)
    count("errors", 1)
    print(debug.traceback(message))
end

local resume = coroutine.wrap(play)
director:getScheduler():scheduleScriptFunc(function()
    if not xpcall(resume, __G__TRACKBACK__) then os.exit(1) end
end, 0)
director:runWithScene(CCScene:create())
