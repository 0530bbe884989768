local function text(value) return CCString:create(value) end

local function arrayOf(...)
    local array = CCArray:create()
    for _, value in ipairs({...}) do array:addObject(text(value)) end
    return array
end

local function joined(array)
    local texts = {}
    for i = 1, array:count() do texts[i] = array:objectAtIndex(i - 1):getCString() end
    return table.concat(texts)
end

test("strings and boxed values keep the width of their type", function()
    local value = text("-12.5px")
    expect.equal({value:intValue(), value:uintValue(), value:doubleValue(), value:length()}, {-12, 2 ^ 32 - 12, -12.5, 7})
    expect.equal({text("false"):boolValue(), text("no"):boolValue()}, {false, true})
    expect.equal({value:isEqual(text("-12.5px")), value:isEqual(nil), value:compare("0") < 0}, {true, false, true})
    local bytes = text("ab\0cd")
    expect.equal({bytes:getCString(), bytes:length(), bytes:isEqual(text("ab"))}, {"ab", 5, false})

    expect.equal(CCInteger:create(2.9):getValue(), 2)
    expect.equal(CCFloat(0.1):getValue(), 13421773 / 2 ^ 27)
    expect.equal(CCDouble:new(0.1):getValue(), 0.1)
    expect.equal(CCBool:create(nil):getValue(), false)
    expect.equal(CCInteger:create(1):copy(), nil)
end)

test("an array is edited by index, and a bad index changes nothing", function()
    local cases = {
        {"aXbc", "insertObject", text("X"), 1},
        {"aXc", "replaceObjectAtIndex", 1, text("X"), false},
        {"ab", "removeLastObject"},
        {"bc", "removeObjectAtIndex", -1},
        {"cb", "fastRemoveObjectAtIndex", 0},
        {"bac", "exchangeObjectAtIndex", 0, 1},
        {"abc", "insertObject", text("X"), 4},
        {"abc", "replaceObjectAtIndex", 3, text("X")},
        {"abc", "removeObjectAtIndex", 1e30, false},
        {"abc", "removeObject", text("a"), false},
    }
    for _, case in ipairs(cases) do
        local array = arrayOf("a", "b", "c")
        array[case[2]](array, unpack(case, 3))
        expect.equal(joined(array), case[1], case[2])
    end
    expect.equal(arrayOf("a"):objectAtIndex(1), nil)
    expect.equal(arrayOf("a"):indexOfObject(nil), 4294967295)
    expect.error("argument #2 is 'nil'; 'CCObject' expected", CCArray.addObject, arrayOf(), nil)
end)

test("a member removed without release is the script's to release", function()
    local array = arrayOf("kept", "dropped")
    local kept, dropped = array:objectAtIndex(0), array:objectAtIndex(1)
    array:removeLastObject()
    array:removeObject(kept, false)
    stage.step()
    expect.equal({tolua.isnull(kept), tolua.isnull(dropped)}, {false, true})
    kept:release()
    expect.equal(tolua.isnull(kept), true)
end)

test("a dictionary key that reads as a number is an integer", function()
    local dictionary, value = CCDictionary:create(), text("seven")
    dictionary:setObject(value, "7")
    expect.equal(dictionary:objectForKey(7.5), value)
    expect.equal(tolua.type(dictionary:allKeys():lastObject()), "CCInteger")
    expect.equal({dictionary:objectForKey("other"), dictionary:objectForKey(nil)}, {})
    expect.equal(dictionary:valueForKey("other"):getCString(), "")
    dictionary:removeObjectForKey("7")
    expect.equal(dictionary:allKeys(), nil)
    expect.error("argument #2 is 'table'; 'string' expected", CCDictionary.objectForKey, dictionary, {})
end)

test("copies and thread-safe reads outlive the frame, until they are released", function()
    local path = CCFileUtils:sharedFileUtils():getWritablePath() .. "saved.plist"
    local dictionary = CCDictionary:create()
    dictionary:setObject(arrayOf("a", "b"), "list")
    expect.equal(dictionary:writeToFile(path), true)
    local set = CCSet:create()
    set:addObject(dictionary)

    local pooled = CCDictionary:createWithContentsOfFile(path)
    local owned = {
        CCDictionary:createWithContentsOfFileThreadSafe(path),
        CCArray:createWithContentsOfFileThreadSafe("missing.plist"),
        set:copy(),
        set:mutableCopy(),
    }
    stage.step()
    expect.equal(tolua.isnull(pooled), true)
    expect.equal(joined(owned[1]:objectForKey("list")), "ab")
    expect.equal(owned[2]:count(), 0)
    expect.equal(owned[3]:anyObject(), dictionary)
    for _, object in ipairs(owned) do
        object:release()
        expect.equal(tolua.isnull(object), true)
    end
    expect.equal(CCDictionary:createWithContentsOfFile("missing.plist"), nil)
    expect.equal(CCString:createWithContentsOfFile("missing.txt"), nil)
end)
