local files = CCFileUtils:sharedFileUtils()

test("a file arrives whole, also in a coroutine", function()
    stage.write("blob.bin", "a\0\255b")
    expect.equal(files:getFileData("blob.bin"), "a\0\255b")
    expect.equal(coroutine.wrap(function() return ZAVerizuRuza:getFileData("blob.bin") end)(), "a\0\255b")
end)

test("an empty file reads like a missing one", function()
    stage.write("empty.bin", "")
    for _, name in ipairs({"empty.bin", "missing.bin"}) do
        expect.equal(select("#", files:getFileData(name)), 1)
        expect.equal(files:getFileData(name), nil)
        expect.equal(files:getFileDataFromZip(files:fullPathForFilename(name), "entry"), nil)
        expect.equal(select("#", ZAVerizuRuza:getFileData(name)), 0)
    end
    expect.equal(select("#", ZAVerizuRuza:getFileData(nil)), 0)
end)

test("user defaults give their fallback until a key is stored, and keep it through a purge", function()
    local store = CCUserDefault:sharedUserDefault()
    local cases = {
        {"Bool", false, true, true},
        {"Integer", 0, 7.9, 7},
        {"Float", 0, 2 ^ 24 + 1, 2 ^ 24},
        {"Double", 0, 0.1, 0.1},
        {"String", "", "名字", "名字"},
    }
    for _, case in ipairs(cases) do
        local kind, absent, given, kept = unpack(case)
        local get = store["get" .. kind .. "ForKey"]
        expect.equal({get(store, kind), get(store, kind, given)}, {absent, kept}, kind)
        store["set" .. kind .. "ForKey"](store, kind, given)
        store:flush()
        CCUserDefault:purgeSharedUserDefault()
        expect.equal(get(store, kind), kept, kind)
    end
end)
