local kit = require("kit")
local box, PICTURE = kit.box, kit.PICTURE

test("the constants have the numbers that stored files and scripts use", function()
    expect.equal({BRIGHT_NONE, TOUCH_EVENT_CANCELED, LAYOUT_RELATIVE, SCROLLVIEW_EVENT_BOUNCE_RIGHT,
        LISTVIEW_GRAVITY_CENTER_VERTICAL, LINEAR_GRAVITY_CENTER_HORIZONTAL, RELATIVE_CENTER_IN_PARENT,
        RELATIVE_LOCATION_BELOW_RIGHTALIGN, RICH_CUSTOM}, {-1, 3, 3, 8, 5, 6, 5, 21, 2})
end)

test("children and nodes are separate lists, and neither holds what draws the widget", function()
    for _, class in ipairs({Button, ScrollView}) do
        local parent, child, early, node = class:create(), Label:create(), Widget:create(), CCNode:create()
        local children = parent:getChildren()
        child:setName("title")
        parent:addChild(child, 2, 7)
        parent:addChild(early, 1)
        parent:addNode(node, 0, 8)
        parent:sortAllChildren()
        expect.equal({children:count(), children:objectAtIndex(0), parent:getNodes():count()}, {2, early, 1})
        expect.equal({parent:getChildByName("title"), parent:getChildByTag(7), parent:getNodeByTag(8)}, {child, child, node})
        expect.equal({parent:getChildByTag(8), parent:getNodeByTag(7), (parent:getChildByName(nil))}, {})

        child:removeFromParent()
        expect.equal(parent:getChildrenCount(), 1)
        parent:removeAllChildren()
        expect.equal({children:count(), parent:getNodeByTag(8)}, {0, node})
        parent:removeAllNodes()
        expect.equal({parent:getNodes():count(), node:getParent()}, {0})
    end
end)

test("a widget has the size of its picture until it stops ignoring its own, even one that is only constructed", function()
    local image = ImageView:new_local()
    local size = image:getSize()
    image:loadTexture(PICTURE)
    image:loadTexture(nil)
    image:setSize(CCSize(80, 40))
    image:setPosition(CCPoint(100, 100))
    expect.equal(size, {width = 16, height = 16})

    image:ignoreContentAdaptWithSize(false)
    image:removeAllChildren()
    kit.show(image)
    expect.equal({size, image:getContentSize()}, {{width = 80, height = 40}, {width = 16, height = 16}})
    expect.equal({image:getLeftInParent(), image:getTopInParent(), image:getWorldPosition()}, {60, 120, {x = 100, y = 100}})
    expect.pixel(65, 115, kit.RED)
    expect.pixel(135, 115, kit.GREEN)

    image:setFlipX(true)
    image:setAnchorPoint(CCPoint(0, 0))
    image:setColor(ccc3(255, 128, 255))
    stage.step()
    expect.pixel(105, 135, {0, 128, 0})
    expect.pixel(95, 115, kit.BLACK)
end)

test("nine slices follow the custom size and keep their corners", function()
    local image = ImageView:create()
    image:setScale9Enabled(true)
    image:loadTexture(PICTURE)
    image:setCapInsets(CCRect(12, 2, 2, 2))
    image:setSize(CCSize(100, 100))
    image:setPosition(CCPoint(50, 50))
    image:setOpacity(128)
    kit.show(image)
    expect.equal(tolua.type(image:getVirtualRenderer()), "CCScale9Sprite")
    expect.pixel(4, 50, {128, 0, 0})
    expect.pixel(20, 50, {0, 128, 0})
end)

test("percents follow the parent's size, and are worked out from points otherwise", function()
    local parent, child, fixed = box(Layout, 0, 0, 200, 100), Widget:create(), box(Widget, 40, 0, 20, 50)
    child:setSizeType(SIZE_PERCENT)
    child:setSizePercent(CCPoint(0.5, 0.25))
    child:setPositionType(POSITION_PERCENT)
    child:setPositionPercent(CCPoint(0.1, 1))
    parent:addChild(child)
    parent:addChild(fixed)
    expect.near({child:getSize(), child:getPosition()}, {{width = 100, height = 25}, 20, 100})

    parent:setSize(CCSize(400, 200))
    expect.near({child:getSize(), child:getPosition()}, {{width = 200, height = 50}, 40, 200})
    expect.near({fixed:getSizePercent(), fixed:getPositionPercent()}, {{x = 0.05, y = 0.25}, {x = 0.125, y = 0.125}})
end)

test("a loading bar is cut off at its percent, from either side", function()
    local bar = box(LoadingBar, 0, 0, 160, 16)
    bar:loadTexture(PICTURE)
    bar:setPercent(75.9)
    bar:setPercent(101)
    kit.show(bar)
    expect.equal(bar:getPercent(), 75)
    for x, color in pairs({[70] = kit.RED, [110] = kit.GREEN, [125] = kit.BLACK}) do expect.pixel(x, 12, color) end

    bar:setDirection(LoadingBarTypeRight)
    stage.step()
    for x, color in pairs({[90] = kit.RED, [50] = kit.GREEN, [35] = kit.BLACK}) do expect.pixel(x, 12, color) end
end)

test("labels are as large as their texts, which they keep until they have a font", function()
    local label = Label:create()
    expect.equal({label:setText("héllo"), label:getStringLength()}, {"héllo", 6})
    local width = label:getSize().width
    label:setFontSize(2 * label:getFontSize())
    expect.near(label:getSize().width, 2 * width, 6)
    label:setTextAreaSize(CCSize(300, 200))
    expect.near(label:getSize(), {width = 300, height = 200}, 2)
    expect.equal(label:setText(nil), "")

    local atlas = LabelAtlas:create()
    expect.equal({atlas:setProperty("12", "labels/digits.png", 24.9, 36, "0")}, {"12", "labels/digits.png", "0"})
    atlas:setStringValue("123")
    expect.equal(atlas:getSize(), {width = 72, height = 36})

    local letters = LabelBMFont:create()
    letters:setText("ABC")
    letters:setFntFile("labels/capitals.fnt")
    expect.equal({letters:getSize(), tolua.type(letters:getVirtualRenderer())}, {{width = 48, height = 26}, "CCLabelBMFont"})
end)

test("the searches go depth first, and into scroll views", function()
    local root, view, deep, shallow = Layout:create(), ScrollView:create(), Button:create(), Widget:create()
    for _, widget in ipairs({deep, shallow}) do
        local parameter = UIRelativeLayoutParameter:create()
        parameter:setRelativeName("relative")
        widget:setLayoutParameter(parameter)
        widget:setName("name")
        widget:setTag(5)
        widget:setActionTag(6)
    end
    view:addChild(deep)
    root:addChild(view)
    root:addChild(shallow)
    expect.equal({UIHelper:seekWidgetByName(root, "name"), UIHelper:seekWidgetByTag(root, 5),
        UIHelper:seekActionWidgetByActionTag(root, 6), UIHelper:seekWidgetByRelativeName(root, "relative")},
        {deep, deep, deep, shallow})
    expect.equal({UIHelper:seekWidgetByName(root, nil), (UIHelper:seekWidgetByTag(nil, 5))}, {})
end)

test("the searches find a child of a list that is none of its items", function()
    local list, child = ListView:create(), Widget:create()
    list:addChild(child, 0, 7)
    expect.equal(UIHelper:seekWidgetByTag(list, 7), child)
end)

test("a text field's renderer is a text field node, and its clone keeps a text that is older than the limit", function()
    local field = TextField:create()
    expect.equal(tolua.type(field:getVirtualRenderer()), "CCTextFieldTTF")

    field:setText("abcdef")
    field:setMaxLength(2)
    field:setMaxLengthEnabled(true)
    local copy = field:clone()
    expect.equal({copy:getStringValue(), copy:isMaxLengthEnabled()}, {"abcdef", true})
end)

test("a listener must be a function", function()
    local widget = Widget:create()
    expect.error("argument #2 is 'nil'; '[not function]' expected", widget.addTouchEventListener, widget, nil)
end)

test("a scroll view's listener is its own, a list's through its class, and no other widget's", function()
    local listen = ScrollView.addEventListenerScrollView
    expect.equal({ListView.addEventListenerScrollView, ListView:create().addEventListenerScrollView}, {listen, listen})
    expect.equal({PageView.addEventListenerScrollView, Layout.addEventListenerScrollView}, {})
    local pages = PageView:create()
    local refusal = "error in function 'addEventListenerScrollView'.\n     argument #1 is 'PageView'; 'ScrollView' expected"
    expect.error(refusal, listen, pages, function() end)
end)

test("a listener is let go when it is replaced, and with the last widget that holds it", function()
    local alive, widgets = setmetatable({}, {__mode = "v"}), {}
    for i, case in ipairs({{Widget, "addTouchEventListener"}, {CheckBox, "addEventListenerCheckBox"},
        {Slider, "addEventListenerSlider"}, {TextField, "addEventListenerTextField"},
        {PageView, "addEventListenerPageView"}, {ScrollView, "addEventListenerScrollView"},
        {ListView, "addEventListenerScrollView"},
        {ListView, "addEventListenerListView"}}) do
        local widget, replaced, kept = case[1]:create(), function() end, function() end
        widget[case[2]](widget, replaced)
        widget[case[2]](widget, kept)
        alive[i], alive[-i] = replaced, kept
        widgets[i] = widget:clone()
        widgets[i]:retain()
    end
    stage.step()
    collectgarbage()
    for i = 1, #widgets do
        expect.equal({alive[i], alive[-i] ~= nil}, {nil, true}, i)
        widgets[i]:release()
    end
    collectgarbage()
    expect.equal(alive, {})
end)

test("nothing that a script leaves out or points past the end is read", function()
    local function calls(...) return {n = select("#", ...), ...} end
    local text = RichElementText:create(1, ccc3(0, 0, 0), 255, "x", "", 12)
    for _, case in ipairs({
        {CheckBox, calls("onTouchEnded", nil, nil)}, {Slider, calls("onTouchBegan", nil, nil)},
        {Slider, calls("onTouchMoved", nil, nil)}, {Slider, calls("onTouchEnded", nil, nil)},
        {TextField, calls("onTouchBegan", nil, nil)}, {PageView, calls("onTouchMoved", nil, nil)},
        {TouchGroup, calls("ccTouchBegan", nil, nil)}, {TouchGroup, calls("ccTouchEnded", nil, nil)},
        {TouchGroup, calls("addWidget", nil)}, {Widget, calls("checkChildInfo", 0, nil, CCPoint(0, 0))},
        {Widget, calls("addNode", nil)}, {Widget, calls("setLayoutParameter", nil)},
        {PageView, calls("addPage", nil)}, {PageView, calls("insertPage", nil, 0)},
        {PageView, calls("insertPage", Layout:create(), -3)}, {PageView, calls("addWidgetToPage", nil, 0, true)},
        {PageView, calls("removePageAtIndex", 5)}, {PageView, calls("scrollToPage", -2)},
        {ListView, calls("insertCustomItem", nil, 0)}, {ListView, calls("insertCustomItem", Widget:create(), 4)},
        {ListView, calls("removeItem", -1)}, {ListView, calls("removeItem", 3)},
        {RichText, calls("insertElement", nil, 0)}, {RichText, calls("insertElement", text, 9)},
        {RichText, calls("removeElement", 4)}, {RichText, calls("removeElement", -1)},
    }) do
        for _, make in ipairs({"create", "new"}) do
            local widget = case[1][make](case[1])
            local call = case[2]
            widget[call[1]](widget, unpack(call, 2, call.n))
            stage.scene():addChild(widget)
            stage.step()
            widget:removeFromParent()
        end
    end
    local pages, only = PageView:create(), Widget:create()
    pages:setSize(CCSize(100, 80))
    pages:addWidgetToPage(only, 3, true)
    expect.equal({pages:getPages():count(), only:getParent(), pages:getPage(0):getSize()},
        {1, pages:getPage(0), {width = 100, height = 80}})
end)
