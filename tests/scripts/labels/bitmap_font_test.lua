-- Letters are quarters of the test picture: 8 x 8, with an advance of 10 and lines 20 apart.
local function letter(id, x, y, width, advance)
    return ("char id=%d x=%d y=%d width=%d height=8 xoffset=0 yoffset=2 xadvance=%d page=0\r\n"):format(id, x, y, width, advance)
end

local function writeFont(name, lines, picture)
    stage.write(name, 'info face="Test" padding=1,2,3,4 spacing=1,1\r\ncommon lineHeight=20 base=16\r\n'
        .. ('page id=0 file="%s"\r\nchars count=5\r\n'):format(picture or "images/quarters.png") .. lines)
    return name
end

local FONT = writeFont("test.fnt", letter(65, 0, 0, 8, 10) .. letter(66, 8, 0, 8, 10) .. letter(0x4E2D, 0, 8, 8, 10)
    .. letter(32, 0, 0, 0, 10) .. letter(87, 0, 0, 16, 12) .. letter(86, 0, 0, 8, 10)
    .. "char id=67 x=0 y=0 width=8\nchar id=68 x=nan y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9\n"
    .. "kernings count=2\nkerning first=65 second=66\nkerning first=65 second=86 amount=-3")

-- The visible letters as lines of text, read back from where their sprites are: a dot is an empty place.
local function picture(label)
    local names = {["0 0 8"] = "A", ["8 0 8"] = "B", ["0 8 8"] = "中"}
    local rows, height = {}, label:getContentSize().height
    for row = 1, height / 20 do rows[row] = {} end
    for i = 0, label:getChildrenCount() - 1 do
        local sprite = label:getChildren():objectAtIndex(i)
        local rect = sprite:getTextureRect()
        if sprite:isVisible() and rect.size.width > 0 then
            local row, column = rows[(height - 6 - sprite:getPositionY()) / 20 + 1], (sprite:getPositionX() - 4) / 10 + 1
            for gap = #row + 1, column - 1 do row[gap] = "." end
            row[column] = names[("%d %d %d"):format(rect.origin.x, rect.origin.y, rect.size.width)]
        end
    end
    for i, row in ipairs(rows) do rows[i] = table.concat(row) end
    return table.concat(rows, "|")
end

test("letters draw in one call, in the label's colour", function()
    local label = CCLabelBMFont:create("AB\n中\n", FONT)
    expect.equal(label:getContentSize(), {width = 20, height = 40})
    label:setPosition(110, 120)
    stage.scene():addChild(label)
    label:setOpacity(128)
    label:setCString("AB\n中A")
    stage.step()
    expect.equal(stage.drawCalls(), 1)
    expect.pixel(104, 134, {128, 0, 0})
    expect.pixel(114, 134, {0, 128, 0})
    expect.pixel(104, 114, {0, 0, 128})
    expect.pixel(114, 114, {128, 0, 0})
end)

test("kerning passes over missing letters and line breaks, and a wide last letter widens the label", function()
    local cases = {{"AV", 1, 11, 17}, {"ACDV", 3, 11, 17}, {"A\nV", 2, 1, 10}, {"AB", 1, 14, 20}, {"AW", 1, 18, 26}}
    for _, case in ipairs(cases) do
        local label = CCLabelBMFont:create(case[1], FONT)
        expect.equal({label:getChildrenCount(), label:getChildByTag(case[2]):getPositionX(), label:getContentSize().width},
            {2, case[3], case[4]}, case[1])
    end
end)

test("wrapping", function()
    local cases = {
        {"AB AB BB", 50, false, "AB.AB|BB"},
        {"A BBBBBBB A", 30, false, "A|BBBBBBB|A"},
        {"AAAA\nBB BB", 50, false, "AAAA|BB.BB"},
        {"A\n\n\nBBBBB A", 30, false, "A|||BBBBB|A"},
        {"A??B ?AB? B", 40, false, "AB|AB.B"},
        {"中中中中中中中", 30, true, "中中中|中中中|中"},
        {"AB\nA", 1, true, "A|B|A"},
    }
    -- One label for all, so that letters of earlier texts lie about.
    local label = CCLabelBMFont:create("", FONT)
    for _, case in ipairs(cases) do
        label:setWidth(case[2])
        label:setLineBreakWithoutSpace(case[3])
        label:setString(case[1])
        expect.equal({picture(label), label:getString()}, {case[4], case[1]})
    end
end)

test("the width is measured after scaling, and a text shown without an update is not wrapped", function()
    local label = CCLabelBMFont:create("AB AB", FONT, 50)
    label:setScale(2)
    expect.equal(picture(label), "AB|AB")
    label:setString("BB BB", false)
    expect.equal({picture(label), label:getString()}, {"BB.BB", "AB AB"})
    label:updateLabel()
    expect.equal(picture(label), "AB|AB")
end)

test("lines align by the right edge of their last letter", function()
    local label = CCLabelBMFont:create("AAAA\n\n?B?\n中中", FONT, kCCLabelAutomaticWidth, kCCTextAlignmentRight)
    local function lefts()
        return {label:getChildByTag(0):getPositionX() - 4, label:getChildByTag(7):getPositionX() - 4,
            label:getChildByTag(10):getPositionX() - 4}
    end
    expect.equal(lefts(), {2, 32, 22})
    label:setAlignment(kCCTextAlignmentCenter)
    expect.equal(lefts(), {1, 16, 11})
end)

test("another font keeps the line breaks, and a bad one changes nothing", function()
    local label = CCLabelBMFont:create("AB AB", FONT, 30)
    for _, bad in ipairs({"missing.fnt", writeFont("blind.fnt", "", "missing.png")}) do
        expect.equal({CCLabelBMFont:create("A", bad)}, {})
        label:setFntFile(bad)
        expect.equal({label:getFntFile(), picture(label)}, {FONT, "AB|AB"})
    end
    label:setFntFile(writeFont("other.fnt", letter(65, 0, 8, 8, 10)))
    expect.equal(picture(label), "中|中")
    label:setString("A\255")
    expect.equal(picture(label), "")
end)

test("a font is read once until it is purged, and may lie anywhere in its picture", function()
    local font = writeFont("changing.fnt", letter(65, 0, 0, 8, 10))
    expect.equal(picture(CCLabelBMFont:create("A", font, -1, kCCTextAlignmentLeft, CCPoint(0, 8))), "中")
    writeFont(font, letter(65, 8, 0, 8, 10))
    expect.equal(picture(CCLabelBMFont:create("A", font)), "A")
    CCDirector:sharedDirector():purgeCachedData()
    expect.equal(picture(CCLabelBMFont:create("A", font)), "B")
end)

test("a label takes no text before it has a font, and can be initialised twice", function()
    local label = CCLabelBMFont:new()
    stage.scene():addChild(label)
    label:setFntFile(FONT)
    label:setString("A")
    assert(label:init())
    label:setString("A")
    stage.step()
    expect.equal({label:getString(), label:getChildrenCount()}, {"", 0})

    label:setFntFile(FONT)
    label:setString("AAA")
    assert(label:initWithString("B", FONT))
    label:delete()
    stage.step()
    expect.equal(picture(label), "B")
end)
