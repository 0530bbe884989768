local kit = require("kit")
local WHITE = ccc3(255, 255, 255)

local function picture(color)
    return RichElementImage:create(1, color or WHITE, 255, kit.PICTURE)
end

local function linesOf(text, width)
    local rich = kit.box(RichText, 0, 0, width, 100)
    rich:pushBackElement(RichElementText:create(1, WHITE, 255, text, "Helvetica", 20))
    rich:formatText()
    local labels, lines = rich:getVirtualRenderer():getChildren(), {}
    for i = 1, labels:count() do lines[i] = labels:objectAtIndex(i - 1):getString() end
    return lines
end

test("elements make one line, or fill the width from the top", function()
    local rich, node = RichText:create(), kit.paint(kit.box(Layout, 0, 0, 30, 20), kit.BLUE)
    local size = rich:getContentSize()
    rich:pushBackElement(picture())
    rich:pushBackElement(RichElement:new_local())
    rich:pushBackElement(RichElementCustomNode:create(2, WHITE, 255, node))
    rich:insertElement(picture(ccc3(128, 0, 0)), 0)
    rich:insertElement(picture(), 9)
    rich:setAnchorPoint(CCPoint(0, 0))
    rich:setSize(CCSize(40, 100))
    rich:setVerticalSpace(4)
    kit.show(rich)
    expect.equal(size, {width = 62, height = 20})
    expect.pixel(4, 12, {128, 0, 0})
    expect.pixel(20, 12, kit.RED)
    expect.pixel(60, 18, kit.BLUE)

    rich:ignoreContentAdaptWithSize(false)
    stage.step()
    expect.equal(size, {width = 32, height = 40})
    expect.pixel(20, 96, kit.RED)
    expect.pixel(2, 62, kit.BLUE)

    rich:removeElement(3)
    rich:removeElement(nil)
    rich:formatText()
    expect.equal({size, tolua.isnull(node)}, {{width = 32, height = 16}, true})
end)

test("text breaks between characters and at line feeds", function()
    -- Each of these characters is as wide as the font is large.
    expect.equal(linesOf("一二三四五六七\n\n八", 65), {"一二三", "四五六", "七", " ", "八"})
    expect.equal(linesOf("一二", 1), {"一", "二"})
end)

test("text stops before the label that would take it past what one text's picture may take", function()
    local side = CCConfiguration:sharedConfiguration():getMaxTextureSize()
    local line = CCLabelTTF:create("W", "Helvetica", 12):getContentSize().height
    local rich = kit.box(RichText, 0, 0, 1, 0)
    rich:pushBackElement(RichElementText:create(1, WHITE, 255, ("W"):rep(65535), "Helvetica", 12))
    rich:pushBackElement(picture())
    rich:formatText()
    local shown = rich:getVirtualRenderer():getChildrenCount()
    expect.equal({shown, stage.logged("Rich text: too large to be shown in full")}, {math.floor(side / line), 1})
    expect.equal(rich:getContentSize().height, math.floor(side / line) * line)

    -- Each label keeps the font's name, which counts with it.
    local name = ("A"):rep(32000)
    local letter = CCLabelTTF:create("W", name, 1):getContentSize()
    rich = kit.box(RichText, 0, 0, 1, 0)
    rich:pushBackElement(RichElementText:create(1, WHITE, 255, ("W"):rep(65535), name, 1))
    rich:formatText()
    expect.equal(rich:getVirtualRenderer():getChildrenCount(),
        math.floor(32 * 2 ^ 20 / (letter.width * letter.height * 4 + 8192 + #name)))
end)
