-- What the tests of the helper toolkit share.

local kit = {}

-- Adds the node to the parent, or else to the scene, and answers it.
function kit.add(node, x, y, parent)
    node:setPosition(x or 0, y or 0)
    ;(parent or stage.scene()):addChild(node)
    return node
end

-- A list, and a function that appends its arguments to it, as one list per call.
function kit.recorder()
    local calls = {}
    return calls, function(...) table.insert(calls, {...}) end
end

function kit.child(node, place)
    return node:getChildren():objectAtIndex(place - 1)
end

-- Gives `use` a new function. Answers a test of whether native code has let go of it.
function kit.watchFunction(use)
    local watched = setmetatable({}, {__mode = "k"})
    local upvalue = {}
    watched[upvalue] = true
    use(function() return upvalue end)
    return function()
        stage.step()
        collectgarbage()
        return next(watched) == nil
    end
end

return kit
