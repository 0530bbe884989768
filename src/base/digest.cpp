/*
 * Computes MD5 through OpenSSL's EVP interface, in pieces or in one call, and spells bytes as
 * hexadecimal text.
 */
#include "base/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace curtain {

Md5::Md5()
    : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
{
    if (!m_context || !EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr))
        throw std::runtime_error("OpenSSL does not offer MD5");
}

void Md5::add(ByteView bytes)
{
    EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size());
}

Bytes Md5::finish()
{
    // The vector needs its full size, 16 bytes for MD5, before the next call writes through its
    // raw pointer.
    Bytes digest(EVP_MD_CTX_get_size(m_context.get()));
    EVP_DigestFinal_ex(m_context.get(), digest.data(), nullptr);
    return digest;
}

Bytes md5Digest(ByteView bytes)
{
    Md5 md5;
    md5.add(bytes);
    return md5.finish();
}

std::string toHex(ByteView bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace curtain
