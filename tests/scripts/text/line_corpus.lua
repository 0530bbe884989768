-- Texts of every kind, laid out by both rich texts, as label strings and positions: how these break them into lines.
local corpus = {}

local function utf8(...)
    local bytes = {}
    for _, code in ipairs({...}) do
        if code < 0x80 then
            bytes[#bytes + 1] = string.char(code)
        elseif code < 0x800 then
            bytes[#bytes + 1] = string.char(0xc0 + math.floor(code / 0x40), 0x80 + code % 0x40)
        elseif code < 0x10000 then
            bytes[#bytes + 1] = string.char(0xe0 + math.floor(code / 0x1000), 0x80 + math.floor(code / 0x40) % 0x40,
                0x80 + code % 0x40)
        else
            bytes[#bytes + 1] = string.char(0xf0 + math.floor(code / 0x40000), 0x80 + math.floor(code / 0x1000) % 0x40,
                0x80 + math.floor(code / 0x40) % 0x40, 0x80 + code % 0x40)
        end
    end
    return table.concat(bytes)
end

local ALEF, HEH = utf8(0x5d0), utf8(0x647)
corpus.texts = {
    latin = "The quick brown fox jumps over the lazy dog, and then it naps beside the warm stove again.",
    chinese = "我们的游戏今天更新了新的活动，快来参加吧！每日登录都可以领取丰富的礼物和金币。",
    arabic = "مرحبا بكم في اللعبة الجديدة، نتمنى لكم وقتا ممتعا مع الأصدقاء والعائلة في كل يوم",
    hebrew = "שלום לכולם, ברוכים הבאים למשחק החדש שלנו, בהצלחה בשלב הבא",
    mixed = "Level 12: مرحبا player " .. utf8(0x5e9, 0x5dc, 0x5d5, 0x5dd) .. " 42 (done) 第三关 ok",
    marks = "e" .. utf8(0x301) .. "te" .. utf8(0x301) .. " na" .. utf8(0x303) .. "o u" .. utf8(0x308) .. "ber "
        .. utf8(0xe2a, 0xe49, 0xe21, 0xe15, 0xe33) .. " " .. utf8(0x915, 0x94d, 0x937, 0x93f) .. " done",
    emoji = "Hi " .. utf8(0x1f44b, 0x1f3fd) .. " team " .. utf8(0x1f468, 0x200d, 0x1f469, 0x200d, 0x1f467)
        .. " " .. utf8(0x1f389, 0x1f389) .. " well done " .. utf8(0x2764, 0xfe0f) .. " ok",
    newlines = "first line\nsecond\n\nfourth " .. utf8(0x7b2c, 0x56db) .. "\n",
    controls = ("a" .. utf8(0x2067) .. ALEF .. utf8(0x5d1) .. utf8(0x2069) .. "b "):rep(12),
    alternating = ("x" .. ALEF):rep(120),
    isolates = (utf8(0x2068, 0x2069)):rep(120) .. "end",
    joined = HEH:rep(120),
    longArabic = ("مرحبا بكم في اللعبة، نتمنى لكم وقتا ممتعا "):rep(8),
}
corpus.order = {"latin", "chinese", "arabic", "hebrew", "mixed", "marks", "emoji", "newlines", "controls",
    "alternating", "isolates", "joined", "longArabic"}

local function describe(labels)
    local lines = {}
    for i = 1, labels:count() do
        local label = labels:objectAtIndex(i - 1)
        local x, y = label:getPosition()
        lines[i] = string.format("%s@%.2f,%.2f", label:getString(), x, y)
    end
    return lines
end

-- The widget, with one element of the text in each of a few fonts, and with the text split among three elements.
local function widgetLines(text, width, fontSize)
    local white = ccc3(255, 255, 255)
    local rich = RichText:create()
    rich:ignoreContentAdaptWithSize(false)
    rich:setSize(CCSize(width, 100))
    local third = math.floor(#text / 3)
    while third < #text and text:byte(third + 1) >= 0x80 and text:byte(third + 1) < 0xc0 do third = third + 1 end
    rich:pushBackElement(RichElementText:create(1, white, 255, text, "Helvetica", fontSize))
    rich:pushBackElement(RichElementText:create(2, white, 255, text:sub(1, third), "Courier", fontSize + 3))
    rich:pushBackElement(RichElementText:create(3, white, 255, text:sub(third + 1), "Times New Roman", fontSize))
    rich:formatText()
    return describe(rich:getVirtualRenderer():getChildren())
end

-- The node, with the text plain and in marked segments of other sizes and fonts.
local function nodeLines(parent, text, width, fontSize)
    local markup = text .. " <font size=13 family=Courier color='#ff0000'>" .. text .. "</font> tail <font size=31 "
        .. "family='Times New Roman'>" .. text .. "</font>"
    local node = KVRichText:createWithStringAndMaxWitdh(markup, fontSize, "Helvetica", ccc3(255, 255, 255), width)
    parent:addChild(node)
    local lines = describe(node:getChildren())
    node:removeFromParentAndCleanup(true)
    return lines
end

-- Each text's lines, by the name of the text and the box.
function corpus.layOut(parent)
    local result = {}
    for _, name in ipairs(corpus.order) do
        local text = corpus.texts[name]
        for _, box in ipairs({{60, 10}, {137, 20}, {200, 10}}) do
            result[name .. " in a widget " .. box[1] .. " wide at " .. box[2]] = widgetLines(text, box[1], box[2])
        end
        for _, box in ipairs({{100, 20}, {480, 20}}) do
            result[name .. " in a node " .. box[1] .. " wide at " .. box[2]] = nodeLines(parent, text, box[1], box[2])
        end
    end
    return result
end

return corpus
