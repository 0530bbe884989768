-- What scripts may pass to the rich text and the stroke label, and what a destroyed label answers.

local WHITE = ccc3(255, 255, 255)

test("arguments in the wrong order, of the wrong kind or too many name the function", function()
    local label = CStrokeLabel:create("x", "Helvetica", 20, WHITE)
    for _, case in ipairs({
        {"createWithString", KVRichText, "x", "Helvetica", 20, WHITE},
        {"createWithString", KVRichText, "x", 20, "Helvetica", nil},
        {"createWithStringAndMaxWitdh", KVRichText, "x", 20, "Helvetica", WHITE},
        {"create", CStrokeLabel, "x", "Helvetica", 20, WHITE, 1},
        {"create", CStrokeLabel, "x", 20, "Helvetica", WHITE},
        {"setStroke", label, 2},
        {"showStroke", label, true, 1},
        {"setDimensions", label, 10, 20},
        {"setString", label, {}},
        {"setFont", label, "Helvetica"},
        {"setColor", label, 255, 0, 0},
    }) do
        local name, receiver = case[1], case[2]
        expect.error("error in function '" .. name .. "'.", receiver[name], unpack(case, 2, table.maxn(case)))
    end
    expect.equal(tolua.type(KVRichText:createWithString(nil, 20, nil, WHITE)), "KVRichText")
end)

test("a label that has been destroyed refuses every call", function()
    local label = CStrokeLabel:create("x", "Helvetica", 20, WHITE)
    stage.step()
    expect.error("invalid 'self' in function 'setString'", label.setString, label, "y")
    expect.error("invalid 'self' in function 'setStroke'", label.setStroke, label, 1, WHITE)
end)
