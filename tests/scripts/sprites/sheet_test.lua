local PICTURE = "images/quarters.png"
local RED, GREEN = {255, 0, 0}, {0, 255, 0}

local function copyPicture(name)
    local file = assert(io.open(stage.source("tests/support/data/" .. PICTURE), "rb"))
    stage.write(name, file:read("*a"))
    file:close()
end

-- A sheet of one frame, "tile", the 8 x 8 square at (x, 0) of its picture.
local function writeSheet(name, x, picture)
    local metadata = picture and ("<key>textureFileName</key><string>%s</string>"):format(picture) or ""
    return stage.write(name, ([[<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
        <key>tile</key><dict><key>frame</key><string>{{%d,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
        <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict></dict>
        <key>metadata</key><dict><key>format</key><integer>2</integer>%s</dict></dict></plist>]]):format(x, metadata))
end

local function shows(color)
    local sprite = CCSprite:createWithSpriteFrameName("tile")
    sprite:setPosition(100, 100)
    stage.scene():addChild(sprite)
    stage.step()
    sprite:removeSelf()
    expect.pixel(100, 100, color)
end

test("a sheet takes its texture from its list, beside it, or as given, and is read once until its frames go", function()
    local frames, textures = CCSpriteFrameCache:sharedSpriteFrameCache(), CCTextureCache:sharedTextureCache()
    copyPicture("sheets/named.png")
    copyPicture("sheets/beside.png")
    local beside = writeSheet("sheets/beside.plist", 8)
    local texture = function() return frames:spriteFrameByName("tile"):getTexture() end

    local named = writeSheet("sheets/named.plist", 0, "named.png")
    frames:addSpriteFramesWithFile(named)
    expect.equal(texture(), textures:textureForKey("sheets/named.png"))
    shows(RED)

    frames:removeSpriteFramesFromFile(named)
    frames:addSpriteFramesWithFile(beside)
    expect.equal(texture(), textures:textureForKey("sheets/beside.png"))
    shows(GREEN)
    frames:addSpriteFramesWithFile(beside, textures:addImage(PICTURE))
    expect.equal(texture(), textures:textureForKey("sheets/beside.png"))

    -- A missing texture loads nothing, and leaves the list to be read again.
    local forms = {{nil}, {"sheets/named.png", "sheets/named.png"}, {textures:addImage(PICTURE), PICTURE}}
    frames:removeSpriteFramesFromFile(beside)
    for _, form in ipairs(forms) do
        frames:addSpriteFramesWithFile(beside, form[1])
        local frame = frames:spriteFrameByName("tile")
        expect.equal(frame and frame:getTexture(), form[2] and textures:textureForKey(form[2]))
        if frame then frames:removeSpriteFramesFromFile(beside) end
    end
    expect.error("error in function 'addSpriteFramesWithFile'.", frames.addSpriteFramesWithFile, frames, beside, true)
end)

test("animations of a file bring their sheets, which a dictionary names from the bundle's root", function()
    copyPicture("art/walk.png")
    writeSheet("art/walk.plist", 8, "walk.png")
    local text = [[<?xml version="1.0"?><plist version="1.0"><dict><key>animations</key><dict><key>walk</key><dict>
        <key>delayPerUnit</key><real>0.25</real><key>loops</key><integer>3</integer><key>frames</key><array>
        <dict><key>spriteframe</key><string>tile</string><key>delayUnits</key><integer>2</integer></dict></array></dict>
        </dict><key>properties</key><dict><key>format</key><integer>2</integer>
        <key>spritesheets</key><array><string>%s</string></array></dict></dict></plist>]]
    local animations, frames = CCAnimationCache:sharedAnimationCache(), CCSpriteFrameCache:sharedSpriteFrameCache()
    local cases = {
        function() animations:addAnimationsWithFile(stage.write("art/walk_animations.plist", text:format("walk.plist"))) end,
        function()
            local path = stage.write("elsewhere/walk_animations.plist", text:format("art/walk.plist"))
            animations:addAnimationsWithDictionary(CCDictionary:createWithContentsOfFile(path))
        end,
    }
    for _, add in ipairs(cases) do
        frames:removeSpriteFrames()
        animations:removeAnimationByName("walk")
        add()
        local walk = animations:animationByName("walk")
        expect.equal({walk:getLoops(), walk:getDuration(), walk:getFrames():count()}, {3, 0.5, 1})
        shows(GREEN)
    end
end)
