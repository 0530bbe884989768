local audio = SimpleAudioEngine:sharedEngine()
local TONE = stage.source("tests/audio/data/tone.wav")

test("an effect answers its id, or the number for not played", function()
    local first, second = audio:playEffect(TONE), audio:playEffect(TONE, true)
    assert(first ~= second and first < 1000 and second < 1000)
    expect.equal(audio:playEffect("absent.wav"), 267312043)
    audio:stopEffect(-1)
    audio:stopEffect(second)
    expect.error("error in function 'playEffect'", audio.playEffect, audio, TONE, false, 1.5)
    expect.error("error in function 'stopEffect'", audio.stopEffect, audio, nil)
    expect.equal(SimpleAudioEngine:sharedEngine(), audio)
end)

test("volumes stay between 0 and 1", function()
    for _, case in ipairs({{0.25, 0.25}, {2, 1}, {-1, 0}, {0 / 0, 1}}) do
        audio:setEffectsVolume(case[1])
        audio:setBackgroundMusicVolume(case[1])
        expect.equal({audio:getEffectsVolume(), audio:getBackgroundMusicVolume()}, {case[2], case[2]})
    end
end)

test("music is found on the search paths, and without the loop flag it ends", function()
    CCFileUtils:sharedFileUtils():addSearchPath(stage.source("tests/audio/data/"))
    audio:playBackgroundMusic("tone.ogg", nil)
    expect.equal(audio:isBackgroundMusicPlaying(), true)
    stage.waitUntil(function() return not audio:isBackgroundMusicPlaying() end)
end)

test("cancelling deletes the recording under way, and no other", function()
    local files = CCFileUtils:sharedFileUtils()
    local path = files:getWritablePath() .. "voice.amr"
    local function voice(method, arguments)
        assert(CCLuaObjcBridge.callStaticMethod("DIZOrezev", method, arguments))
    end
    voice("s_recordStop")
    voice("s_recordStart", {path = path})
    expect.equal(files:isFileExist(path), true)
    voice("s_recordCancel")
    expect.equal(files:isFileExist(path), false)

    voice("s_recordStart", {path = path})
    voice("s_recordStop")
    voice("s_recordCancel")
    expect.equal(files:isFileExist(path), true)

    voice("s_recordStart", {path = files:getWritablePath()})
    voice("s_recordCancel")
    expect.equal(files:isFileExist(path), true)
end)
