/*
 * Turns script text into bytes, runs a cipher, Base64 or MD5 on them and turns the outcome back
 * into text. The methods keep no state, so they can be called in any order. Where a result is
 * optional, a failure below passes through the helpers as nullopt.
 */
#include "extras/crypto/crypto.h"

#include "base/base64.h"
#include "base/digest.h"
#include "base/xxtea.h"
#include "platform/folders.h"

namespace curtain {

namespace {

CCCrypto::Result textOf(const std::optional<Bytes>& bytes)
{
    return bytes ? CCCrypto::Result(asText(*bytes)) : std::nullopt;
}

// Makes an empty text count as a failure too; nullopt compares unequal to "" and passes unchanged.
// aes256 does not go through here, so it can return an empty text.
CCCrypto::Result unlessEmpty(CCCrypto::Result text)
{
    return text == "" ? std::nullopt : text;
}

} // namespace

CCCrypto::Result CCCrypto::aes256(CipherDirection direction, std::string_view input, std::string_view key)
{
    Bytes fullKey = toBytes(key);
    // A 5-byte key gets 27 zero bytes behind it, a 40-byte key loses its last 8.
    fullKey.resize(getAES256KeyLength());
    return textOf(aesEcb(direction, asBytes(input), fullKey));
}

CCCrypto::Result CCCrypto::xxtea(CipherDirection direction, std::string_view input, std::string_view key)
{
    if (input.empty())
        return std::nullopt;
    return unlessEmpty(textOf(direction == CipherDirection::Encipher ? encryptXXTEA(asBytes(input), asBytes(key))
                                                                     : decryptXXTEA(asBytes(input), asBytes(key))));
}

CCCrypto::Result CCCrypto::encodeBase64(std::string_view data)
{
    return unlessEmpty(base64Encode(asBytes(data)));
}

CCCrypto::Result CCCrypto::decodeBase64(std::string_view text)
{
    // Without a foreign character the search gives npos, and substr keeps the whole text.
    std::string digits(text.substr(0, text.find_first_not_of(kBase64Alphabet)));
    // One digit alone holds no whole byte.
    if (digits.size() % 4 == 1)
        digits.pop_back();
    return unlessEmpty(textOf(base64Decode(digits + "=")));
}

std::string CCCrypto::MD5(const char* text, bool raw)
{
    // Raw gives the 16 bytes themselves, otherwise 32 hex digits.
    const Bytes digest = md5Digest(asBytes(text));
    return raw ? std::string(asText(digest)) : toHex(digest);
}

CCCrypto::Result CCCrypto::MD5File(const std::string& path)
{
    const std::optional<Bytes> content = platform::readFile(path);
    return content ? Result(toHex(md5Digest(*content))) : std::nullopt;
}

} // namespace curtain
