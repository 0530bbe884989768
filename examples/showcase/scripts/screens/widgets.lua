-- Widgets from a file, wired up by name. The script fills the list with clones of one button.

local GUESTS = {"Ada", "Bao", "Carmen", "Dmitri", "Esi", "Farid", "Greta", "Hana", "Ivo", "Jun"}

local function fillList(list, say)
    local model = Button:create()
    model:loadTextureNormal("widgets/plate.png")
    model:setScale9Enabled(true)
    model:setSize(CCSize(240, 30))
    model:setColor(ccc3(70, 62, 82))
    list:setItemModel(model)
    for i, guest in ipairs(GUESTS) do
        list:pushBackDefaultItem()
        list:getItem(i - 1):setTitleText(guest)
    end

    list:addEventListenerListView(function(_, event)
        if event == LISTVIEW_ONSELECTEDITEM_END then say(GUESTS[list:getCurSelectedIndex() + 1] .. " is invited.") end
    end)
end

local function build(root)
    local group = TouchGroup:create()
    group:addWidget(GUIReader:shareReader():widgetFromJsonFile("widgets/table_rules.json"))
    root:addChild(group)

    local function named(name) return group:getWidgetByName(name) end
    local function say(text) named("status"):setText(text) end

    fillList(named("guests"), say)
    named("private"):addEventListenerCheckBox(function(box)
        say(box:getSelectedState() and "Only friends may sit down." or "Anyone may sit down.")
    end)
    named("slider"):addEventListenerSlider(function(slider)
        named("stake"):setStringValue(slider:getPercent() * 10)
        named("progress"):setPercent(100 - slider:getPercent())
    end)
    named("open"):addTouchEventListener(function(_, event)
        local title = named("title"):getStringValue()
        if event == TOUCH_EVENT_ENDED then say((title == "" and "The table" or title) .. " is open.") end
    end)
end

return {title = "Widgets", build = build}
