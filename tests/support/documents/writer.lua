-- Writes the scene editor's ".ccbi" documents, for the tests and the showcase.
--
--   writer.encode{
--       scripted = true, autoPlay = 1,
--       -- A timeline's id is its place in the list.
--       timelines = {{"intro", 2, chained = 1, callbacks = {{0.5, "onLanded", OWNER}}, sounds = {{1, "bang.wav"}}}},
--       root = {"CCSprite",
--           -- A type, a name, and the type's fields. Those that are left out are zero or empty.
--           {"position", "position", 10, 20}, {"integer", "tag", 7, platform = 2}, {"string", "title", extra = true},
--           controller = "Intro", member = {OWNER, "hero"},
--           -- By timeline id: a type, a name, and keyframes of a time and a value.
--           animations = {{{"degrees", "rotation", {0, 0, easing = 2, option = 3}, {2, 360}}}},
--           children = {},
--       },
--   }

require("pack")

local writer = {ROOT = 1, OWNER = 2}

-- In the order of their codes. The letters are the fields: float, unsigned, signed, byte, flag (?) and text.
local TYPES = {
    {"position", "ffu", keyframe = "ff"}, {"size", "ffu"}, {"point", "ff"}, {"lockedPoint", "ff"},
    {"scale", "ffu", keyframe = "ff"}, {"degrees", "f", keyframe = "f"}, {"integer", "s"}, {"float", "f"},
    {"range", "ff"}, {"flag", "?", keyframe = "?"}, {"frame", "tt", keyframe = "tt"}, {"texture", "t"},
    {"byte", "b", keyframe = "b"}, {"color", "bbb", keyframe = "bbb"}, {"colorRange", "ffffffff"}, {"flip", "??"},
    {"blend", "uu"}, {"fontFile", "t"}, {"text", "t"}, {"fontName", "t"}, {"choice", "s"}, {"menuHandler", "tu"},
    {"animation", "tt"}, {"file", "t"}, {"string", "t"}, {"controlHandler", "tuu"}, {"scaledFloat", "fu"},
    {"pair", "ff", keyframe = "ff"}, {"unknown", ""},
}
for index, entry in ipairs(TYPES) do
    entry.code, TYPES[entry[1]] = index - 1, entry
end

local LINEAR = 1
local COMMON_FLOATS = {[0] = "\0", [1] = "\1", [-1] = "\2", [0.5] = "\3"}

local function gammaCode(number)
    local digits = ""
    while number > 0 do
        digits, number = number % 2 .. digits, math.floor(number / 2)
    end
    local bits = ("0"):rep(#digits - 1) .. digits
    return (bits:gsub("..?.?.?.?.?.?.?", function(eight) return string.char(tonumber(eight:reverse(), 2)) end))
end

local function signed(number)
    return gammaCode(number < 0 and -2 * number or 2 * number + 1)
end

local function float(number)
    local whole = number % 1 == 0 and math.abs(number) < 2 ^ 24
    return COMMON_FLOATS[number] or whole and "\4" .. signed(number) or "\5" .. ("<f"):pack(number)
end

function writer.encode(document)
    local body, strings, indexOf = {}, {}, {}

    local encoders = {
        u = function(number) return gammaCode((number or 0) + 1) end,
        s = function(number) return signed(number or 0) end,
        f = function(number) return float(number or 0) end,
        b = function(number) return string.char(number or 0) end,
        ["?"] = function(flag) return flag and "\1" or "\0" end,
        t = function(text)
            text = text or ""
            if not indexOf[text] then
                indexOf[text] = #strings
                table.insert(strings, (">P"):pack(text))
            end
            return gammaCode(indexOf[text] + 1)
        end,
    }

    local function put(fields, ...)
        for i = 1, #fields do
            table.insert(body, encoders[fields:sub(i, i)]((select(i, ...))))
        end
    end

    local function putList(list, putItem)
        put("u", #(list or {}))
        for index, item in ipairs(list or {}) do
            putItem(item, index)
        end
    end

    local function putTimeline(timeline, id)
        put("ftus", timeline[2], timeline[1], id, timeline.chained or -1)
        putList(timeline.callbacks, function(callback) put("ftu", unpack(callback)) end)
        putList(timeline.sounds, function(sound) put("ftfff", sound[1], sound[2], 1, 0, 1) end)
    end

    local function putTrack(track)
        local type = TYPES[track[1]]
        put("tu", track[2], type.code)
        putList({unpack(track, 3)}, function(keyframe)
            local easing = keyframe.easing or LINEAR
            put(easing >= 2 and easing <= 7 and "fuf" or "fu", keyframe[1], easing, keyframe.option)
            put(type.keyframe or "", unpack(keyframe, 2))
        end)
    end

    -- The extra ones come last.
    local function putProperties(properties)
        local extra = 0
        for _, property in ipairs(properties) do
            extra = extra + (property.extra and 1 or 0)
        end
        put("uu", #properties - extra, extra)
        for _, property in ipairs(properties) do
            local type = TYPES[property[1]]
            put("utb" .. type[2], type.code, property[2], property.platform, unpack(property, 3))
        end
    end

    local function putNode(node)
        put(document.scripted and "tt" or "t", node[1], node.controller)
        put(node.member and "ut" or "u", unpack(node.member or {}))
        putList(node.animations, function(tracks, id)
            put("u", id)
            putList(tracks, putTrack)
        end)
        putProperties({unpack(node, 2)})
        putList(node.children, putNode)
    end

    putList(document.timelines, putTimeline)
    put("s", document.autoPlay or -1)
    putNode(document.root)
    return "ibcc" .. encoders.u(document.version or 5) .. encoders["?"](document.scripted)
        .. encoders.u(#strings) .. table.concat(strings) .. table.concat(body)
end

return writer
