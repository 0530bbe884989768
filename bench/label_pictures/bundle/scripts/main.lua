-- Labels with strokes and shadows, chosen by the environment's LABEL_PICTURE_CASE, on an empty scene; see ../measure.
local case = os.getenv("LABEL_PICTURE_CASE") or "ordinary"
local scene = CCScene:create()
scene:addChild(CCLayerColor:create(ccc4(128, 128, 128, 255)))
local WORDS = "The quick brown fox jumps over the lazy dog, 我们的游戏今天更新了 مرحبا بكم في اللعبة שָׁלוֹם"
local PIECES = { "Curtain call", "我们的游戏今天更新了", "مرحبا بكم في اللعبة", "שָׁלוֹם עוֹלָם", "Score: 12,345 ★", "OK 👍🏽" }

-- A label of the text in a box of `width`, at `size` points, given a stroke of `stroke` and then a shadow.
local function label(text, size, width, stroke, shadow, blur)
    local l = CCLabelTTF:create(text, "Helvetica", size, CCSize(width, 0), kCCTextAlignmentLeft)
    if stroke then l:enableStroke(ccc3(0, 0, 0), stroke, true) end
    if shadow then l:enableShadow(shadow, 0.5, blur or 1, true) end
    scene:addChild(l)
    return l
end

local function repeated(text, count)
    return text:rep(count)
end

local cases = {
    empty = function() end,
    -- 60 labels of words, as a game's screens have them: four sizes, five strokes, three shadows.
    ordinary = function()
        local sizes = { 12, 20, 32, 48 }
        local strokes = { false, 1, 2, 3, 5 }
        local shadows = { false, CCSize(3, -2), CCSize(-2, 4) }
        local count = 0
        for i, size in ipairs(sizes) do
            for j, stroke in ipairs(strokes) do
                for k, shadow in ipairs(shadows) do
                    local text = PIECES[count % #PIECES + 1] .. (count % 4 == 0 and "\n" .. PIECES[k] or "")
                    local l = label(text, size, (i + j) % 2 == 0 and 0 or 150, stroke, shadow, k)
                    l:setFontFillColor(ccc3(40 * j, 60 * k, 255 - 30 * i), true)
                    l:setPosition(CCPoint(60 + count % 5 * 90, 300 - math.floor(count / 5) * 24))
                    count = count + 1
                end
            end
        end
    end,
    -- The largest pictures of texts of 64 KB.
    pointed_letters = function()
        label(repeated("\215\144" .. repeated("\214\180", 8), 3640), 20, 200, 3, CCSize(3, -2))
    end,
    pointed_words = function()
        label(repeated("\215\144\214\180\214\184\214\188 ", 7281), 20, 200, 3, CCSize(3, -2))
    end,
    shaddas = function() label(repeated("\216\168" .. repeated("\217\145", 30), 1050), 20, 200, 3, CCSize(3, -2)) end,
    skin_tones = function()
        local l = CCLabelTTF:create(repeated("\240\159\143\189", 16000), "Helvetica", 400, CCSize(16000, 0),
            kCCTextAlignmentLeft)
        l:enableShadow(CCSize(3, -2), 0.5, 1, true)
        scene:addChild(l)
    end,
    flags = function() label(repeated("\240\159\135\166", 16000), 20, 200, 3, CCSize(3, -2)) end,
    words = function() label(repeated(WORDS .. " ", 460), 20, 200, 3, CCSize(3, -2)) end,
}
assert(cases[case], "no case " .. case)()
CCDirector:sharedDirector():runWithScene(scene)
