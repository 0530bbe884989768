#pragma once

#include "base/aes.h"

#include <string>

namespace curtain {

/// The ciphers and digests of the scripts, with the ways that their servers expect. A failure gives nothing.
class CCCrypto {
public:
    using Result = std::optional<std::string>;

    static int getAES256KeyLength() { return 32; }

    /// In ECB mode. The key is cut, or filled with zeros, to its length.
    static Result aes256(CipherDirection direction, std::string_view input, std::string_view key);
    static Result xxtea(CipherDirection direction, std::string_view input, std::string_view key);

    static Result encodeBase64(std::string_view data);
    /// Stops at the first character that is no digit of Base64, a line break too.
    static Result decodeBase64(std::string_view text);

    /// Of the text up to its first zero byte.
    static std::string MD5(const char* text, bool raw);
    static Result MD5File(const std::string& path);
};

} // namespace curtain
