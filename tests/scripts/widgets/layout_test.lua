local kit = require("kit")
local box, corner = kit.box, kit.corner

local function layoutOf(type)
    local layout = box(Layout, 10, 10, 200, 100)
    layout:setLayoutType(type)
    return layout
end

local function add(layout, parameter, margin)
    local widget = box(Widget, 1, 2, 20, 10)
    parameter:setMargin(margin or {})
    widget:setLayoutParameter(parameter)
    layout:addChild(widget)
    return widget, parameter
end

local function addLinear(layout, gravity, margin)
    local parameter = LinearLayoutParameter:create()
    parameter:setGravity(gravity)
    return add(layout, parameter, margin)
end

local function addRelative(layout, name, align, sibling, margin)
    local parameter = UIRelativeLayoutParameter:create()
    parameter:setRelativeName(name)
    parameter:setAlign(align)
    parameter:setRelativeToWidgetName(sibling)
    return add(layout, parameter, margin)
end

test("a column goes down by margins and gravity, and again after each kind of change", function()
    local layout = layoutOf(LAYOUT_LINEAR_VERTICAL)
    local a, parameter = addLinear(layout, LINEAR_GRAVITY_NONE, {left = 5, top = 3, bottom = 4})
    local b = addLinear(layout, LINEAR_GRAVITY_RIGHT, {right = 7, top = 1})
    local c = addLinear(layout, LINEAR_GRAVITY_CENTER_HORIZONTAL)
    expect.equal(parameter:getMargin(), {left = 5, top = 3, right = 0, bottom = 4})
    kit.show(layout)
    expect.equal({corner(a), corner(b), corner(c)}, {{5, 87}, {173, 72}, {90, 62}})

    for i, case in ipairs({
        {function() parameter:setMargin({}) end, {90, 69}},
        {function() a:setSize(CCSize(20, 30)) end, {90, 49}},
        {function() b:removeFromParent() end, {90, 60}},
        {function() c:setZOrder(-1) end, {90, 90}},
        {function() layout:setSize(CCSize(100, 50)) end, {40, 40}},
        {function() c:setPosition(CCPoint(10, 5)) end, {0, 0}},
        {function() layout:requestDoLayout() end, {40, 40}},
    }) do
        case[1]()
        stage.step()
        expect.equal(corner(c), case[2], "case " .. i)
    end
end)

test("a row goes right, and takes widgets without a parameter too", function()
    local layout, plain = layoutOf(LAYOUT_LINEAR_HORIZONTAL), box(Layout, 0, 0, 30, 30)
    local a = addLinear(layout, LINEAR_GRAVITY_BOTTOM, {left = 5, right = 2, bottom = 4})
    local b = addLinear(layout, LINEAR_GRAVITY_CENTER_VERTICAL, {left = 1})
    layout:addChild(plain)
    kit.show(layout)
    expect.equal({corner(a), corner(b), corner(plain)}, {{5, 4}, {28, 45}, {48, 70}})
end)

test("every relative alignment", function()
    -- The sibling covers 80 to 120 across and 40 to 60 up. The widget is 20 x 10.
    local corners = {
        ALIGN_NONE = {1, 2},
        ALIGN_PARENT_TOP_LEFT = {1, 88}, ALIGN_PARENT_TOP_CENTER_HORIZONTAL = {90, 88}, ALIGN_PARENT_TOP_RIGHT = {177, 88},
        ALIGN_PARENT_LEFT_CENTER_VERTICAL = {1, 45}, CENTER_IN_PARENT = {90, 45}, ALIGN_PARENT_RIGHT_CENTER_VERTICAL = {177, 45},
        ALIGN_PARENT_LEFT_BOTTOM = {1, 4}, ALIGN_PARENT_BOTTOM_CENTER_HORIZONTAL = {90, 4}, ALIGN_PARENT_RIGHT_BOTTOM = {177, 4},
        LOCATION_ABOVE_LEFTALIGN = {81, 64}, LOCATION_ABOVE_CENTER = {90, 64}, LOCATION_ABOVE_RIGHTALIGN = {97, 64},
        LOCATION_LEFT_OF_TOPALIGN = {57, 48}, LOCATION_LEFT_OF_CENTER = {57, 45}, LOCATION_LEFT_OF_BOTTOMALIGN = {57, 44},
        LOCATION_RIGHT_OF_TOPALIGN = {121, 48}, LOCATION_RIGHT_OF_CENTER = {121, 45}, LOCATION_RIGHT_OF_BOTTOMALIGN = {121, 44},
        LOCATION_BELOW_LEFTALIGN = {81, 28}, LOCATION_BELOW_CENTER = {90, 28}, LOCATION_BELOW_RIGHTALIGN = {97, 28},
    }
    for name, expected in pairs(corners) do
        local layout = layoutOf(LAYOUT_RELATIVE)
        local widget = addRelative(layout, "", _G["RELATIVE_" .. name], "middle", {left = 1, top = 2, right = 3, bottom = 4})
        addRelative(layout, "middle", RELATIVE_CENTER_IN_PARENT):setSize(CCSize(40, 20))
        layout:sortAllChildren()
        expect.equal(corner(widget), expected, name)
    end
end)

test("a chain of siblings resolves backwards, and a ring or a missing sibling stays put", function()
    local layout, beside = layoutOf(LAYOUT_RELATIVE), RELATIVE_LOCATION_RIGHT_OF_CENTER
    local last = addRelative(layout, "c", beside, "b")
    addRelative(layout, "b", beside, "a", {right = 5})
    addRelative(layout, "a", RELATIVE_ALIGN_PARENT_TOP_LEFT)
    local ring = addRelative(layout, "x", beside, "y")
    addRelative(layout, "y", beside, "x")
    local orphan = addRelative(layout, "z", beside, "nobody")
    kit.show(layout)
    expect.equal({corner(last), corner(ring), corner(orphan)}, {{45, 90}, {1, 2}, {1, 2}})
end)

test("backgrounds fill the layout, behind every child", function()
    local layout = kit.paint(box(Layout, 0, 0, 100, 100), kit.RED)
    layout:setBackGroundColorOpacity(128)
    layout:addChild(kit.paint(box(Layout, 40, 40, 20, 20), kit.GREEN), -5)
    kit.show(layout)
    expect.pixel(10, 10, {128, 0, 0})
    expect.pixel(50, 50, kit.GREEN)

    layout:setBackGroundColorOpacity(255)
    layout:setBackGroundColorType(LAYOUT_COLOR_GRADIENT)
    layout:setBackGroundColor(ccc3(255, 0, 0), ccc3(0, 0, 255))
    layout:setBackGroundImage(kit.PICTURE)
    stage.step()
    expect.pixel(90, 99, kit.GREEN)
    layout:removeBackGroundImage()
    stage.step()
    expect.pixel(90, 99, kit.RED, 6)
    expect.pixel(90, 0, kit.BLUE, 6)
end)

test("either kind of clipping hides what sticks out, and keeps touches from it", function()
    for _, type in ipairs({LAYOUT_CLIPPING_STENCIL, LAYOUT_CLIPPING_SCISSOR}) do
        local layout, child = box(Layout, 100, 100, 50, 50), kit.paint(box(Layout, 25, 0, 50, 50), kit.RED)
        layout:setClippingEnabled(true)
        layout:setClippingType(type)
        layout:addChild(child)
        child:setTouchEnabled(true)
        local touches, group = kit.touches(child), kit.show(layout)
        expect.pixel(145, 120, kit.RED)
        expect.pixel(155, 120, kit.BLACK)
        stage.tap(155, 120)
        stage.tap(145, 120)
        expect.equal(touches(), {TOUCH_EVENT_BEGAN, TOUCH_EVENT_ENDED})
        group:removeSelf()
    end
end)
