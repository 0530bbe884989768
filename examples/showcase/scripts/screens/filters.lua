-- One picture through a number of filters. The hue keeps turning.

local showcase = require("showcase")

local COLUMNS = 5

local function filtered(...)
    local sprite = CCFilteredSpriteWithMulti:createWithSpriteFrameName("gem")
    local filters = CCArray:create()
    for _, filter in ipairs({...}) do filters:addObject(filter) end
    sprite:setFilters(filters)
    return sprite
end

local function build(root)
    CCSpriteFrameCache:sharedSpriteFrameCache():addSpriteFramesWithFile("sprites/treasure.plist")
    local hue, degrees = CCHueFilter:create(), 0
    local samples = {
        {"plain", filtered()},
        {"grey", filtered(CCGrayFilter:create())},
        {"hue", filtered(hue)},
        {"brightness", filtered(CCBrightnessFilter:create(0.3))},
        {"contrast", filtered(CCContrastFilter:create(2.5))},
        {"blur", filtered(CCGaussianHBlurFilter:create(5), CCGaussianVBlurFilter:create(5))},
        {"motion", filtered(CCMotionBlurFilter:create(5, 30))},
        {"zoom", filtered(CCZoomBlurFilter:create(8, 0.5, 0.5))},
        {"sharpen", filtered(CCSharpenFilter:create(1, 2))},
        {"mask", filtered(CCMaskFilter:create(CCString:create("labels/digits.png")))},
    }
    for i, sample in ipairs(samples) do
        local x, y = showcase.WIDTH * ((i - 1) % COLUMNS + 0.5) / COLUMNS, i <= COLUMNS and 225 or 100
        showcase.place(root, sample[2], x, y):setScale(1.5)
        showcase.label(root, sample[1], x, y - 52, 13)
    end
    showcase.everyFrame(root, function(dt)
        degrees = degrees + 90 * dt
        hue:setParameter(degrees)
    end)
end

return {title = "Filters", build = build}
