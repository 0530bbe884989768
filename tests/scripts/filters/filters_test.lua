-- A picture of 40 x 40, painted with rectangles: {color, x, y, width, height}.
local function paint(...)
    local canvas = CCRenderTexture:create(40, 40)
    local replace = ccBlendFunc()
    replace.src = GL_ONE
    canvas:beginWithClear(0, 0, 0, 0)
    for _, box in ipairs({...}) do
        local layer = CCLayerColor:create(box[1], box[4] or 40, box[5] or 40)
        layer:setBlendFunc(replace)
        layer:setPosition(box[2] or 0, box[3] or 0)
        layer:visit()
    end
    canvas:endToLua()
    return canvas:getSprite():getTexture()
end

-- Shows the picture, the right way up, in the bottom left corner.
local function show(class, texture, filters)
    stage.scene():removeAllChildren()
    local sprite = class:createWithTexture(texture)
    sprite:setAnchorPoint(0, 0)
    sprite:setFlipY(true)
    stage.scene():addChild(sprite)
    if type(filters) == "table" then
        local array = CCArray:create()
        for _, filter in ipairs(filters) do array:addObject(filter) end
        sprite:setFilters(array)
    else
        sprite:setFilter(filters)
    end
    stage.step()
    return sprite
end

local function brown() return paint({ccc4(160, 80, 40, 255)}) end

-- Grey, and brighter in the top right quarter.
local function corner() return paint({ccc4(100, 100, 100, 255)}, {ccc4(200, 200, 200, 255), 20, 20}) end

test("each colour filter follows its formula, and all but grey are neutral by default", function()
    local cases = {
        {CCBrightnessFilter, {0.2}, {211, 131, 91}},
        {CCContrastFilter, {2}, {192, 32, 0}},
        {CCExposureFilter, {-1}, {80, 40, 20}},
        {CCGammaFilter, {2}, {100, 25, 6}},
        {CCHueFilter, {120}, {40, 160, 80}},
        {CCSaturationFilter, {0.5}, {130, 90, 70}},
        {CCRGBFilter, {0.5, 1, 2}, {80, 80, 80}},
        {CCHazeFilter, {0.1, 0.2}, {136, 36, 0}},
        {CCGrayFilter, {0.5, 0, 1}, {120, 120, 120}, {99, 99, 99}},
    }
    for _, case in ipairs(cases) do
        local filter = case[1]:create()
        show(CCFilteredSpriteWithOne, brown(), filter)
        expect.near({stage.pixel(20, 20)}, case[4] or {160, 80, 40}, 2, filter.shaderName)
        filter:setParameter(unpack(case[2]))
        stage.step()
        expect.near({stage.pixel(20, 20)}, case[3], 2, filter.shaderName)
    end
end)

test("blurs and sharpening reach along their own direction", function()
    -- The filter's arguments, then the grey 4.5 pixels left of the bright quarter, and as far below it.
    local cases = {
        {CCHBlurFilter, {8}, 124, 100},
        {CCVBlurFilter, {8}, 100, 124},
        {CCGaussianHBlurFilter, {8}, 112, 100},
        {CCGaussianVBlurFilter, {8}, 100, 112},
        {CCMotionBlurFilter, {8, 90}, 100, 124},
        {CCSharpenFilter, {0.5, 6}, 50, 50},
        {CCSharpenFilter, {0.5, 6, 0}, 50, 100},
    }
    for _, case in ipairs(cases) do
        local filter = case[1]:create(unpack(case[2]))
        show(CCFilteredSpriteWithOne, corner(), filter)
        expect.near({stage.pixel(15, 30), (stage.pixel(30, 15))}, {case[3], case[4]}, 2, filter.shaderName)
    end

    -- This reaches 8 pixels toward its centre, and away from it.
    show(CCFilteredSpriteWithOne, corner(), CCZoomBlurFilter:create(25, 23.5 / 40, 30.5 / 40))
    expect.near({stage.pixel(15, 30), (stage.pixel(23, 30))}, {112, 200}, 2)
end)

test("alpha is kept, and a shadow falls where the picture is clear", function()
    local function overWhite(filter)
        local sprite = show(CCFilteredSpriteWithOne, paint({ccc4(255, 0, 0, 255), 10, 10, 20, 20}, {ccc4(0, 0, 255, 128), 0, 34, 6, 6}), filter)
        stage.scene():addChild(CCLayerColor:create(ccc4(255, 255, 255, 255)), -1)
        stage.step()
        return sprite
    end
    overWhite(CCBrightnessFilter:create(-7))
    expect.pixel(2, 37, {127, 127, 127})
    expect.pixel(35, 5, {255, 255, 255})
    overWhite(CCDropShadowFilter:create(1))
    expect.pixel(32, 8, {127, 127, 127})
    expect.pixel(8, 20, {255, 255, 255})
    expect.pixel(20, 20, {255, 0, 0})
end)

test("a mask is stretched over the picture, and its name need not be kept", function()
    local frame = CCSpriteFrame:createWithTexture(paint({ccc4(255, 255, 255, 255), 0, 0, 10, 40}), CCRect(0, 0, 20, 20))
    CCSpriteFrameCache:sharedSpriteFrameCache():addSpriteFrame(frame, "left half")
    local mask = CCMaskFilter:createWithSpriteFrameName(CCString:create("left half"))
    mask:retain()
    stage.step()
    show(CCFilteredSpriteWithOne, brown(), mask)
    expect.pixel(15, 20, {160, 80, 40})
    expect.pixel(25, 20, {0, 0, 0})
    expect.equal(mask.shaderName, nil)
end)

test("several filters apply in their order, the right way up, until they are cleared", function()
    local brighter, darker = CCBrightnessFilter:create(0.2), CCExposureFilter:create(-1)
    local sprite = show(CCFilteredSpriteWithMulti, corner(), {brighter, CCNode:create(), darker, CCRGBFilter:create(1, 0, 1)})
    expect.pixel(30, 30, {125, 0, 125})
    expect.pixel(30, 10, {75, 0, 75})
    sprite:setFilter(darker)
    expect.equal({sprite:getFilter(), sprite:getFilter(2), sprite:getFilter(5)}, {brighter, darker})

    sprite:clearFilter()
    stage.step()
    expect.pixel(30, 30, {200, 200, 200})
    assert(tolua.isnull(brighter))
end)
