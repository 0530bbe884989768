-- The editor documents of the showcase: a gem, and the turning coin that it nests.
-- Run it with build/check/scripts_tests, after ./dev test scripts.

local writer = dofile(stage.source("tests/support/documents/writer.lua"))

local SHEET, PLATE = "sprites/treasure.plist", "controls/button.png"
local PERCENT, TOUCH_UP_INSIDE = 4, 32
local EASE_IN_OUT, BOUNCE_OUT, BACK_OUT = 4, 9, 12
local DROP, IDLE, CHEER = 1, 2, 3

local function save(name, document)
    local file = assert(io.open(stage.source("examples/showcase/documents/" .. name .. ".ccbi"), "wb"))
    file:write(writer.encode(document))
    file:close()
end

local turn = {"frame", "displayFrame"}
for frame = 0, 5 do
    table.insert(turn, {frame / 10, SHEET, "coin" .. frame + 1})
end
save("coin", {timelines = {{"turn", 0.6, chained = 1}}, autoPlay = 1,
    root = {"CCNode", children = {{"CCSprite", animations = {{turn}}}}}})

-- What moves is a holder, because a timeline stops all actions of its nodes, and so would stop the coin's own timeline.
local function coin(x)
    return {"CCNode", {"position", "position", x, 55, PERCENT},
        children = {{"CCBFile", {"file", "ccbFile", "documents/coin.ccb"}}},
        animations = {
            [DROP] = {{"position", "position", {0, 50, 55, easing = BACK_OUT}, {0.8, x, 55}}},
            [IDLE] = {},
            [CHEER] = {{"position", "position", {0, x, 55}, {0.2, x, 75, easing = BOUNCE_OUT}, {1, x, 55}}},
        }}
end

local function button(x, title, selector)
    return {"CCControlButton", {"position", "position", x, 17, PERCENT}, {"frame", "backgroundSpriteFrame|1", "", PLATE},
        {"size", "preferedSize", 100, 30}, {"scaledFloat", "titleTTFSize|1", 15}, {"string", "title|1", title},
        {"flag", "zoomOnTouchDown", true}, {"controlHandler", "ccControl", selector, writer.OWNER, TOUCH_UP_INSIDE}}
end

local sparks = {"CCParticleSystemQuad", {"position", "position", 50, 55, PERCENT},
    {"texture", "texture", "controls/thumb.png"},
    {"integer", "totalParticles", 40}, {"float", "emissionRate", 30}, {"float", "duration", -1}, {"range", "life", 1.2},
    {"range", "angle", 90, 180}, {"range", "speed", 55, 15}, {"range", "startSize", 8, 3}, {"range", "endSize", 2},
    {"colorRange", "startColor", 1, 0.8, 0.3, 1}, {"colorRange", "endColor", 1, 0.4, 0.2, 0}, {"blend", "blendFunc", 770, 1}}

local gem = {"CCSprite", {"frame", "displayFrame", SHEET, "gem"}, {"position", "position", 50, 55, PERCENT},
    {"scale", "scale", 1.2, 1.2}, {"degrees", "rotation", 0},
    animations = {
        [DROP] = {{"position", "position", {0, 50, 85, easing = BOUNCE_OUT}, {1, 50, 55}}},
        [IDLE] = {{"scale", "scale", {0, 1.2, 1.2, easing = EASE_IN_OUT, option = 2},
            {0.8, 1.5, 1.5, easing = EASE_IN_OUT, option = 2}, {1.6, 1.2, 1.2}}},
        [CHEER] = {{"degrees", "rotation", {0, 0, easing = BACK_OUT}, {1, 720}}},
    }}

save("gem", {
    scripted = true,
    timelines = {
        [DROP] = {"drop", 1, chained = IDLE, callbacks = {{0.36, "onLanded", writer.OWNER}}},
        [IDLE] = {"idle", 1.6, chained = IDLE},
        [CHEER] = {"cheer", 1, chained = IDLE,
            sounds = {{0, "sound/key1.wav"}, {0.15, "sound/key3.wav"}, {0.3, "sound/key5.wav"}}},
    },
    root = {"CCLayerGradient", {"size", "contentSize", 100, 100, 1}, {"color", "startColor", 36, 40, 84},
        {"color", "endColor", 16, 16, 36}, {"byte", "startOpacity", 255}, {"byte", "endOpacity", 255},
        children = {
            {"CCLabelTTF", {"position", "position", 50, 90, PERCENT}, {"scaledFloat", "fontSize", 16},
                {"text", "string", "All of this is read from a file"}, member = {writer.OWNER, "caption"}},
            sparks, coin(20), coin(80), gem, button(30, "Drop", "onDrop"), button(70, "Cheer", "onCheer"),
        }},
})
