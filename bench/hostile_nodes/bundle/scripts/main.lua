-- One hostile text of about 64 KB in one kind of node, chosen by the environment's HOSTILE_TEXT and HOSTILE_NODE, on an
-- empty scene; see ../measure.
local text, kind = os.getenv("HOSTILE_TEXT") or "empty", os.getenv("HOSTILE_NODE") or "label"
local WHITE = ccc3(255, 255, 255)
local WORDS = "The quick brown fox jumps over the lazy dog, and 我们的游戏今天更新了 مرحبا بكم في اللعبة "
local scene = CCScene:create()

local function utf8(code)
    if code < 0x80 then return string.char(code) end
    if code < 0x800 then return string.char(0xC0 + math.floor(code / 0x40), 0x80 + code % 0x40) end
    if code < 0x10000 then
        return string.char(0xE0 + math.floor(code / 0x1000), 0x80 + math.floor(code / 0x40) % 0x40, 0x80 + code % 0x40)
    end
    return string.char(0xF0 + math.floor(code / 0x40000), 0x80 + math.floor(code / 0x1000) % 0x40,
        0x80 + math.floor(code / 0x40) % 0x40, 0x80 + code % 0x40)
end

-- Code points drawn from `pick` by a fixed generator, until the text holds 64 KB.
local function random(pick)
    local seed, parts, size = 11, {}, 0
    while size < 65000 do
        seed = seed * 16807 % 2147483647
        local piece = pick(seed)
        parts[#parts + 1], size = piece, size + #piece
    end
    return table.concat(parts)
end

local function notSurrogate(code) return (code >= 0xD800 and code < 0xE000) and 0xFFFD or code end

-- Each text: its characters, its size in points, its width, and the stroke of a CStrokeLabel of it.
local texts = {
    empty = {"", 20, 300, 2},
    shaddas = {"\216\168" .. ("\217\145"):rep(32000), 20, 200, 3},
    pointed_letters = {("\215\144" .. ("\214\180"):rep(30)):rep(1050), 20, 300, 2},
    huge_mixed = {WORDS:rep(600), 1024, 200, 5},
    joiners = {("\226\128\141"):rep(21845), 20, 300, 2},
    khmer_stack = {"\225\158\128" .. ("\225\159\146\225\158\128"):rep(10922), 20, 300, 2},
    myanmar_stack = {"\225\128\128" .. ("\225\128\185\225\128\128"):rep(10922), 20, 300, 2},
    random_bmp = {random(function(seed) return utf8(notSurrogate(32 + seed % (0x10000 - 32))) end), 1, 200, 2},
    every_plane = {random(function(seed) return utf8(notSurrogate(32 + seed % (0x110000 - 32))) end), 1, 4000, 2},
    dozen_scripts = {random(function(seed)
        local letters = {0x61, 0x5D0, 0x628, 0xE01, 0x905, 0x4E2D, 0x416, 0x10D0, 0x3B1, 0xAC00, 0x1780, 0x1000}
        return utf8(letters[seed % #letters + 1] + math.floor(seed / 16) % 20)
    end), 1, 255, 2},
    -- A letter of four scripts, then 12 to 24 marks of its own script.
    marked_letters = {random(function(seed)
        local scripts = {{0x61, 0x301}, {0x5D0, 0x5B4}, {0x628, 0x651}, {0x915, 0x941}}
        local letter, mark = unpack(scripts[seed % 4 + 1])
        return utf8(letter) .. utf8(mark):rep(12 + math.floor(seed / 4) % 13)
    end), 20, 200, 2},
}

local characters, size, width, stroke = unpack((assert(texts[text], "no text " .. text)))
local nodes = {
    label = function()
        scene:addChild(CCLabelTTF:create(characters, "Helvetica", size, CCSize(width, 0), kCCTextAlignmentLeft))
    end,
    -- As scripts do: the box comes after the label is made.
    stroke = function()
        local label = CStrokeLabel:create(characters, "Helvetica", size, WHITE)
        label:setStroke(stroke, ccc3(0, 0, 0))
        label:setDimensions(CCSize(width, 0))
        scene:addChild(label)
    end,
    widget = function()
        local rich = RichText:create()
        rich:ignoreContentAdaptWithSize(false)
        rich:setSize(CCSize(width, 0))
        rich:pushBackElement(RichElementText:create(1, WHITE, 255, characters, "Helvetica", size))
        scene:addChild(rich)
    end,
    node = function()
        scene:addChild(KVRichText:createWithStringAndMaxWitdh(characters, size, "Helvetica", WHITE, width))
    end,
}
assert(nodes[kind], "no node " .. kind)()
CCDirector:sharedDirector():runWithScene(scene)
