local documents = dofile(stage.source("tests/support/documents/documents.lua"))
local list, ROOT, OWNER = documents.list, documents.ROOT, documents.OWNER

local function nested(file, ...)
    return {"CCBFile", {"file", "ccbFile", file .. ".ccb"}, ...}
end

local function tagged(tag)
    return {"integer", "tag", tag}
end

test("a document worked out by hand loads, and is what the writer makes of it", function()
    local bytes = "ibcc\12\0" -- version 5, not script-controlled
        .. "\20\0\6CCNode\0\8position\0\3tag\0\8rotation" -- four strings
        .. "\1\2" -- no timelines, auto-play -1
        .. "\1\1\1\4\1" -- string 0 is the class; no member name, no animations; three properties, no extra ones
        .. "\1\2\0\4\80\1\3\2" -- a position, string 1, all platforms: whole number 10, one half, from the top left
        .. "\28\6\0\12" -- an integer, string 2: -3
        .. "\12\4\0\5\0\0\32\192" -- degrees, string 3: the float -2.5
        .. "\1" -- no children
    stage.write("by_hand.ccbi", bytes)
    local root = documents.reader():load("by_hand", nil, CCSize(100, 50))
    expect.equal({root:getPositionX(), root:getPositionY(), root:getTag(), root:getRotation()}, {10, 49.5, -3, -2.5})
    expect.equal(documents.encode{root = {"CCNode", {"position", "position", 10, 0.5, 1}, tagged(-3),
        {"degrees", "rotation", -2.5}}}, bytes)
end)

test("integers have 32 bits, and a text ends at a zero byte", function()
    for _, tag in ipairs({2 ^ 31 - 1, -2 ^ 31}) do
        expect.equal(documents.show{"CCNode\0junk", tagged(tag)}:getTag(), tag)
    end
end)

test("what cannot be read gives nil, and says why", function()
    local function tower(height)
        return {"CCNode", children = height > 1 and {tower(height - 1)} or nil}
    end
    documents.write("ring", {"CCNode", children = {nested("ring")}})
    documents.write("old", {version = 4, root = {"CCNode"}})
    documents.write("fan0", {"CCNode", children = {tower(99), tower(99), tower(99), tower(99), tower(99)}})
    for level = 1, 9 do
        local below = nested("fan" .. level - 1)
        documents.write("fan" .. level, {"CCNode", children = {below, below, below, below}})
    end

    local cases = {
        {"ccbi\12\0"},
        {{version = 4, root = {"CCNode"}}, "WARNING! Incompatible ccbi file version (file: 4 reader: 5)"},
        {{"CCNode", children = {{"ccnode"}, {"CCNode"}}}, "no corresponding node loader for ccnode"},
        {{"CCNode", {"unknown", "x"}}, "Unexpected property type: '28'!"},
        {{"CCNode", tagged(2 ^ 31)}, "more than 32 bits"},
        {"ibcc\12\0\0\0\0\0\0\255\255\255\255\255\255", "more than 32 bits"},
        {"ibcc\12\0\1\1\2\1", "a string that it does not have"},
        {"ibcc\12\0\0\0\0\128\255\255\255\127", "ends too early"},
        {tower(300), "nested too deeply"},
        {nested("ring"), "in a circle"},
        {nested("absent"), "cannot read the nested file absent.ccbi"},
        {{"CCScrollView", {"file", "container", "old"}}, "(file: 4 reader: 5)"},
        {nested("fan9"), "too many nodes"},
    }
    for index, case in ipairs(cases) do
        stage.beginCase()
        if type(case[1]) == "string" then stage.write("bad.ccbi", case[1]) else documents.write("bad", case[1]) end
        expect.equal(documents.reader():load("bad"), nil, "case " .. index)
        expect.equal({stage.logged(case[2] or ""), stage.logged("")}, case[2] and {1, 1} or {0, 0}, "log " .. index)
    end

    documents.write("good", {"CCNode"})
    local proxy = CCBProxy:create()
    expect.equal({documents.reader():load("absent"), proxy:readCCBFromFile("", documents.reader(), true),
        proxy:readCCBFromFile("good", nil, true), CCBReader:new():autorelease():load("good")}, {})
end)

test("a failed load lets go of the nodes that it had made", function()
    local texture = CCTextureCache:sharedTextureCache():addImage("images/quarters.png")
    local sprite = {"CCSprite", {"frame", "displayFrame", "", "images/quarters.png"}, member = {OWNER, "sprite"}}
    documents.write("holder", {timelines = {{"wait", 9}}, autoPlay = 1, root = sprite})
    local system = {"CCParticleSystemQuad", {"texture", "texture", "images/quarters.png"}}

    local root, reader = documents.show{scripted = true,
        root = {"CCNode", children = {nested("holder"), system, sprite, {"Unknown"}}}}
    expect.equal({root, reader:getOwnerOutletNames():count()}, {[2] = 0})
    reader:retain()
    stage.step()
    expect.equal(texture:retainCount(), 1)
    reader:release()
end)

test("a nested root takes the place, the geometry and the children of its placeholder", function()
    documents.write("badge", {timelines = {{"pulse", 1}}, autoPlay = 1, root = {"CCLayerColor",
        {"size", "contentSize", 50, 10, 1}, {"flag", "visible", false}, {"position", "position", 1, 1},
        {"pair", "skew", 1, 1, extra = true}, {"point", "anchorPoint", 0, 0, extra = true},
        animations = {{{"position", "position", {0, 2, 2}}}}, children = {{"CCNode", tagged(1)}}}})
    local placeholder = nested("badge", {"position", "position", 30, 40}, {"scale", "scale", 2, 3}, tagged(7),
        {"degrees", "rotation", 45}, {"flag", "visible", false}, {"pair", "skew", 8, 9, extra = true},
        {"size", "contentSize", 1, 1, extra = true}, {"point", "anchorPoint", 1, 1, extra = true})
    placeholder.children = {{"CCNode", tagged(2)}}
    local root, reader = documents.show{"CCNode", {"size", "contentSize", 200, 100},
        children = {placeholder, {"CCScrollView", {"file", "container", ""}}}}

    local badge = root:getChildByTag(7)
    expect.equal({tolua.type(badge), badge:isVisible(), badge:getChildrenCount()}, {"CCLayerColor", true, 2})
    expect.equal({badge:getPositionX(), badge:getScaleX(), badge:getScaleY(), badge:getRotation()}, {30, 2, 3, 45})
    -- Only what the nested root exposes can be set from outside.
    expect.equal({badge:getSkewY(), badge:getAnchorPoint(), badge:getContentSize()},
        {9, {x = 1, y = 1}, {width = 100, height = 10}})

    expect.equal({root:getUserObject(), badge:getChildByTag(1):getUserObject()}, {reader:getAnimationManager()})
    expect.equal(badge:getUserObject():getRunningSequenceName(), "pulse")
    expect.equal(reader:getNodesWithAnimationManagers(), nil)
end)

test("a placeholder at the root hands the document's timelines to the nested root", function()
    documents.write("plate", {"CCNode", {"size", "contentSize", 50, 50, 1}})
    local placeholder = nested("plate")
    placeholder.animations = {{{"degrees", "rotation", {0, 0}, {1, 100}}}}
    local root = documents.show{timelines = {{"turn", 1}}, autoPlay = 1, root = placeholder}
    documents.play(0.5)
    expect.equal({root:getContentSize().width, root:getRotation()}, {240, 50})
    expect.equal(root:getUserObject():getRootNode(), root)
end)

local function item(tag, selector, target)
    return {"CCMenuItemImage", tagged(tag), {"menuHandler", "block", selector, target}, member = {target, "item" .. tag}}
end

local function button(tag, selector, target, events)
    return {"CCControlButton", tagged(tag), {"controlHandler", "ccControl", selector, target, events}}
end

local function tags(array)
    local found = list(array)
    for i, node in ipairs(found) do found[i] = node:getTag() end
    return found
end

local SCRIPTED = {scripted = true, timelines = {{"idle", 1}}, autoPlay = 1, root = {"CCNode", controller = "Shop",
    children = {item(1, "onBuy", ROOT), item(2, "onClose", OWNER), button(3, "onPage", ROOT, 3),
        button(4, "onNothing", 0, 1), nested("dialog", tagged(5))}}}
documents.write("dialog", {scripted = true, root = {"CCNode", controller = "Dialog",
    children = {button(6, "onYes", OWNER, 32), item(7, "onNo", OWNER), item(8, "onHelp", ROOT)}}})

test("a script-controlled document lists what there is to connect, and does not play by itself", function()
    local root, reader = documents.show(SCRIPTED)
    expect.equal({list(reader:getOwnerOutletNames()), tags(reader:getOwnerOutletNodes())}, {{"item2", "item7"}, {2, 7}})
    expect.equal({list(reader:getOwnerCallbackNames()), tags(reader:getOwnerCallbackNodes()),
        list(reader:getOwnerCallbackControlEvents())}, {{"onClose", "onYes", "onNo"}, {2, 6, 7}, {1, 32, 1}})

    expect.equal(list(reader:getNodesWithAnimationManagers()), {root:getChildByTag(5), root})
    local inner, outer = unpack(list(reader:getAnimationManagersForNodes()))
    expect.equal({inner:getDocumentControllerName(), list(inner:getDocumentCallbackNames())}, {"Dialog", {"onHelp"}})
    expect.equal({outer:getDocumentControllerName(), outer:getRunningSequenceName()}, {"Shop"})
    expect.equal({list(outer:getDocumentOutletNames()), tags(outer:getDocumentOutletNodes())}, {{"item1"}, {1}})
    expect.equal({list(outer:getDocumentCallbackNames()), tags(outer:getDocumentCallbackNodes()),
        list(outer:getDocumentCallbackControlEvents())}, {{"onBuy", "onPage"}, {1, 3}, {1, 3}})
end)

test("a root that is its own outlet and callback node is listed, and still freed", function()
    local own = item(1, "onTap", ROOT)
    own.children = {item(2, "onChild", ROOT)}
    documents.write("selfish", {scripted = true, root = own})
    local root = documents.reader():load("selfish")
    local manager = root:getUserObject()
    manager:addDocumentOutletNode(root)
    expect.equal({tags(manager:getDocumentOutletNodes()), tags(manager:getDocumentCallbackNodes())}, {{1, 2, 1}, {1, 2}})

    manager:retain()
    stage.step()
    expect.equal({tolua.isnull(root), tags(manager:getDocumentCallbackNodes())}, {true, {-1, 2}})
    manager:release()
end)

test("a proxy owns a document, and connects functions to its items and controls", function()
    documents.write("shop", SCRIPTED)
    local proxy, reader, calls = CCBProxy:create(), documents.reader(), {}
    local root = proxy:readCCBFromFile("shop", reader, true)
    expect.equal({reader:getOwner(), list(reader:getOwnerCallbackNames())}, {proxy, {"onClose"}})

    for tag, events in pairs({[1] = {}, [3] = {0x41}, [4] = {}, [5] = {}}) do
        proxy:setCallback(root:getChildByTag(tag), function() table.insert(calls, tag) end, unpack(events))
    end
    root:getChildByTag(1):activate()
    for _, event in ipairs({1, 2, 64}) do
        root:getChildByTag(3):sendActionsForControlEvents(event)
        root:getChildByTag(4):sendActionsForControlEvents(event)
    end
    expect.equal(calls, {1, 3, 4, 3})
    expect.error("[not function]", proxy.setCallback, proxy, root, nil)
    expect.error("error in function 'CreateCCBreader'", proxy.createCCBReader, proxy, 1)
    expect.equal({proxy:getNodeTypeName(CCMenuItemFont:create("a")), proxy:getNodeTypeName(nil)}, {"CCMenuItemFont"})
end)

test("each load of a reader starts afresh", function()
    documents.write("shop", SCRIPTED)
    documents.write("plain", {"CCSprite", tagged(9)})
    local reader = documents.reader()
    local manager = reader:getAnimationManager()
    local first, second = reader:load("shop", CCNode:create()), reader:load("plain")

    expect.equal({first:getUserObject(), manager:getRootNode()}, {manager, first})
    expect.equal({tolua.type(second), reader:getAnimationManager():getRootNode()}, {"CCSprite", second})
    expect.equal({reader:getOwnerOutletNodes():count(), reader:readUTF8()}, {0, ""})
    expect.equal({reader:getOwner(), reader:getNodesWithAnimationManagers()}, {})
end)
