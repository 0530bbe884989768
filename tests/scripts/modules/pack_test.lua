local hex = require("hex")

test("the functions arrive with the module", function()
    expect.equal(string.pack, nil)
    require("pack")
    expect.equal(("b"):pack(65), "A")
end)

test("values go to bytes and back", function()
    local cases = {
        {"I>I=I", "01 00 00 00 00 00 00 02 03 00 00 00", 1, 2, 3},
        {"c, b h>0H", "ff ff fe ff ff fe", -1, 255, -2, 65534},
        {">i2l0", "ff ff ff fe 00 00 01 00", -2, 256},
        {"l>L", "fe ff ff ff ff ff ff ff 80 00 00 00 00 00 00 00", -2, 2 ^ 63},
        {"f>dn", "00 00 c0 3f 3f b9 99 99 99 99 99 9a c0 00 00 00 00 00 00 00", 1.5, 0.1, -2},
        {"z2", "61 62 00 00", "ab", ""},
        {"p>Pa", "02 61 00 00 01 62 00 00 00 00 00 00 00 01 63", "a\0", "b", "c"},
    }
    for _, case in ipairs(cases) do
        local format, bytes = case[1], hex(case[2])
        expect.equal(string.pack(format, unpack(case, 3)), bytes, format)
        expect.equal({string.unpack(bytes, format)}, {#bytes + 1, unpack(case, 3)}, format)
    end
    expect.equal(string.pack("bHI", 300.9, -1, -1), hex("2c ff ff 00 00 00 00"))
end)

test("the count of A repeats it in pack, and is its length in unpack", function()
    expect.equal(string.pack("A2A0", "ab", "cde"), "abcde")
    expect.equal({string.unpack("abcdef", "A2A0A3")}, {6, "ab", "", "cde"})
end)

test("unpack stops before the item that does not fit", function()
    local cases = {
        {{3, 1, 2}, "\1\2", "b99999999999999999999"},
        {{2, 9}, "\9\3ab", "bpb"},
        {{1}, ("\255"):rep(9), "a"},
        {{1}, "abc", "A4"},
        {{3, "a"}, "a\0", "zz"},
        {{4, "c"}, "abc", "A", 3},
        {{0}, "abc", "b", 0},
        {{9}, "abc", "z", 9},
    }
    for _, case in ipairs(cases) do
        expect.equal({string.unpack(unpack(case, 2))}, case[1], case[3])
    end
end)

test("what cannot be packed or returned is an error", function()
    expect.error("bad argument #1 to '?' (bad code `x')", string.pack, "x")
    expect.error("bad argument #2 to '?' (bad code `x')", string.unpack, "", "x")
    expect.error("bad argument #3", string.pack, "i2", 1)
    expect.equal(#string.pack("p", ("x"):rep(255)), 256)
    expect.error("too long", string.pack, "p", ("x"):rep(256))
    expect.error("too long", string.pack, "P", ("x"):rep(65536))
    expect.equal(select("#", string.unpack(("x"):rep(5000), "b5000")), 5001)
    expect.error("too many values", string.unpack, ("x"):rep(50000), "b50000")
end)
