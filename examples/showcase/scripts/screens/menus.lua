-- One item of each kind. The toggle switches the others off and on.

local showcase = require("showcase")

local function gem(color)
    local sprite = CCSprite:createWithSpriteFrameName("gem")
    sprite:setColor(color)
    return sprite
end

local function fontItem(text)
    return CCMenuItemLabel:create(CCLabelTTF:create(text, showcase.FONT, 22))
end

local function build(root)
    CCSpriteFrameCache:sharedSpriteFrameCache():addSpriteFramesWithFile("sprites/treasure.plist")
    local status = showcase.label(root, "Tap an item, or slide from one to the next.", showcase.WIDTH / 2, 20)
    local menu = showcase.place(root, CCMenu:create(), showcase.WIDTH / 2, 162)

    local items = {
        {"system font", fontItem("Raise the curtain")},
        {"bitmap font", CCMenuItemLabel:create(CCLabelBMFont:create("ENCORE", "labels/capitals.fnt"))},
        {"character map", CCMenuItemAtlasFont:create("2468", "labels/digits.png", 24, 36, ("0"):byte())},
        {"sprite", CCMenuItemSprite:create(gem(ccc3(255, 255, 255)), gem(showcase.GOLD), gem(ccc3(70, 70, 70)))},
    }
    for _, entry in ipairs(items) do
        local kind, item = unpack(entry)
        item:addNodeEventListener(showcase.MENU_ITEM_CLICKED_EVENT, function()
            status:setString(("You tapped the %s item."):format(kind))
        end)
        menu:addChild(item)
    end

    local toggle = CCMenuItemToggle:create(fontItem("Items: on"))
    toggle:addSubItem(fontItem("Items: off"))
    toggle:addNodeEventListener(showcase.MENU_ITEM_CLICKED_EVENT, function()
        for _, entry in ipairs(items) do
            entry[2]:setEnabled(toggle:getSelectedIndex() == 0)
        end
    end)
    menu:addChild(toggle)
    menu:alignItemsVerticallyWithPadding(12)
end

return {title = "Menus", build = build}
