/*
 * Makes a key and a certificate signed with that same key, loads both into a TLS server context
 * and writes the certificate, without the key, to a PEM file. The context and the file must hold
 * the same certificate, or a client that trusts the file would refuse the server.
 */
#include "support/http/self_signed_tls.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace curtain::test {

namespace {

// Ties an OpenSSL object to its release function; `Result` is open because some of these return
// int and others void.
template <class Type, class Result>
auto own(Type* object, Result (*release)(Type*))
{
    return std::unique_ptr<Type, Result (*)(Type*)>(object, release);
}

auto makeCertificate(EVP_PKEY* key)
{
    constexpr long kDay = 24 * 60 * 60;
    auto certificate = own(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starting a day back tolerates clocks that differ a little.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
    X509_set_pubkey(certificate.get(), key);

    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("Test server").data(), -1, -1, 0);
    // Issuer and subject are the same, as a self-signed certificate requires.
    X509_set_issuer_name(certificate.get(), name);
    const auto address =
        own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509_add_ext(certificate.get(), address.get(), -1);
    // The signature covers all the fields, so it comes after them.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

} // namespace

SelfSignedTls::SelfSignedTls()
    : m_context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)
{
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = makeCertificate(key.get());
    const auto file = own(BIO_new_file(certificateFile().c_str(), "w"), BIO_free);
    if (!SSL_CTX_use_certificate(context(), certificate.get()) || !SSL_CTX_use_PrivateKey(context(), key.get())
        || !PEM_write_bio_X509(file.get(), certificate.get()))
        throw std::runtime_error("cannot make a certificate");
}

} // namespace curtain::test
