local PICTURE = "images/quarters.png"
local NEAREST, REPEAT = 0x2600, 0x2901

local function freshCache()
    CCTextureCache:purgeSharedTextureCache()
    return CCTextureCache:sharedTextureCache()
end

test("a texture is cached under its full path and describes itself", function()
    local cache = freshCache()
    expect.equal(cache:textureForKey(PICTURE), nil)
    local texture = cache:addImage(PICTURE)
    expect.equal(cache:addImage(stage.source("tests/support/data/" .. PICTURE)), texture)
    expect.equal(cache:textureForKey(PICTURE), texture)

    expect.equal(texture:getContentSize(), {width = 16, height = 16})
    expect.equal(texture:stringForFormat(), "RGBA8888")
    expect.equal(tolua.type(texture:getShaderProgram()), "CCGLProgram")
    expect.equal({texture:bitsPerPixelForFormat(), texture:bitsPerPixelForFormat(1), texture:bitsPerPixelForFormat(9),
                  texture:bitsPerPixelForFormat(12)}, {32, 32, 2, 4294967295})
    expect.error("error in function 'bitsPerPixelForFormat'", texture.bitsPerPixelForFormat, texture, {})

    expect.equal({cache:addImage("missing.png"), cache:addPVRImage(PICTURE), cache:addETCImage(PICTURE)}, {})
    expect.error("error in function 'addImage'", cache.addImage, cache, nil)
end)

test("texture parameters are unsigned and start at zero", function()
    local parameters = ccTexParams()
    parameters.wrapS, parameters.wrapT = -1, 4.9
    expect.equal(parameters, {minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 4})

    local texture = freshCache():addImage(PICTURE)
    parameters.minFilter, parameters.magFilter, parameters.wrapS, parameters.wrapT = NEAREST, NEAREST, REPEAT, REPEAT
    texture:setTexParameters(parameters)
    expect.error("error in function 'setTexParameters'", texture.setTexParameters, texture, nil)
end)

test("texture parameters that are left at zero keep their settings", function()
    local texture, parameters = freshCache():addImage(PICTURE), ccTexParams()
    parameters.wrapS = REPEAT
    texture:setTexParameters(parameters)
    local strip = CCSprite:createWithTexture(texture, CCRect(0, 0, 32, 16))
    strip:setAnchorPoint(0, 0)
    stage.scene():addChild(strip)
    stage.step()
    assert(stage.pixel(4, 12) ~= stage.pixel(12, 12))
    expect.pixel(20, 12, {stage.pixel(4, 12)})
end)

test("each removal drops only the cache's reference", function()
    local cache = freshCache()
    local removals = {
        function(texture) cache:removeTexture(texture) end,
        function() cache:removeTextureForKey(PICTURE) end,
        function() cache:removeAllTextures() end,
    }
    for _, remove in ipairs(removals) do
        local texture = cache:addImage(PICTURE)
        texture:retain()
        cache:removeUnusedTextures()
        cache:removeTexture(nil)
        cache:removeTextureForKey(nil)
        expect.equal(cache:textureForKey(PICTURE), texture)

        remove(texture)
        expect.equal(cache:textureForKey(PICTURE), nil)
        expect.equal(texture:getPixelsWide(), 16)
        texture:release()
        expect.equal(tolua.isnull(texture), true)
    end
end)

test("a background load calls its handler once, and then lets go of it", function()
    local cache = freshCache()
    local calls, handlers = {}, setmetatable({}, {__mode = "k"})
    local function load(path)
        local function handler(event, texture) calls[#calls + 1] = {event, texture} end
        handlers[handler] = true
        cache:addImageAsync(path, handler)
    end

    load("missing.png")
    load(PICTURE)
    expect.equal(#calls, 0)
    stage.waitUntil(function() return #calls > 0 end)
    load(PICTURE)
    local call = {"addImageAsync", cache:textureForKey(PICTURE)}
    expect.equal(calls, {call, call})
    expect.equal(tolua.type(calls[1][2]), "CCTexture2D")

    collectgarbage()
    expect.equal(next(handlers), nil)
    expect.error("error in function 'addImageAsync'", cache.addImageAsync, cache, PICTURE, "handler")
end)

test("a texture of an image is the script's own unless it has a key", function()
    local cache = freshCache()
    local image = CCImage()
    image:initWithImageFile(PICTURE)
    local cached, own = cache:addUIImage(image, "key"), cache:addUIImage(image, nil)
    stage.step()
    expect.equal(cache:textureForKey("key"), cached)
    expect.equal(own:getPixelsHigh(), 16)
    own:release()
    expect.equal(tolua.isnull(own), true)
    expect.equal(cache:addUIImage(nil, "other"), nil)
end)
