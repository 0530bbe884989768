-- What every Lua test file may use. Positions are in the scene's coordinates, from the bottom left corner.
--
-- The fixture (tests/support/script) supplies these:
--   stage.scene()                  the running scene, which is new and empty in each case
--   stage.step([frames[, dt]])     makes frames of 1/60 s, and so empties the autorelease pool
--   stage.touch(phase, x, y[, id]) phase is "began", "moved", "ended" or "cancelled"
--   stage.type(text)               text input; stage.backspace() deletes; stage.back() is the back key
--   stage.pixel(x, y)              red, green and blue of the last frame
--   stage.drawCalls()              how many draw calls the last frame made
--   stage.screenshot(path)         saves the last frame as PNG
--   stage.write(name, content)     adds a file to the bundle, and answers its full path
--   stage.source(path)             the full path of a file of the repository
--   stage.waitUntil(condition)     makes frames in real time, for threads and sockets, until the function answers true
--   stage.logged(text)             how many lines that the case has logged hold the text
--   stage.takeErrors()             how many errors handlers have raised; any that are not taken fail the case
-- Files are also found in the test's own folder, in tests/support/data and in the showcase.

function test(name, body)
    stage.beginCase()
    local ok, report = xpcall(body, debug.traceback)
    if not ok then
        stage.fail(name .. ": " .. tostring(report))
    end
    if stage.takeErrors() > 0 then
        stage.fail(name .. ": a handler raised an error")
    end
end

function stage.tap(x, y)
    stage.touch("began", x, y)
    stage.touch("ended", x, y)
end

-- Moves a finger in a straight line, one step a frame.
function stage.drag(fromX, fromY, toX, toY, steps)
    steps = steps or 5
    stage.touch("began", fromX, fromY)
    for i = 1, steps do
        stage.touch("moved", fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps)
        stage.step()
    end
    stage.touch("ended", toX, toY)
end

local function show(value)
    if type(value) == "string" then
        return ("%q"):format(value)
    elseif type(value) ~= "table" then
        return tostring(value)
    end
    local items = {}
    for key, item in pairs(value) do
        items[#items + 1] = (type(key) == "number" and "" or tostring(key) .. " = ") .. show(item)
    end
    return "{" .. table.concat(items, ", ") .. "}"
end

-- A table is compared member by member. It also stands for a record, of which it names the fields that matter.
local function difference(actual, expected, tolerance, path)
    if type(expected) == "table" and (type(actual) == "table" or type(actual) == "userdata") then
        for key, item in pairs(expected) do
            local found = difference(actual[key], item, tolerance, path .. "." .. tostring(key))
            if found then return found end
        end
        for key in pairs(type(actual) == "table" and actual or {}) do
            if expected[key] == nil then return path .. "." .. tostring(key) .. " is one too many" end
        end
    elseif type(expected) == "number" and type(actual) == "number" and actual ~= expected then
        if not (math.abs(actual - expected) <= tolerance) then
            return ("%s is %s, not %s"):format(path, tostring(actual), tostring(expected))
        end
    elseif actual ~= expected then
        return ("%s is %s, not %s"):format(path, show(actual), show(expected))
    end
end

local function compare(actual, expected, tolerance, label)
    local found = difference(actual, expected, tolerance, label or "the value")
    if found then
        error(type(actual) == "table" and found .. ", in " .. show(actual) or found, 3)
    end
end

expect = {}

-- expect.equal(node:getPositionInCCPoint(), {x = 1, y = 2}); the label names the value in a failure.
function expect.equal(actual, expected, label)
    compare(actual, expected, 0, label)
end

function expect.near(actual, expected, tolerance, label)
    compare(actual, expected, tolerance or 1e-3, label)
end

-- The colour of the last frame at a point, as {red, green, blue}.
function expect.pixel(x, y, color, tolerance)
    compare({stage.pixel(x, y)}, color, tolerance or 2, ("the pixel at %g, %g"):format(x, y))
end

-- The call must raise an error that holds the text.
function expect.error(text, call, ...)
    local ok, message = pcall(call, ...)
    if ok or not tostring(message):find(text, 1, true) then
        error(("expected the error %q, got %s"):format(text, ok and "none" or show(message)), 2)
    end
end
