-- System fonts, a bitmap font and a character map. Tap the field at the bottom to type.

local showcase = require("showcase")

local place = showcase.place

local function addParagraphs(root)
    local paragraphs = {
        {"A text wraps to the width of its box.", kCCTextAlignmentLeft},
        {"中文不用空格，也会在边上自动换行。", kCCTextAlignmentCenter},
        {"Its lines go left, right or in the middle.", kCCTextAlignmentRight},
    }
    for i, paragraph in ipairs(paragraphs) do
        local box = place(root, CCLayerColor:create(ccc4(255, 255, 255, 24), 144, 60), 156 * i - 144, 220)
        local size = CCSize(132, 56)
        place(box, CCLabelTTF:create(paragraph[1], "Helvetica", 15, size, paragraph[2], kCCVerticalTextAlignmentCenter), 72, 30)
    end
end

local function addEffects(root)
    local banner = place(root, CCLayerColor:create(ccc4(214, 72, 88, 255), 222, 48), 12, 160)
    place(banner, CCLabelTTF:create("Shadow 阴影", "Helvetica", 28), 111, 24):enableShadow(CCSize(2, -2), 1, 2)
    place(root, CCLabelTTF:create("Stroke 描边", "Helvetica", 32), 357, 184):enableStroke(ccc3(96, 176, 214), 1)
end

local function addPictureFonts(root)
    local words = CCLabelBMFont:create("EVERY LETTER IS A SPRITE OF ITS OWN", "labels/capitals.fnt", 220, kCCTextAlignmentCenter)
    place(root, words, 123, 105)
    local counter = place(root, CCLabelAtlas:create("000000", "labels/digits.png", 24, 36, ("0"):byte()), 285, 87)

    local time = 0
    showcase.everyFrame(counter, function(dt)
        time = time + dt
        counter:setString(("%06d"):format(time * 100))
        local letters = words:getChildren()
        for i = 0, letters:count() - 1 do
            local glow = math.sin(4 * time - i / 3)
            letters:objectAtIndex(i):setColor(ccc3(175 + 80 * glow, 215, 175 - 80 * glow))
        end
    end)
end

local function addField(root)
    -- A layer would take touches from all over the window.
    local box = place(root, CCNode:create(), 12, 12)
    box:setContentSize(456, 36)
    place(root, CCLayerColor:create(ccc4(0, 0, 0, 110), 456, 36), 12, 12):setZOrder(-1)
    local field = place(box, CCTextFieldTTF:textFieldWithPlaceHolder("Tap here and type", "Helvetica", 18), 228, 18)
    box:addNodeEventListener(showcase.TOUCH_EVENT, function() return field:attachWithIME() end)
    box:addNodeEventListener(showcase.NODE_EVENT, function(event)
        if event.name == "exit" then field:detachWithIME() end
    end)
    box:setTouchEnabled(true)
end

local function build(root)
    addParagraphs(root)
    addEffects(root)
    addPictureFonts(root)
    addField(root)
end

return {title = "Labels", build = build}
