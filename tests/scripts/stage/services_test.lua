test("constants have the numbers that scripts and their data files hold", function()
    local values = {
        GL_ONE_MINUS_DST_COLOR = 775, kCCVerticalTextAlignmentBottom = 2, kCCTextAlignmentRight = 2,
        NODE_TOUCH_EVENT = 2, KEYPAD_EVENT = 6, kCCTouchesOneByOne = 1, kTypeMenuClicked = 2,
        kLanguageRussian = 7, kLanguageChineseTW = 13, kTargetTizen = 9, kFmtUnKnown = 5, kResolutionFixedWidth = 4,
        kCCTexture2DPixelFormat_PVRTC2 = 9, kTexture2DPixelFormat_RGB5A1 = 7, kTexture2DPixelFormat_Default = 0,
    }
    for name, value in pairs(values) do expect.equal(_G[name], value, name) end
end)

test("time values are filled and subtracted", function()
    local start, finish = cc_timeval(), cc_timeval()
    finish.tv_sec, finish.tv_usec = 2 ^ 32, 500
    expect.equal(CCTime:timersubCurtain(start, finish), 2 ^ 32 * 1000 + 0.5)
    expect.equal(CCTime:timersubCurtain(nil, finish), 0)
    expect.equal(CCTime:gettimeofdayCurtain(start, nil), 0)
    expect.near(start.tv_sec, os.time(), 60)
end)

test("the view maps a design size onto the frame", function()
    local view = CCEGLView:sharedOpenGLView()
    expect.equal(CCDirector:sharedDirector():getOpenGLView(), view)
    view:setDesignResolutionSize(160, 160, kResolutionShowAll)
    expect.equal(view:getViewPortRect(), {origin = {x = 80, y = 0}, size = {width = 320, height = 320}})
    expect.equal({view:getScaleX(), view:getFrameSize()}, {2, {width = 480, height = 320}})
    view:setDesignResolutionSize(480, 320, kResolutionExactFit)
end)

test("a scissor of negative size is empty", function()
    local view = CCEGLView:sharedOpenGLView()
    view:setScissorInPoints(1, 2, 30, 40)
    view:setScissorInPoints(5, 6, -30, 40)
    expect.equal(view:getScissorRect(), {origin = {x = 5, y = 6}, size = {width = 0, height = 40}})
end)

test("the application says that it runs on the phone", function()
    local application = CCApplication:sharedApplication()
    expect.equal({application:getTargetPlatform(), application:isIOS64bit()}, {kTargetIphone, true})
    expect.error("error in function 'isIOS64bit'", application.isIOS64bit, CCApplication)
end)

test("a script can press the back key", function()
    local layer, keys = CCLayer:create(), {}
    layer:addNodeEventListener(KEYPAD_EVENT, function(event) keys[#keys + 1] = event.key end)
    layer:setKeypadEnabled(true)
    stage.scene():addChild(layer)
    local dispatcher = CCDirector:sharedDirector():getKeypadDispatcher()
    expect.equal({dispatcher:dispatchKeypadMSG(3), dispatcher:dispatchKeypadMSG(kTypeBackClicked)}, {true, true})
    expect.equal(keys, {"back"})
end)

test("a component forgets an owner that has died", function()
    local node, component = CCNode:create(), CCComponent:create()
    component:retain()
    component:setOwner(node)
    expect.equal({component:getOwner(), component:getName(), component:isEnabled()}, {node, "", true})
    stage.step()
    expect.equal(component:getOwner(), nil)
    component:release()
end)
