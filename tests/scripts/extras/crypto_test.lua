local function bytes(hex)
    return (hex:gsub("..", function(pair) return string.char(tonumber(pair, 16)) end))
end

test("AES-256 gives the vector of FIPS 197, padded with a whole block", function()
    local key, plain = bytes("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"), bytes("00112233445566778899aabbccddeeff")
    local secret = CCCrypto:encryptAES256(plain, 16, key .. "ignored", 39)
    expect.equal({#secret, secret:sub(1, 16)}, {32, bytes("8ea2b7ca516745bfeafc49904b496089")})
    expect.equal(CCCrypto:decryptAES256(secret, 9999, key, 32), plain)
    expect.equal(CCCrypto:decryptAES256(secret, 31, key, 32), nil)
    expect.equal(CCCrypto:encryptAES256("a", 1, "short", 5), CCCrypto:encryptAES256("ab", 1, "short\0\0", 7))
end)

test("XXTEA comes back with its key only", function()
    local secret = CCCrypto:encryptXXTEA("a\0b", 3, "key", 3)
    expect.equal({CCCrypto:decryptXXTEA(secret, #secret, "key", 3), CCCrypto:decryptXXTEA(secret, #secret, "yek", 3)}, {"a\0b"})
    expect.equal({CCCrypto:encryptXXTEA("a", -1, "key", 3), CCCrypto:encryptXXTEA("a", 1, nil, 3)}, {})
end)

test("Base64 gives the vectors of RFC 4648, and decodes up to a line break", function()
    for plain, text in pairs({f = "Zg==", fo = "Zm8=", foo = "Zm9v", foobar = "Zm9vYmFy"}) do
        expect.equal({CCCrypto:encodeBase64(plain, 99), CCCrypto:decodeBase64(text)}, {text, plain})
    end
    expect.equal({CCCrypto:decodeBase64("Zm9v\nYmFy"), CCCrypto:decodeBase64("Zm8")}, {"foo", "fo"})
    expect.equal({CCCrypto:encodeBase64("a", 0), CCCrypto:decodeBase64(""), CCCrypto:decodeBase64(nil)}, {})
end)

test("MD5 gives the vector of RFC 1321, of a text up to its zero byte and of a file", function()
    local digest = "900150983cd24fb0d6963f7d28e17f72"
    expect.equal({CCCrypto:MD5("abc\0def", false), CCCrypto:MD5("abc", true), CCCrypto:MD5File(stage.write("abc", "abc"))},
        {digest, bytes(digest), digest})
    expect.equal({CCCrypto:MD5(nil, false), CCCrypto:MD5File("missing")}, {})
end)
