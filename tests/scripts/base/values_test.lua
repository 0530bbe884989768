test("fields convert by their width, and a record field is a view that refuses nil", function()
    local color, font, rect = ccColor3B(), ccFontDefinition(), CCRect(0, 0, 10, 10)
    color.r, color.g = 300, 256.9
    font.m_fontSize, font.m_alignment, font.m_fontName = -2.7, -1, nil
    expect.equal({color.r, color.g, font.m_fontSize, font.m_alignment, font.m_fontName}, {44, 0, -2, 4294967295, ""})
    rect.origin.x = 5
    expect.equal(rect:getMinX(), 5)
    expect.error("invalid type in variable assignment.\n     value is 'nil'; 'value' expected.", function()
        rect.origin = nil
    end)
end)

test("a font definition starts centred at the top, in white, without shadow or stroke", function()
    local font = ccFontDefinition()
    expect.equal({font.m_alignment, font.m_vertAlignment, font.m_fontFillColor, font.m_dimensions, font.m_fontName},
        {kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop, {r = 255, g = 255, b = 255}, {width = 0, height = 0}, ""})
end)

test("records are made from their forms, in the order they are tried", function()
    expect.equal({CCPoint(CCSize(3, 4)), CCPoint(), CCPoint("1", "2")}, {{x = 3, y = 4}, {x = 0, y = 0}, {x = 1, y = 2}})
    expect.equal({CCSize(ccp(1, 2)), CCRect(CCRect(1, 2, 3, 4)).size}, {{width = 1, height = 2}, {width = 3, height = 4}})
    expect.equal({CCPointFromString("1,2"), CCRectFromString("{{1,2},{3,4}}").size}, {{x = 0, y = 0}, {width = 3, height = 4}})
    expect.equal(ccc4BFromccc4F(ccc4f(1, 0.5, 0, 2)), {r = 255, g = 127, b = 0, a = 254})
    expect.error("error in function 'new'", CCPoint, 1)
end)

test("point methods and rectangle tests keep their edges", function()
    expect.equal({CCPoint(0, 0):normalize(), CCPoint(3, 4):getLength()}, {{x = 1, y = 0}, 5})
    expect.near(CCPoint(0, 1):getAngle(), math.pi / 2)
    expect.equal(CCPoint(2, 3):getAngle(CCPoint(2, 3)), 0)
    local rect = CCRect(0, 0, 10, 10)
    expect.equal({rect:containsPoint(ccp(10, 10)), rect:intersectsRect(CCRect(10, 0, 5, 5))}, {true, true})
end)
