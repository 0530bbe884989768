-- Effects, music and a voice message. Tap the chimes, drag the volumes, and hold the button to talk.

local showcase = require("showcase")

local audio = SimpleAudioEngine:sharedEngine()
local GOLD, RED, BLUE, TRACK = ccc4(232, 176, 64, 255), ccc4(214, 72, 88, 255), ccc4(64, 136, 184, 255), ccc4(0, 0, 0, 110)
local BAR_WIDTH, ROW_HEIGHT = 300, 32

local function addBox(parent, color, x, y, width, height)
    local box = CCLayerColor:create(color, width, height)
    box:setPosition(x, y)
    parent:addChild(box)
    return box
end

local function addCaption(box, text)
    local size = box:getContentSize()
    return showcase.label(box, text, size.width / 2, size.height / 2, 15)
end

-- A layer takes touches from the whole window, so a plain node of its size listens in its place.
local function onTouch(box, listener)
    local node = CCNode:create()
    node:setContentSize(box:getContentSize())
    box:addChild(node)
    node:addNodeEventListener(showcase.TOUCH_EVENT, function(touch)
        listener(touch)
        return true
    end)
    node:setTouchEnabled(true)
end

-- Answers the bar and the function that fills it to a share between 0 and 1.
local function addBar(root, y, text)
    local bar = addBox(root, TRACK, 168, y, BAR_WIDTH, ROW_HEIGHT)
    local filling = addBox(bar, BLUE, 0, 0, 0, ROW_HEIGHT)
    addCaption(bar, text)
    return bar, function(share) filling:changeWidth(BAR_WIDTH * share) end
end

local function addVolume(root, y, text, get, set)
    local bar, fill = addBar(root, y, text)
    fill(get(audio))
    onTouch(bar, function(touch)
        set(audio, bar:convertToNodeSpace(CCPoint(touch.x, touch.y)).x / BAR_WIDTH)
        fill(get(audio))
    end)
end

local function addButton(root, y, text, listener)
    local button = addBox(root, RED, 12, y, 144, ROW_HEIGHT)
    local caption = addCaption(button, text)
    onTouch(button, function(touch) listener(touch.name, caption) end)
    return caption
end

local function addChimes(root)
    for key = 1, 8 do
        local file, height = ("sound/key%d.wav"):format(key), 136 - 8 * key
        local chime = addBox(root, GOLD, 58 * key - 46, 214 - height / 2, 50, height)
        audio:preloadEffect(file)
        onTouch(chime, function(touch)
            if touch.name ~= "began" then return end
            audio:playEffect(file)
            chime:setOpacity(90)
            chime:runAction(CCFadeTo:create(0.4, 255))
        end)
    end
    addButton(root, 100, "Ring a chord", function(phase)
        if phase ~= "began" then return end
        for key = 1, 5, 2 do
            audio:playEffect(("sound/key%d.wav"):format(key))
        end
    end)
    addVolume(root, 100, "Effects volume", audio.getEffectsVolume, audio.setEffectsVolume)
end

local function addMusic(root)
    local caption = addButton(root, 56, "Play music", function(phase)
        if phase ~= "began" then return end
        if audio:isBackgroundMusicPlaying() then
            audio:stopBackgroundMusic()
        else
            audio:playBackgroundMusic("sound/tune.wav", true)
        end
    end)
    showcase.everyFrame(caption, function()
        caption:setString(audio:isBackgroundMusicPlaying() and "Stop music" or "Play music")
    end)
    addVolume(root, 56, "Music volume", audio.getBackgroundMusicVolume, audio.setBackgroundMusicVolume)
end

local function addVoice(root)
    local message = {path = CCFileUtils:sharedFileUtils():getWritablePath() .. "showcase.amr"}
    local _, fill = addBar(root, 12, "Microphone level")
    local caption = addButton(root, 12, "Hold to talk", function(phase, caption)
        if phase == "began" then
            caption:setString("Recording")
            CCLuaObjcBridge.callStaticMethod("DIZOrezev", "s_recordStart", message)
        elseif phase ~= "moved" then
            caption:setString("Playing it back")
            fill(0)
            CCLuaObjcBridge.callStaticMethod("DIZOrezev", "s_playStart", message)
        end
    end)

    local center = CCNotificationCenter:sharedNotificationCenter()
    center:registerScriptObserver(root, function(_, level) fill(level:getValue()) end, "DIZOrezev_RecordVolume")
    center:registerScriptObserver(root, function() caption:setString("Hold to talk") end, "DIZOrezev_PlayStop")
end

local function build(root)
    addChimes(root)
    addMusic(root)
    addVoice(root)
    root:addNodeEventListener(showcase.NODE_EVENT, function(event)
        if event.name ~= "exit" then return end
        audio:stopBackgroundMusic()
        CCLuaObjcBridge.callStaticMethod("DIZOrezev", "s_recordCancel", nil)
        CCNotificationCenter:sharedNotificationCenter():removeAllObservers(root)
    end)
end

return {title = "Sound", build = build}
