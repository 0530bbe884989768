-- One rich text, chosen by the environment's RICH_TEXT_CASE, on an empty scene; see ../measure.
local case = os.getenv("RICH_TEXT_CASE") or "empty"
local WHITE = ccc3(255, 255, 255)
local WORDS = "The quick brown fox jumps over the lazy dog, and 我们的游戏今天更新了 مرحبا بكم في اللعبة "
local scene = CCScene:create()
local THREE_SCRIPTS = "lorem ipsum dolor sit amet, \217\133\216\177\216\173\216\168\216\167 \228\189\160\229\165\189 "
-- "x" and a letter of another script or an emoji by turns.
local SIX_SCRIPTS = "x\216\168x\224\184\129x\224\164\149x\240\159\152\128x\215\144x\228\184\173"

local function widget(width, height)
    local rich = RichText:create()
    if width then
        rich:ignoreContentAdaptWithSize(false)
        rich:setSize(CCSize(width, height))
    end
    scene:addChild(rich)
    return rich
end

-- A text of one element in the rich text.
local function element(rich, text, fontSize, family)
    rich:pushBackElement(RichElementText:create(1, WHITE, 255, text, family or "Helvetica", fontSize))
end

local function node(markup, fontSize, width)
    scene:addChild(KVRichText:createWithStringAndMaxWitdh(markup, fontSize, "Helvetica", WHITE, width))
end

-- 200 runs of words over 20 fonts, whose names are 10 KB long or short.
local function fontName(i, long)
    local letter = string.char(65 + i % 20)
    return long and letter:rep(10240) or "Font" .. letter
end

local function busyLetters()
    local pieces = {"a", "\215\144", "\216\168", "\224\184\129", "\224\164\133", "\228\184\173", "\208\150",
        "\225\131\144", "\240\159\152\128", "(", "]", "7", "\217\161", " ", "\204\129", "\226\128\143"}
    local seed, parts = 7, {}
    for i = 1, 24000 do
        seed = seed * 16807 % 2147483647
        parts[i] = pieces[seed % #pieces + 1]
    end
    return table.concat(parts)
end

-- So many lines of so many pairs of "x" and a Hebrew letter.
local function busyLines(lines, pairs)
    return (("x\215\144"):rep(pairs) .. "\n"):rep(lines)
end

local function label(text, fontSize, width)
    scene:addChild(CCLabelTTF:create(text, "Helvetica", fontSize, CCSize(width, 0), kCCTextAlignmentLeft))
end

local cases = {
    empty = function() end,
    letter_a_line_widget = function()
        element(widget(1, 0), ("W"):rep(65535), 12)
    end,
    letter_a_line_node = function() node(("W"):rep(65535), 12, 1) end,
    letter_a_line_1pt_widget = function()
        element(widget(1, 0), ("W"):rep(65535), 1)
    end,
    letter_a_line_1pt_node = function() node(("W"):rep(65535), 1, 1) end,
    long_name_letter_a_line_widget = function()
        element(widget(1, 0), ("W"):rep(32000), 1, ("A"):rep(32000))
    end,
    long_name_letter_a_line_node = function()
        node("<a family=" .. ("A"):rep(32000) .. " size=1>" .. ("W"):rep(32000) .. "</a>", 12, 1)
    end,
    label_a_letter_node = function() node(("<a >W</a>"):rep(7281), 12, 16000) end,
    long_font_names_widget = function()
        local rich = widget(200, 30)
        for i = 1, 200 do rich:pushBackElement(RichElementText:create(i, WHITE, 255, WORDS, fontName(i, true), 12)) end
    end,
    short_font_names_widget = function()
        local rich = widget(200, 30)
        for i = 1, 200 do rich:pushBackElement(RichElementText:create(i, WHITE, 255, WORDS, fontName(i, false), 12)) end
    end,
    long_font_names_node = function()
        local parts = {}
        for i = 1, 200 do parts[i] = "<f family=" .. fontName(i, true) .. ">" .. WORDS .. "</f>" end
        node(table.concat(parts), 12, 200)
    end,
    words_widget = function()
        local rich = widget(200, 30)
        for i = 1, 200 do
            rich:pushBackElement(RichElementText:create(i, WHITE, 255, WORDS, i % 2 == 0 and "Helvetica" or "Courier", 12))
        end
    end,
    words_node = function() node(WORDS:rep(100), 12, 200) end,
    long_words_widget = function()
        element(widget(200, 30), WORDS:rep(400), 10)
    end,
    unboxed_widget = function()
        element(widget(), ("x\215\144"):rep(21000), 10)
    end,
    -- SIX_SCRIPTS, and "x" with one of its letters at random; "x" and a Hebrew letter.
    scripts_and_emoji_widget = function()
        element(widget(16000, 0), SIX_SCRIPTS:rep(2400), 1)
    end,
    scripts_and_emoji_random_node = function()
        local others = { "\216\168", "\224\184\129", "\224\164\149", "\240\159\152\128", "\215\144", "\228\184\173" }
        math.randomseed(30)
        local parts = {}
        for i = 1, 13000 do parts[i] = (math.random(2) == 1 and "x" or "y") .. others[math.random(#others)] end
        node(table.concat(parts), 1, 4000)
    end,
    hebrew_random_widget = function()
        math.randomseed(30)
        local parts = {}
        for i = 1, 21000 do parts[i] = "x\215" .. string.char(0x90 + math.random(0, 26)) end
        element(widget(16000, 0), table.concat(parts), 1)
    end,
    -- Words of three scripts, and man-ZWJ-woman pairs, at one point in lines of thousands of them.
    three_scripts_widget = function()
        element(widget(16000, 0), THREE_SCRIPTS:rep(1300), 1)
    end,
    three_scripts_node = function()
        node(THREE_SCRIPTS:rep(1300), 1, 16000)
    end,
    scripts_and_emoji_narrower_widget = function()
        element(widget(4000, 0), SIX_SCRIPTS:rep(2400), 1)
    end,
    scripts_and_emoji_narrower_node = function()
        node(SIX_SCRIPTS:rep(2400), 1, 4000)
    end,
    joined_pairs_node = function() node(("\240\159\145\168\226\128\141\240\159\145\169"):rep(5400), 1, 4000) end,
    -- Letters of a dozen scripts, emoji, digits, brackets, marks and a mark of direction at random, 200 wide at one
    -- point: some 60 lines of 400 characters, each changing script at almost every character.
    busy_letters_widget = function() element(widget(200, 0), busyLetters(), 1) end,
    busy_letters_node = function() node(busyLetters(), 1, 200) end,
    -- Markup of font sizes shown as it stands, between "x" and a Hebrew letter, 4,000 wide at one point: some 7 lines
    -- of 9,000 bytes, each a thousand runs of either direction.
    -- Lines of 4,000 runs of either direction at 2 points, each a little wider than the room of 4,000, in both rich
    -- texts and a label; and twice as many of half the length, past the runs that a rich text holds.
    busy_lines_node = function() node(busyLines(8, 2000), 2, 4000) end,
    busy_lines_widget = function() element(widget(4000, 0), busyLines(8, 2000), 2) end,
    busy_lines_label = function() label(busyLines(8, 2000), 2, 4000) end,
    many_busy_lines_node = function() node(busyLines(16, 1000), 2, 4000) end,
    many_busy_lines_widget = function() element(widget(4000, 0), busyLines(16, 1000), 2) end,
    many_busy_lines_label = function() label(busyLines(16, 1000), 2, 4000) end,
    tags_widget = function()
        local parts = {}
        for i = 1, 2900 do parts[i] = "<font size=" .. (i % 5 + 1) .. ">x\215\144</font>" end
        element(widget(4000, 0), table.concat(parts), 1)
    end,
}
cases[case]()
CCDirector:sharedDirector():runWithScene(scene)
