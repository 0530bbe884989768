local RED, BLACK = {255, 0, 0}, {0, 0, 0}

-- A window of 200 by 200 at (100, 50), onto red content.
local function scrollView(width, height, direction, parent)
    local view = CCScrollView:create(CCSize(200, 200), CCLayerColor:create(ccc4(255, 0, 0, 255)))
    view:setContentSize(CCSize(width, height))
    view:setDirection(direction or kCCScrollViewDirectionBoth)
    view:setPosition(100, 50)
    ;(parent or stage.scene()):addChild(view)
    stage.step()
    return view
end

-- Puts a finger down at (200, 100), takes it past the drag threshold and then through the steps upward.
local function pull(...)
    local y = 110
    stage.touch("began", 200, 100)
    stage.touch("moved", 200, y)
    for _, step in ipairs({...}) do
        y = y + step
        stage.touch("moved", 200, y)
    end
    return function() stage.touch("ended", 200, y) end
end

test("the content follows a finger from the threshold on, along the view's direction", function()
    for direction, expected in pairs({
        [kCCScrollViewDirectionHorizontal] = {x = -20, y = 0},
        [kCCScrollViewDirectionVertical] = {x = 0, y = -30},
        [kCCScrollViewDirectionBoth] = {x = -20, y = -30},
    }) do
        local view = scrollView(1000, 1000, direction)
        stage.touch("began", 200, 200)
        stage.touch("moved", 195, 195)
        expect.equal({view:isDragging(), view:isTouchMoved()}, {true, false})
        stage.touch("moved", 190, 190)
        expect.equal({view:isTouchMoved(), view:getContentOffset()}, {true, {x = 0, y = 0}})
        stage.touch("moved", 170, 160)
        stage.touch("moved", 10, 10) -- Outside the window.
        stage.touch("cancelled", 10, 10)
        stage.step(3)
        expect.near({view:isDragging(), view:getContentOffset()}, {false, expected})
        view:removeSelf()
    end
end)

test("a fling slows by 3% a frame, and ignores a jerk or a stall as the finger lifts", function()
    for _, case in ipairs({{30, 20, speed = 20}, {10, 70, speed = 10}, {30, 2, speed = 30}}) do
        local view = scrollView(200, 5000, kCCScrollViewDirectionVertical)
        view:setContentOffset(ccp(0, -3000))
        pull(unpack(case))()
        local released = view:getContentOffset().y
        stage.step(3) -- The first frame only starts the timer.
        expect.near(view:getContentOffset().y - released, case.speed * 1.97, 0.01)
        stage.step(150)
        -- The steps down to a speed of 1 are a geometric series.
        expect.near(view:getContentOffset().y - released, (case.speed - 1) / 0.03, 1.1)
        view:removeSelf()
    end
end)

test("content can be pulled 100 points past its upper end, and settles back", function()
    -- Content lower than the window rests at 170, above that limit, so the first move drops it there.
    for _, case in ipairs({{height = 1000, rest = 0, pulled = 60}, {height = 30, rest = 170, pulled = 100}}) do
        local view = scrollView(50, case.height, kCCScrollViewDirectionVertical)
        view:setContentOffset(ccp(0, case.rest))
        local release = pull(60)
        expect.near(view:getContentOffset(), {x = 0, y = case.pulled})
        stage.touch("moved", 200, 240)
        expect.equal(view:getContentOffset(), {x = 0, y = 100})
        release()
        stage.step(20)
        expect.near(view:getContentOffset(), {x = 0, y = case.rest})
        view:removeSelf()
    end
end)

test("a drag past two ends at once is held at the vertical one alone, and a fixed axis at none", function()
    local view = scrollView(1000, 1000)
    view:setContentOffset(ccp(90, 90))
    stage.touch("began", 200, 100)
    stage.touch("moved", 210, 110)
    stage.touch("moved", 230, 130)
    expect.equal(view:getContentOffset(), {x = 110, y = 100})
    stage.touch("moved", 250, 130)
    expect.equal(view:getContentOffset(), {x = 100, y = 100})
    stage.touch("cancelled", 250, 130)

    -- Narrower than the window by more than the overshoot, and left where it is.
    view = scrollView(50, 1000, kCCScrollViewDirectionVertical)
    pull(10)()
    expect.near(view:getContentOffset(), {x = 0, y = 10})
end)

test("a fling bounces a fifth of the window past the end", function()
    local view = scrollView(200, 1000, kCCScrollViewDirectionVertical)
    view:setContentOffset(ccp(0, -100))
    local furthest = -math.huge
    view:registerScriptHandler(function() furthest = math.max(furthest, view:getContentOffset().y) end, 0)
    pull(10, 10)()
    stage.step(60)
    expect.near(furthest, 45, 5)
    expect.near(view:getContentOffset().y, 0)
end)

test("an offset is clamped only without bouncing, and the last of two animations wins", function()
    local view = scrollView(1000, 500)
    view:setContentOffset(ccp(50, -900))
    expect.equal(view:getContentOffset(), {x = 50, y = -900})
    view:setBounceable(false)
    view:setContentOffset(ccp(50, -900), nil)
    expect.equal(view:getContentOffset(), {x = 0, y = -300})

    view:setContentOffset(ccp(-500, 0), true)
    stage.step(4)
    assert(view:getContentOffset().x < 0 and view:getContentOffset().x > -500)
    view:setContentOffsetInDuration(ccp(-100, -100), 0.5)
    view:pause(nil)
    stage.step(40)
    assert(view:getContentOffset().x ~= -100)
    view:resume(nil)
    stage.step(40)
    expect.near(view:getContentOffset(), {x = -100, y = -100})
end)

test("handlers hear of scrolling, zooming and lifting, whatever becomes of the user object", function()
    local view, heard = scrollView(1000, 1000), {}
    for _, name in ipairs({"Scroll", "Zoom", "Stop"}) do
        view:registerScriptHandler(function(...) heard[#heard + 1] = name .. ":" .. ... end,
            CCScrollView["kScrollView" .. name])
    end
    view:setDelegate(1, 2, 3)
    view:setUserObject(CCNode:create())
    view:setZoomScale(2)
    stage.tap(200, 100)
    stage.tap(10, 10)
    expect.equal(heard, {"Zoom:", "Scroll:", "Stop:"})
    expect.equal(view:getZoomScale(), 1)

    heard = {}
    view:setContentOffset(ccp(-10, -10), true)
    stage.step(30)
    expect.near(#heard, 9, 1)

    assert(view:getScriptHandler(0) ~= 0)
    view:unregisterScriptHandler(0)
    expect.equal(view:getScriptHandler(0), 0)
end)

test("a touch that ends unseen does not block the next", function()
    local view = scrollView(200, 1000, kCCScrollViewDirectionVertical)
    view:retain()
    for _, case in ipairs({
        {function() view:setVisible(false) end, function() view:setVisible(true) end},
        {function() view:removeSelf() end, function() stage.scene():addChild(view) view:setTouchEnabled(true) end},
    }) do
        local release = pull(5)
        case[1]()
        release()
        case[2]()
        stage.step()
        view:setContentOffset(ccp(0, -500))
        pull(25)()
        expect.near(view:getContentOffset().y, -475)
    end
    view:release()
end)

test("drawing is clipped to the window, and to that of every view around it", function()
    local outer = scrollView(1000, 1000)
    outer:setContentOffset(ccp(-200, -200))
    stage.step()
    expect.pixel(101, 51, RED)
    expect.pixel(98, 100, BLACK)
    expect.pixel(200, 252, BLACK)

    outer:setContainer(CCNode:create())
    local inner = scrollView(1000, 1000, nil, outer)
    inner:setContentOffset(ccp(-500, -500))
    local after = CCLayerColor:create(ccc4(0, 255, 0, 255), 1000, 10)
    outer:addChild(after)
    stage.step()
    expect.pixel(250, 150, RED)
    expect.pixel(150, 150, BLACK)
    expect.pixel(350, 150, BLACK)
    expect.pixel(150, 55, {0, 255, 0})
    expect.pixel(350, 55, BLACK)

    inner:setPosition(250, 0)
    stage.step()
    expect.pixel(250, 150, BLACK)
    inner:setClippingToBounds(false)
    stage.step()
    expect.pixel(250, 150, RED)
end)

test("a mirrored, scaled view clips and takes touches where it shows", function()
    local parent = CCNode:create()
    parent:setPosition(400, 0)
    parent:setScaleX(-0.5)
    stage.scene():addChild(parent)
    local view = scrollView(1000, 1000, nil, parent)
    expect.pixel(252, 100, RED)
    expect.pixel(248, 100, BLACK)
    stage.touch("began", 260, 100)
    assert(view:isDragging())
    stage.touch("cancelled", 260, 100)
end)

test("children go to the container, whose size is the content size", function()
    local view = scrollView(1000, 500)
    local child = CCLayer:create()
    child:setContentSize(10, 10)
    child:setPosition(300, 0)
    view:addChild(child, 3, 7)
    expect.equal({view:getContainer():getChildByTag(7), child:getAnchorPoint()}, {child, {x = 0, y = 0}})
    assert(not view:isNodeVisible(child))
    view:setContentOffset(ccp(-150, 0))
    assert(view:isNodeVisible(child))
    expect.equal(view:boundingBox().size, {width = 200, height = 200})

    local size = view:getContentSize()
    view:setContainer(view:getContainer())
    view:setContainer(stage.scene())
    view:setContentSize(CCSize(30, 40))
    expect.equal(size, {width = 30, height = 40})

    view:removeAllChildren()
    stage.step()
    expect.error("invalid 'self' in accessing variable", function() return size.width end)
    view:addChild(CCLayerColor:create(ccc4(255, 0, 0, 255)))
    stage.step()
    expect.pixel(200, 100, RED)
end)
