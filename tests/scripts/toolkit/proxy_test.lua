local documents = dofile(stage.source("tests/support/documents/documents.lua"))
local kit = require("kit")
local OWNER = documents.OWNER

local function newProxy()
    return kit.add(LuaProxy:create())
end

local function newButton(x)
    return kit.add(CCControlButton:create("Go", "Helvetica", 20), x, 100)
end

local function press(key)
    CCDirector:sharedDirector():getKeypadDispatcher():dispatchKeypadMSG(key)
end

local function load(proxy)
    documents.write("panel", {
        timelines = {{"open", 1, callbacks = {{0.5, "onHalfWay", OWNER}}}},
        root = {"CCLayer", children = {
            {"CCNode", member = {OWNER, "title"}},
            {"CCLabelTTF", member = {OWNER, "title"}},
            {"CCNode", member = {OWNER, ""}},
            {"CCMenuItemImage", {"menuHandler", "block", "onItem", OWNER}, member = {OWNER, "item"}},
            {"CCControlButton", {"controlHandler", "ccControl", "onButton", OWNER, 1}, member = {OWNER, "button"}},
        }},
    })
    return kit.add(proxy:readCCBFromFile("panel.ccbi"))
end

test("a proxy collects the named nodes of its document", function()
    local proxy = newProxy()
    local root = load(proxy)
    local title = proxy:getNode("title")
    expect.equal(title, kit.child(root, 2))
    expect.equal({stage.logged("node name title was exists."), stage.logged("didn't saved.")}, {1, 1})
    expect.equal({proxy:getMemberName(title), proxy:getMemberName(root), proxy:getMemberName(nil)}, {"title", "", ""})
    expect.equal(proxy:getMemberVariables():count(), 3)
    expect.equal(proxy:readCCBFromFile("absent"), nil)

    root:removeFromParentAndCleanup(true)
    stage.step()
    assert(tolua.isnull(root) and not tolua.isnull(title))
    expect.equal(proxy:releaseMembers():getNode("title"), nil)
    assert(tolua.isnull(title))
end)

test("an object is answered only under a type that it has", function()
    local proxy = newProxy()
    local manager, text = load(proxy):getUserObject(), CCString:create("text")
    local title = proxy:getNode("title")
    for _, case in ipairs({
        {title, "CCLabelTTF", true}, {title, "CCSprite", true}, {title, "CCMenu", false}, {title, "CCBFile", false},
        {title, "CCProgressTimer", true}, {manager, "CCBAnimationManager", true}, {text, "CCString", true},
        {text, "CCNode", false},
    }) do
        expect.equal(proxy:nodeToType(case[1], case[2]), case[3] and case[1] or nil, case[2])
    end
    expect.equal(tolua.type(proxy:getNodeWithType("title", "CCSprite")), "CCLabelTTF")
    expect.equal({proxy:getNodeWithType("title", "CCLayer"), proxy:getNodeWithType("absent", "CCNode")}, {})
end)

test("the document's selectors go to the selector handler, for as long as there is one", function()
    local proxy, calls, record = newProxy(), kit.recorder()
    load(proxy)
    local item, button = proxy:getNode("item"), proxy:getNode("button")
    local function fire()
        item:activate()
        button:sendActionsForControlEvents(CCControlEventTouchDown)
    end
    fire()
    local handler = proxy:handleSelector(record):getSelectorHandler()
    fire()
    proxy:setSelectorHandler(nil)
    fire()
    expect.equal(calls, {{item}, {button, CCControlEventTouchDown}})

    proxy:setSelectorHandler(handler):removeFromParentAndCleanup(true)
    stage.step()
    fire()
    expect.equal({#calls, tolua.isnull(handler)}, {2, true})
end)

test("a timeline's end is reported with its manager, its name and the handler", function()
    local proxy, calls, record = newProxy(), kit.recorder()
    local manager = load(proxy):getUserObject()
    proxy:handleAnimationComplate(manager, record):releaseMembers()
    manager:runAnimationsForSequenceNamed("open")
    documents.play(1.5)
    expect.equal({#calls, calls[1][1], calls[1][2], tolua.type(calls[1][3])}, {1, manager, "open", "LuaEventHandler"})
end)

test("control events default to touch up inside, and a function comes off all its controls", function()
    local proxy, calls, record = newProxy(), kit.recorder()
    local first, second, third = newButton(100), newButton(200), newButton(300)
    proxy:handleButtonEvent(first, record, 0):handleControlEvent(second, record, -5):handleButtonEvent(third, record, 33)
    local function tapAll()
        stage.step()
        for x = 100, 300, 100 do stage.tap(x, 100) end
    end
    tapAll()
    expect.equal(calls, {{first, 32}, {second, 32}, {third, 1}, {third, 32}})

    second:removeFromParentAndCleanup(true)
    proxy:removeFunction(print)
    tapAll()
    expect.equal(#calls, 7)
    proxy:removeFunction(record)
    tapAll()
    expect.equal(#calls, 7)
end)

test("a control keeps its function beyond the proxy, and no longer", function()
    local button, taps = newButton(100), 0
    coroutine.wrap(function()
        LuaProxy:create():handleButtonEvent(button, function() taps = taps + 1 end, 0):releaseMembers()
    end)()
    local isReleased = kit.watchFunction(function(f) LuaProxy:create():handleButtonEvent(button, f, 0) end)
    expect.equal(isReleased(), false)
    stage.tap(100, 100)
    expect.equal(taps, 1)
    button:removeFromParentAndCleanup(true)
    expect.equal(isReleased(), true)
end)

test("a function may remove itself while it runs", function()
    local proxy, button, taps = newProxy(), newButton(100), 0
    local function once()
        taps = taps + 1
        proxy:removeFunction(once)
    end
    proxy:handleButtonEvent(button, once, 0)
    stage.step()
    stage.tap(100, 100)
    stage.tap(100, 100)
    expect.equal(taps, 1)
end)

test("keys reach a function until it is taken off the keypad, which leaves its controls alone", function()
    local proxy, button, calls, record = newProxy(), newButton(100), kit.recorder()
    proxy:handleButtonEvent(button, record, 0):handleKeypad(record)
    stage.step()
    stage.back()
    press(2)
    proxy:removeKeypadHandler(record)
    stage.back()
    stage.tap(100, 100)
    expect.equal(calls, {{kLuaEventKeyBack}, {kLuaEventKeyMenu}, {button, 32}})
end)

test("a menu item calls its tap function with its tag, even when there was no proxy", function()
    local item, calls, record = CCMenuItemFont:create("Play"), kit.recorder()
    item:setTag(7)
    kit.add(CCMenu:createWithItem(item), 200, 100)
    expect.equal(LuaProxy.handleMenuEvent(nil, item, record), nil)
    stage.step()
    stage.tap(200, 100)
    expect.equal(calls, {{7, item}})

    local proxy = newProxy()
    assert(kit.watchFunction(function(f) expect.equal(proxy:handleMenuEvent(CCNode:create(), f), proxy) end)())
end)

test("there is one application handler, which calls the latest function", function()
    local calls, record = kit.recorder()
    local handler
    local isReleased = kit.watchFunction(function(f) handler = LuaEventHandler:createAppHandler(f) end)
    expect.equal(isReleased(), false)
    expect.equal(LuaEventHandler:createAppHandler(record), handler)
    expect.equal(isReleased(), true)
    kit.add(handler):setKeypadEnabled(true)
    kit.add(LuaEventHandler.create()):setKeypadEnabled(true)
    stage.back()
    expect.equal(calls, {{kLuaEventKeyBack}})
end)

test("the toolkit's classes have manners of their own", function()
    local proxy, gone = newProxy(), LuaProxy.create()
    stage.step()
    expect.equal({select("#", gone:getMemberVariables()), gone:releaseMembers(), LuaProxy.getNode(nil, "x")}, {1})
    expect.equal(select("#", UIUtil:fixLabel(nil, 2, true)), 1)
    expect.equal(proxy:releaseMembers("further", "arguments"), proxy)

    local field = CursorTextField:create("Helvetica", 12)
    for _, case in ipairs({
        {"'LuaProxy.getMemberVariables'.\n     argument #1 is 'CCScene'", LuaProxy.getMemberVariables, stage.scene()},
        {"'LuaProxy.handleKeypad'.\n     argument #2 is 'nil'; '[not function]'",
            function() proxy:handleKeypad(nil) end},
        {"'LuaProxy.handleButtonEvent'.\n     argument #2", proxy.handleControlEvent, proxy, 1, print, 0},
        {"'LuaProxy.nodeToType'.\n     argument #4", proxy.nodeToType, proxy, proxy, "CCLayer", "further"},
        {"'UIUtil.copyNode'.\n     argument #1", UIUtil.copyNode, proxy},
        {"'CursorTextField.setMaxLength'.\n     argument #3", field.setMaxLength, field, 1, 2},
        {"function 'setColor'.", field.setColor, field, 1},
        {"function 'isFileExist'.", isFileExist, true},
    }) do
        expect.error(unpack(case))
    end
end)
