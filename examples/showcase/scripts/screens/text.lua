-- Rich text, outlined labels and three ways to type. What is sent from the chat box shows as rich text.

local showcase = require("showcase")

local place, FONT = showcase.place, showcase.FONT

local WHITE = ccc3(255, 255, 255)
local FIELD = CCSize(222, 34)
local GREETING = "<font color='#e8b040'>[Herald]</font> Rich text mixes <font color='#60b0d6'>colours</font> and "
    .. "<font family=Courier>fonts</font>. <font color='#d64858'>中文也会在边上自动换行，不用空格。</font>"

local function addOutlines(root)
    for i, sample in ipairs({{"Victory!", showcase.GOLD, ccc3(110, 50, 0)}, {"暴击 1280", WHITE, showcase.RED}}) do
        local label = place(root, CStrokeLabel:create(sample[1], FONT, 34, sample[2]), 234 * i - 111, 256)
        label:setStroke(3, sample[3])
        label:showStroke(true)
    end
end

-- Answers the function that shows a marked-up line.
local function addNotice(root)
    local panel = place(root, CCLayerColor:create(ccc4(255, 255, 255, 24), 456, 76), 12, 144)
    local function show(markup)
        panel:removeAllChildren()
        place(panel, KVRichText:createWithStringAndMaxWitdh(markup, 18, FONT, WHITE, 436), 10, 66)
    end
    show(GREETING)
    return show
end

local function addFrame(root, x, y, width)
    return place(root, CCLayerColor:create(ccc4(0, 0, 0, 130), width, FIELD.height), x, y)
end

local function addEditBox(root, x, y, width, placeholder)
    local box = CCEditBox:create(CCSize(width, FIELD.height), nil)
    box:setPlaceHolder(placeholder)
    return place(addFrame(root, x, y, width), box, width / 2, FIELD.height / 2)
end

local function addCursorField(root)
    local field = CursorTextField:createWithPlaceHolder("A cursor field", FONT, 17)
    field:setDesignedSize(FIELD):setMaxLength(18):setColor(showcase.BLUE):setAnchorPoint(0, 0.5)
    place(addFrame(root, 246, 42, FIELD.width), field, 5, FIELD.height / 2)
end

local function build(root)
    addOutlines(root)
    local show = addNotice(root)
    local caption = showcase.label(root, "Tap a box and type", 240, 20)

    local chat = addEditBox(root, 12, 90, 456, "Say something, and press Return")
    chat:setReturnType(kKeyboardReturnTypeSend)
    chat:registerScriptEditBoxHandler(function(event)
        caption:setString("The chat box says: " .. event)
        if event == "returnSend" and chat:getText() ~= "" then
            show("<font color='#60b0d6'>[You]</font> " .. chat:getText())
            chat:setText("")
        end
    end)
    chat:setMaxLength(100)

    addEditBox(root, 12, 42, FIELD.width, "A password"):setInputFlag(kEditBoxInputFlagPassword)
    addCursorField(root)
end

return {title = "Text", build = build}
