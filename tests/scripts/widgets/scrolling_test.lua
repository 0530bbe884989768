local kit = require("kit")
local box, corner = kit.box, kit.corner

-- Each view covers 100 to 200 on both axes.
local function newScrollView()
    local view = box(ScrollView, 100, 100, 100, 100)
    view:setInnerContainerSize(CCSize(300, 500))
    return view, view:getInnerContainer()
end

-- A list that scrolls as the scroll view above does.
local function newFilledList()
    local list = box(ListView, 100, 100, 100, 100)
    list:pushBackCustomItem(box(Layout, 0, 0, 100, 500))
    return list, list:getInnerContainer()
end

local function newList(class, count)
    local list = box(ListView, 100, 100, 100, 100)
    list:setInertiaScrollEnabled(false)
    list:setItemModel(box(class, 0, 0, 60, 30))
    for _ = 1, count do list:pushBackDefaultItem() end
    return list
end

local function newPages(count)
    local pages = box(PageView, 100, 100, 100, 100)
    for i = 1, count do pages:addPage(kit.paint(Layout:create(), ({kit.RED, kit.GREEN, kit.BLUE})[i])) end
    return pages
end

test("a scroll view starts at the top left, and jumps to edges and percents", function()
    local view, inner = newScrollView()
    expect.equal(corner(inner), {0, -400})
    for _, case in ipairs({
        {"Right", {-200, -400}}, {"Bottom", {-200, 0}}, {"Left", {0, 0}}, {"TopRight", {-200, -400}},
        {"BottomLeft", {0, 0}}, {"Top", {0, -400}}, {"BottomRight", {-200, 0}}, {"TopLeft", {0, -400}},
        {"PercentVertical", {0, -300}, 25}, {"PercentHorizontal", {-200, -300}, 150},
        {"PercentBothDirection", {-20, -200}, CCPoint(10, 50)},
    }) do
        view["jumpTo" .. case[1]](view, unpack(case, 3))
        expect.near(corner(inner), case[2], nil, case[1])
    end

    view:setInnerContainerSize(CCSize(10, 600))
    expect.near({view:getInnerContainerSize(), corner(inner)}, {{width = 100, height = 600}, {0, -300}})
end)

test("an automatic scroll is even or slows down, and reports its arrival", function()
    for _, newView in ipairs({newScrollView, newFilledList}) do
        for decelerating, halfway in pairs({[false] = -200, [true] = -100}) do
            local view, inner = newView()
            local events = kit.listen(view, "addEventListenerScrollView", SCROLLVIEW_EVENT_SCROLLING)
            kit.show(view)
            view:scrollToBottom(1, decelerating)
            stage.step(4, 0.125)
            expect.near({corner(inner), events()}, {{0, halfway}, {}})
            stage.step(5, 0.125)
            expect.near({corner(inner), events()}, {{0, 0}, {SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM}})
        end
    end
end)

test("the content follows a finger along the view's direction, and coasts on", function()
    local view, inner = newScrollView()
    kit.show(view)
    stage.drag(150, 110, 130, 160)
    expect.near(corner(inner), {0, -350})
    stage.step(60)
    local rest = inner:getPositionY()
    assert(rest > -330 and rest < 0, rest)
    stage.step(5)
    expect.equal(inner:getPositionY(), rest)
end)

test("the content stops at its end, or gives way and bounces back", function()
    local view, inner = newScrollView()
    local events = kit.listen(view, "addEventListenerScrollView", SCROLLVIEW_EVENT_SCROLLING)
    kit.show(view)
    stage.drag(150, 190, 150, 160)
    expect.near({corner(inner), events()}, {{0, -400}, {}})

    view:setBounceEnabled(true)
    stage.drag(150, 190, 150, 160)
    expect.near({corner(inner), events()}, {{0, -415}, {SCROLLVIEW_EVENT_BOUNCE_TOP}})
    stage.tap(150, 150)
    stage.step(30)
    expect.near(corner(inner), {0, -400})
end)

test("a list lines its items up, however they come and go", function()
    local list, tall = newList(Widget, 3), box(Layout, 0, 0, 20, 50)
    local first, second, items = list:getItem(0), list:getItem(1), list:getItems()
    list:setItemsMargin(5)
    list:setGravity(LISTVIEW_GRAVITY_RIGHT)
    list:insertCustomItem(tall, 1)
    list:insertCustomItem(Widget:create(), 9)
    list:pushBackCustomItem(nil)
    list:removeItem(-1)
    kit.show(list)
    expect.equal({items:count(), list:getIndex(second), list:getInnerContainerSize().height}, {4, 2, 155})
    expect.equal({corner(first), corner(tall), corner(second)}, {{40, 125}, {80, 70}, {40, 35}})
    expect.equal({list:getIndex(list), list:getItem(-1), list:getItem(4)}, {4294967295, first})

    tall:removeFromParent()
    list:setDirection(SCROLLVIEW_DIR_HORIZONTAL)
    list:setDirection(SCROLLVIEW_DIR_BOTH)
    list:setGravity(LISTVIEW_GRAVITY_CENTER_VERTICAL)
    list:jumpToRight()
    expect.equal({items:count(), corner(second), corner(list:getInnerContainer())}, {3, {65, 35}, {-90, 0}})
end)

test("a tap selects an item, and a drag scrolls the list instead", function()
    for _, class in ipairs({Widget, Button}) do
        local list = newList(class, 10)
        local events, touches = kit.listen(list, "addEventListenerListView"), kit.touches(list:getItem(2))
        local scrolls = kit.listen(list, "addEventListenerScrollView")
        local group = kit.show(list)
        stage.drag(120, 125, 120, 128)
        expect.equal({list:getCurSelectedIndex(), events(), scrolls()},
            {2, {LISTVIEW_ONSELECTEDITEM_START, LISTVIEW_ONSELECTEDITEM_END}, {}})
        stage.drag(120, 125, 120, 185)
        local moved = SCROLLVIEW_EVENT_SCROLLING
        expect.equal({events(), scrolls()}, {{LISTVIEW_ONSELECTEDITEM_START}, {moved, moved, moved, moved, moved}})
        expect.equal(touches(), class == Widget and {} or {TOUCH_EVENT_BEGAN, TOUCH_EVENT_ENDED, TOUCH_EVENT_BEGAN, TOUCH_EVENT_CANCELED})
        stage.tap(120, 125)
        expect.equal(list:getCurSelectedIndex(), 4)
        group:removeSelf()
    end
end)

test("a drag goes on when the list is refilled under the finger", function()
    local list = newList(Button, 10)
    list:addEventListenerScrollView(function()
        list:removeAllItems()
        for _ = 1, 10 do list:pushBackDefaultItem() end
    end)
    kit.show(list)
    stage.drag(120, 125, 120, 185)
    expect.near(corner(list:getInnerContainer()), {0, -140})
end)

test("a page turns past half its width, and says so when it has settled", function()
    local pages = newPages(3)
    local events = kit.listen(pages, "addEventListenerPageView")
    kit.show(pages)
    stage.drag(190, 150, 145, 150)
    expect.pixel(170, 150, kit.GREEN)
    stage.step(20)
    expect.pixel(170, 150, kit.RED)
    stage.drag(190, 150, 135, 150)
    expect.equal({pages:getCurPageIndex(), events()}, {1, {}})
    stage.step(20)
    expect.equal({corner(pages:getPage(1)), events()}, {{0, 0}, {PAGEVIEW_EVENT_TURNING}})

    pages:scrollToPage(2)
    pages:scrollToPage(3)
    stage.step(20)
    expect.pixel(150, 150, kit.BLUE)
    pages:removePageAtIndex(2)
    stage.step()
    expect.pixel(150, 150, kit.GREEN)
    expect.equal({pages:getCurPageIndex(), pages:getPages():count(), pages:getPage(2)}, {1, 2})
end)

test("a list on a page takes drags up, and leaves those across to the pages", function()
    local pages, list = newPages(1), newList(Button, 10)
    list:setPosition(CCPoint(0, 0))
    pages:addWidgetToPage(list, 0, false)
    pages:addWidgetToPage(Widget:create(), 7, false)
    pages:addWidgetToPage(Widget:create(), 7, true)
    kit.show(pages)
    stage.drag(150, 110, 140, 170)
    expect.near({corner(list:getInnerContainer()), corner(pages:getPage(1))}, {{0, -140}, {100, 0}})
    stage.drag(150, 150, 80, 170)
    expect.near({corner(list:getInnerContainer()), pages:getCurPageIndex(), pages:getPages():count()}, {{0, -140}, 1, 2})
end)

test("items with a percent size take it from the list, however often it is refreshed", function()
    local list, model = kit.box(ListView, 0, 0, 100, 100), Layout:create()
    model:setSizeType(SIZE_PERCENT)
    model:setSizePercent(CCPoint(1, 0.5))
    list:setItemModel(model)
    for _ = 1, 3 do list:pushBackDefaultItem() end
    kit.show(list)
    list:refreshView()
    expect.equal(list:getInnerContainerSize(), {width = 100, height = 150})
    expect.equal({list:getItem(1):getSize(), kit.corner(list:getItem(1))}, {{width = 100, height = 50}, {0, 50}})

    list:setSize(CCSize(100, 120))
    stage.step()
    expect.equal(list:getInnerContainerSize(), {width = 100, height = 180})
end)
