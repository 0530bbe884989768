/*
 * Registers with Lua the ciphers, Base64 and MD5. The four cipher functions share one template,
 * which differs by algorithm and direction.
 */
#include "extras/crypto/crypto.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using T = CCCrypto;
using enum CipherDirection;

/// Scripts give each text with a length, which is cut to the text.
std::string_view firstBytes(std::string_view text, int length)
{
    // A negative length counts as 0; cast directly, it would become huge and take the whole text.
    // For "abc", length 2 gives "ab", 10 gives "abc" and -1 gives nothing.
    return text.substr(0, std::max(length, 0));
}

template <auto Cipher, CipherDirection kDirection>
T::Result cipher(lua_State* L, std::string_view input, int length, std::string_view key, int keyLength)
{
    // The class is at stack index 1, so input and key, arguments 1 and 3, are at 2 and 4. A nil
    // must be caught here, before it passes for an empty text.
    if (lua_isnil(L, 2) || lua_isnil(L, 4))
        return std::nullopt;
    return Cipher(kDirection, firstBytes(input, length), firstBytes(key, keyLength));
}

} // namespace

void bindCrypto(Module& lua)
{
    // MD5 takes a plain pointer so that it can tell nil from an empty text.
    lua.type<T>("CCCrypto")
        .function<&T::getAES256KeyLength>("getAES256KeyLength")
        .function<&cipher<&T::aes256, Encipher>>("encryptAES256", nullable<1, 3>)
        .function<&cipher<&T::aes256, Decipher>>("decryptAES256", nullable<1, 3>)
        .function<&cipher<&T::xxtea, Encipher>>("encryptXXTEA", nullable<1, 3>)
        .function<&cipher<&T::xxtea, Decipher>>("decryptXXTEA", nullable<1, 3>)
        .function(
            "encodeBase64", [](std::string_view data, int length) { return T::encodeBase64(firstBytes(data, length)); },
            nullable<1>)
        .function<&T::decodeBase64>("decodeBase64", nullable<1>)
        .function(
            "MD5", [](const char* text, bool raw) { return text ? T::Result(T::MD5(text, raw)) : std::nullopt; },
            nullable<1>)
        .function<&T::MD5File>("MD5File", nullable<1>);
}

} // namespace curtain
