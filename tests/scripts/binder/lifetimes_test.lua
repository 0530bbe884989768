test("a destroyed object says so", function()
    local node = CCNode:create()
    local color = node:getColor()
    stage.step()
    assert(tolua.isnull(node))
    expect.error("invalid 'self' in function 'getTag'", node.getTag, node)
    expect.error("invalid 'self' in accessing variable 'r'", function() return color.r end)
    expect.error("destroyed", function() stage.scene():addChild(node) end)
end)

test("retain keeps an object until release", function()
    local node = CCNode:create()
    node:retain()
    stage.step()
    expect.equal(node:retainCount(), 1)
    node:release()
    assert(tolua.isnull(node))
end)

test("no number of releases destroys a node under its parent", function()
    local node = CCNode:create()
    stage.scene():addChild(node)
    for _ = 1, 3 do
        node:release()
        node:autorelease()
    end
    stage.step()
    expect.equal(node:getParent(), stage.scene())
end)

test("an object that a script makes is the script's to delete", function()
    local camera = CCCamera()
    stage.step()
    collectgarbage()
    assert(not tolua.isnull(camera))
    camera:delete()
    assert(tolua.isnull(camera))
end)

test("a result is a copy, and a field is a view that keeps its record", function()
    local node = CCNode:create()
    node:setContentSize(30, 20)
    node:getContentSize().width = 1
    local size = node:getBoundingBox().size
    collectgarbage()
    expect.equal(size, {width = 30, height = 20})

    local rect = CCRect(1, 2, 3, 4)
    rect.origin.x = 9
    expect.equal(rect:getMinX(), 9)
    expect.error("invalid type in variable assignment.\n     value is 'string'; 'number' expected.", function()
        rect.origin.x = "far"
    end)
end)

test("a deleted record is unusable, and a view cannot be deleted", function()
    local color = ccc3(1, 2, 3)
    color:delete()
    expect.error("invalid 'self'", function() return color.r end)
    expect.error("invalid 'self' in function 'delete'", color.delete, color)
    collectgarbage()

    local view = stage.scene():getColor()
    expect.error("belongs to something else", view.delete, view)
end)

test("a call outlives what its callbacks and metamethods destroy", function()
    local center, heard = CCNotificationCenter:sharedNotificationCenter(), 0
    for _, target in ipairs({stage.scene(), CCNode:create()}) do
        center:registerScriptObserver(target, function()
            heard = heard + 1
            CCNotificationCenter:purgeNotificationCenter()
        end, "news")
    end
    center:postNotification("news")
    expect.equal({heard, tolua.isnull(center)}, {2, true})

    local node = CCNode:create()
    local child = setmetatable({}, {__index = function() node:release() return CCNode:create() end})
    expect.error("invalid 'self' in function 'addChild'", node.addChild, node, child)
end)

test("an object's datum stays in tolua_value_root while the object lives", function()
    local function anchored(object)
        for _, datum in pairs(debug.getregistry().tolua_value_root) do
            if rawequal(datum, object) then return true end
        end
        return false
    end
    local node = CCNode:create()
    assert(anchored(node))
    stage.step()
    assert(not anchored(node))
end)

-- A scroll view that holds a child, which is gone once the view is.
local function viewWithChild(make)
    local view, child = make(), CCNode:create()
    view:addChild(child)
    stage.step()
    return view, child
end

test("the collector ends what new_local, a call of the class and takeownership made", function()
    local makers = {
        function() return CCScrollView() end,
        function() return CCScrollView:new_local() end,
        function()
            local view = CCScrollView:new()
            expect.equal(tolua.takeownership(view), true)
            return view
        end,
    }
    for i, make in ipairs(makers) do
        local child = select(2, viewWithChild(make))
        collectgarbage()
        expect.equal(tolua.isnull(child), true, i)
    end
end)

test("new, and releaseownership, leave an object to delete", function()
    for i, make in ipairs({
        function() return CCScrollView:new() end,
        function()
            local view = CCScrollView()
            expect.equal(tolua.releaseownership(view), true)
            return view
        end,
    }) do
        local view, child = viewWithChild(make)
        local kept = setmetatable({view}, {__mode = "v"})
        view = nil
        collectgarbage()
        expect.equal({tolua.isnull(child), kept[1] ~= nil}, {false, true}, i)
        kept[1]:delete()
        expect.equal(tolua.isnull(child), true, i)
    end
end)

test("an object that a parent holds outlives its collected value, and keeps its fields", function()
    local view, child = viewWithChild(CCScrollView)
    view:setTag(7)
    view.note = "mine"
    view:setViewSize(CCSize(40, 40))
    stage.scene():addChild(view)
    view = nil
    collectgarbage()
    stage.step()

    local again = stage.scene():getChildByTag(7)
    expect.equal({tolua.type(again), again.note, again:retainCount()}, {"CCScrollView", "mine", 1})
    expect.equal(tolua.takeownership(again), false)
    again:removeFromParent()
    expect.equal({tolua.isnull(again), tolua.isnull(child)}, {true, true})
end)

test("a collected value ends only the script's own references", function()
    local view = CCScrollView()
    stage.scene():addChild(view, 0, 7)
    view:retain()
    view:release()
    view:release()
    view:autorelease()
    view = nil
    collectgarbage()
    stage.step()
    expect.equal(stage.scene():getChildByTag(7):retainCount(), 1)

    -- Destroyed while only the collector would have ended the script's reference: a parent let go of it.
    local label = CCLabelTTF()
    stage.scene():addChild(label)
    label:release()
    label:removeFromParent()
    expect.equal(tolua.isnull(label), true)
    expect.error("invalid 'self' in function 'delete'", label.delete, label)
    label = nil
    collectgarbage()
end)

test("only an engine object that a script can make changes hands", function()
    expect.equal({
        tolua.takeownership(CCNode:create()),
        tolua.takeownership(ccc3(1, 2, 3)),
        tolua.releaseownership(stage.scene():getColor()),
        tolua.takeownership(CCLabelTTF:create()),
    }, {false, false, false, true})
end)

-- Lua finds a datum unreachable, and takes it out of weak tables, some time before it calls the datum's finalizer. Of
-- the finalizers that it calls then, the newest goes first: this one, made after the datum, calls `action(datum)` in
-- between. The caller must keep no other reference. Answers whether the datum was unreachable then, as it should be.
local function inTheGap(datum, action)
    local weak, unreachable = setmetatable({datum}, {__mode = "v"}), nil
    local function arm(kept)
        getmetatable(newproxy(true)).__gc = function()
            unreachable = weak[1] == nil
            action(kept)
        end
    end
    arm(datum)
    datum = nil
    collectgarbage()
    return unreachable
end

-- Four ways to leave a label that a parent holds to the collector.
local function leftToTheCollector(parent)
    local function added(label)
        parent:addChild(label, 0, 7)
        return label
    end
    return {
        function() tolua.takeownership(added(CCLabelTTF:create())) end,
        function() added(CCLabelTTF()):release() end,
        function() added(CCLabelTTF:new_local()):autorelease() end,
        function() added(CCLabelTTF()):delete() end,
    }
end

test("an object that dies while its datum waits for the collector empties the datum", function()
    local parent = CCNode:create()
    stage.scene():addChild(parent)
    for i, leave in ipairs(leftToTheCollector(parent)) do
        leave()
        stage.step()
        local seen
        expect.equal(inTheGap(parent:getChildByTag(7), function(label)
            seen = label
            parent:removeAllChildren()
        end), true, i)
        expect.equal(tolua.isnull(seen), true, i)
        expect.error("invalid 'self' in function 'getTag'", seen.getTag, seen)
    end

    -- The same in the course of frames: one label a frame, whose parent goes two frames later.
    local parents = {}
    for frame = 1, 60 do
        parents[frame] = CCNode:create()
        stage.scene():addChild(parents[frame])
        leftToTheCollector(parents[frame])[2]()
        if parents[frame - 2] then parents[frame - 2]:removeFromParent() end
        collectgarbage("step", 20)
        stage.step()
    end
end)

test("a datum that is pushed while it waits for the collector stays the object's one, with its fields", function()
    local parent = CCNode:create()
    stage.scene():addChild(parent)
    for i, leave in ipairs(leftToTheCollector(parent)) do
        leave()
        stage.step()
        parent:getChildByTag(7).note = "mine"
        local found
        expect.equal(inTheGap(parent:getChildByTag(7), function() found = parent:getChildByTag(7) end), true, i)
        expect.equal({found.note, rawequal(found, parent:getChildByTag(7))}, {"mine", true}, i)
        parent:removeAllChildren()
        expect.equal(tolua.isnull(found), true, i)
    end
end)

-- Answers what `call(...)` answers, run while each allocation takes the collector through a whole cycle, with `action`
-- in a finalizer at the first of them.
local function atFirstAllocation(action, call, ...)
    local armed, done = false, false
    local function arm()
        if done then return end
        getmetatable(newproxy(true)).__gc = function()
            if armed then
                armed = false
                action()
            end
            arm()
        end
    end
    arm()
    local pause, stepMultiplier = collectgarbage("setpause", 0), collectgarbage("setstepmul", 1e8)
    collectgarbage()
    armed = true
    local result = call(...)
    armed, done = false, true
    collectgarbage("setpause", pause)
    collectgarbage("setstepmul", stepMultiplier)
    return result
end

test("a finalizer that runs while an object gets its datum finds that datum, or ends the object", function()
    local parent = CCNode:create()
    stage.scene():addChild(parent)
    parent:addChild(CCNode:create())
    stage.step()
    local inner
    local outer = atFirstAllocation(function() inner = parent:getChildren() end, parent.getChildren, parent)
    expect.equal(rawequal(inner, outer), true)
    parent:removeFromParent()
    expect.equal({tolua.isnull(inner), tolua.isnull(outer)}, {true, true})

    local copied = CCArray:createWithObject(CCString:create("x")):copy()
    local member = atFirstAllocation(function() copied:removeAllObjects() end, copied.objectAtIndex, copied, 0)
    expect.equal(tolua.isnull(member), true)

    local label = CCLabelTTF:create()
    stage.scene():addChild(label)
    stage.step()
    local taken = atFirstAllocation(function() label:removeFromParent() end, tolua.takeownership, label)
    expect.equal(taken, not tolua.isnull(label))
    copied:release()

    -- A member that leaves an array without release brings the array's reference, whatever the array does meanwhile.
    local first, second = CCArray:createWithObject(CCString:create("x")):copy(), CCArray:create()
    second:addObjectsFromArray(first)
    atFirstAllocation(function() second:removeAllObjects() end, second.removeObjectAtIndex, second, 0, false)
    first:objectAtIndex(0):release()
    expect.equal(first:objectAtIndex(0):getCString(), "x")
    first:release()
end)

test("random drops, pushes, deaths and finalizers reach no object that is gone", function()
    local parents, kept = {}, {}
    local function someParent() return parents[math.random(#parents)] end
    local function someChild()
        local children = someParent():getChildren()
        local count = children and children:count() or 0
        return count > 0 and tolua.cast(children:objectAtIndex(math.random(count) - 1), "CCNode") or nil
    end
    local function withChild(action) return function() local child = someChild() if child then action(child) end end end
    local actions = {
        function() local label = CCLabelTTF:create() someParent():addChild(label) tolua.takeownership(label) end,
        function() local label = CCLabelTTF() someParent():addChild(label) label:release() end,
        function() local label = CCLabelTTF:new_local() someParent():addChild(label) label:autorelease() end,
        function() local label = CCLabelTTF() someParent():addChild(label) label:delete() end,
        function() CCLabelTTF() end,
        withChild(function(child) child.note = "mine" end),
        withChild(function(child) child:removeFromParent() end),
        withChild(tolua.releaseownership),
        withChild(tolua.takeownership),
        withChild(function(child) kept[#kept + 1] = child end),
        function() local child = table.remove(kept) if child and not tolua.isnull(child) then child:getTag() end end,
        function() someParent():removeAllChildren() end,
        function()
            local i = math.random(#parents)
            parents[i]:removeFromParent()
            parents[i] = CCNode:create()
            stage.scene():addChild(parents[i])
        end,
        function() collectgarbage("step", math.random(50)) end,
        stage.step,
    }
    local function inFinalizer()
        local child = someChild()
        getmetatable(newproxy(true)).__gc = function()
            pcall(actions[math.random(#actions)])
            if child and not tolua.isnull(child) then child:getTag() end
            if math.random(3) == 1 then pcall(inFinalizer) end
        end
    end
    actions[#actions + 1] = inFinalizer
    actions[#actions + 1] = function()
        collectgarbage("setpause", math.random(0, 3) * 50)
        collectgarbage("setstepmul", ({1, 50, 200, 1e6})[math.random(4)])
    end
    for seed = 1, 3 do
        math.randomseed(seed)
        for i = 1, 6 do
            parents[i] = CCNode:create()
            stage.scene():addChild(parents[i])
        end
        for _ = 1, 2000 do
            -- A finalizer may end what a call uses, or drain the autorelease pool under it.
            local ok, failure = pcall(actions[math.random(#actions)])
            assert(ok or failure:find("invalid 'self'") or failure:find("destroyed"), failure)
        end
        collectgarbage("setpause", 200)
        collectgarbage("setstepmul", 200)
        collectgarbage()
        stage.scene():removeAllChildren()
        kept = {}
    end
end)
