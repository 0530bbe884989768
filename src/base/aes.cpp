/*
 * Enciphers or deciphers a whole buffer with OpenSSL. Both public calls go through runCipher,
 * which chooses the cipher from mode and key length and gives nothing if a step fails.
 */
#include "base/aes.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace curtain {

namespace {

constexpr std::size_t kBlockSize = 16;

std::optional<Bytes> runCipher(const char* mode, CipherDirection direction, ByteView input, ByteView key, ByteView iv)
{
    // A key of 32 bytes gives "AES-256-CBC" or "AES-256-ECB".
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("AES-{}-{}", key.size() * 8, mode).c_str());
    // ECB has a vector length of 0, so its empty vector passes. The size limit keeps the lengths
    // within the int that OpenSSL takes.
    if (!cipher || std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher) || input.size() > INT_MAX - kBlockSize)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const bool encipher = direction == CipherDirection::Encipher;
    // Padding adds 1 to 16 bytes: an input of 16 bytes enciphers to 32.
    Bytes output(input.size() + kBlockSize);
    int bulk = 0;
    int tail = 0;
    const bool done = context && EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encipher)
        && EVP_CipherUpdate(context.get(), output.data(), &bulk, input.data(), static_cast<int>(input.size()))
        && EVP_CipherFinal_ex(context.get(), output.data() + bulk, &tail);
    if (!done)
        return std::nullopt;
    output.resize(bulk + tail);
    return output;
}

} // namespace

std::optional<Bytes> aesCbc(CipherDirection direction, ByteView input, ByteView key, ByteView iv)
{
    return runCipher("CBC", direction, input, key, iv);
}

std::optional<Bytes> aesEcb(CipherDirection direction, ByteView input, ByteView key)
{
    return runCipher("ECB", direction, input, key, {});
}

} // namespace curtain
