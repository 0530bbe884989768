-- Runs the examples of docs/callbacks.md. Each `lua` block runs on a fresh scene, its section's driver does what the
-- block's last comment says, and what the block prints must be the `text` block that follows it.

local function readExamples(path)
    local examples, heading, block = {}, nil, nil
    for line in assert(io.open(path)):read("*a"):gmatch("([^\n]*)\n") do
        if block and line == "```" then
            if block.kind == "lua" then
                examples[#examples + 1] = {heading = heading, code = table.concat(block, "\n")}
            elseif block.kind == "text" then
                examples[#examples].output = table.concat(block, "\n")
            end
            block = nil
        elseif block then
            block[#block + 1] = line
        elseif line:match("^```") then
            block = {kind = line:sub(4)}
        elseif line:match("^## ") then
            heading = line:sub(4)
        end
    end
    return examples
end

-- Answers one HTTP request with the status and the body, in the frames that stage.waitUntil makes.
local function serveOnce(status, body)
    local socket = require("socket")
    local server = assert(socket.bind("127.0.0.1", 0))
    server:settimeout(0)
    local client, request = nil, ""
    local function serve()
        client = client or server:accept()
        if not client then return end
        client:settimeout(0)
        local data, _, partial = client:receive(4096)
        request = request .. (data or partial or "")
        if request:find("\r\n\r\n") then
            client:send(("HTTP/1.1 %s\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s"):format(status, #body, body))
            client:close()
            server:close()
            return true
        end
    end
    return select(2, server:getsockname()), serve
end

-- Frames of the client's own rate.
local function steps(frames)
    return function(run, code)
        run(code)
        stage.step(frames, 1 / 30)
    end
end

-- By section, one for each example in turn.
local drivers = {
    ["Touches"] = {
        function(run, code)
            run(code)
            stage.step()
            stage.tap(300, 200)
            stage.touch("began", 60, 60)
            stage.touch("moved", 70, 75)
            stage.touch("moved", 80, 90)
            stage.touch("ended", 80, 90)
        end,
        function(run, code)
            run(code)
            stage.step()
            stage.tap(10, 10)
            stage.tap(30, 10)
        end,
    },
    ["Node events"] = {steps(5)},
    ["Scheduled functions"] = {steps(30)},
    ["HTTP requests"] = {
        function(run, code)
            local port, serve = serveOnce("404 Not Found", "no such page")
            run((code:gsub("127%.0%.0%.1:8080", "127.0.0.1:" .. port)))
            local served = false
            stage.waitUntil(function()
                served = served or serve()
                return served and stage.logged("completed") + stage.logged("failed") > 0
            end)
        end,
    },
    ["Updaters"] = {
        function(run, code)
            run(code)
            stage.waitUntil(function() return stage.logged("errorNetwork") > 0 end)
            stage.step(5)
        end,
    },
    ["Table views"] = {
        function(run, code)
            run(code)
            stage.step()
            stage.tap(100, 40)
        end,
    },
    ["Widgets"] = {steps(30)},
    ["Edit boxes"] = {
        function(run, code)
            run(code)
            stage.step()
            stage.tap(240, 160)
            stage.type("h")
            stage.type("i")
            stage.backspace()
            stage.type("\n")
        end,
    },
    ["Web sockets"] = {
        function(run, code)
            run(code)
            stage.waitUntil(function() return stage.logged("close, in state") > 0 end)
        end,
    },
    ["Errors"] = {
        function(run, code)
            run(code)
            stage.step()
            expect.equal(stage.takeErrors(), 1)
        end,
        steps(1),
    },
}

local counts = {}
for _, example in ipairs(readExamples(stage.source("docs/callbacks.md"))) do
    counts[example.heading] = (counts[example.heading] or 0) + 1
    local drive = (drivers[example.heading] or {})[counts[example.heading]] or steps(1)
    test(example.heading .. ", example " .. counts[example.heading], function()
        local printed, realPrint = {}, print
        local function run(code)
            scene = stage.scene()
            print = function(...)
                local parts = {}
                for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
                printed[#printed + 1] = table.concat(parts, "  ")
                realPrint(...)
            end
            -- Named as the client names a bundle's main script, with the page's stand-in for the folder.
            assert(loadstring(code, "…/scripts/main.lua"))()
        end
        local ok, failure = pcall(drive, run, example.code)
        print, scene, __G__TRACKBACK__ = realPrint, nil, nil
        assert(ok, failure)
        if example.output then
            expect.equal(table.concat(printed, "\n"), example.output)
        end
    end)
end

test("each driver has found its example", function()
    for heading, sectionDrivers in pairs(drivers) do
        expect.equal(counts[heading], #sectionDrivers, heading)
    end
end)
