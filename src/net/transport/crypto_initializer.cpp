#include "net/transport/crypto_initializer.h"

#include "net/transport/server_request.h"
#include "net/wire/logger.h"
#include "net/wire/text_encodings.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

constexpr std::size_t kBlockSize = 16;
constexpr platform::Seconds kTimeout{60};

platform::HttpRequest keyRequest(const std::string& host, int port, const std::string& sessionToken)
{
    return formPost(serverUrl("https", host, port, "Tunnelkit/CryptoManager"), "SessToken", sessionToken, kTimeout);
}

std::nullopt_t refuse(const std::string& error)
{
    systemLog("Error: " + error);
    return std::nullopt;
}

std::optional<TLXCryptoKey> keyIn(const platform::HttpResponse& response)
{
    if (!response.ok())
        return refuse(response.errorMessage);
    if (response.status != 200)
        return refuse(fmt::format("HTTP status {}", response.status));
    const Bytes bytes = decodeBase64(asText(response.body)).value_or(Bytes());
    if (bytes.size() < 2 * kBlockSize)
        return refuse("the reply holds no key");
    const ByteView material = bytes;
    return TLXCryptoKey{toBytes(material.first(kBlockSize)), toBytes(material.subspan(kBlockSize, kBlockSize))};
}

} // namespace

TLXCryptoInitializer::TLXCryptoInitializer(const std::string& host, int httpsPort, const std::string& sessionToken,
                                           Completion done)
    : m_transfer(keyRequest(host, httpsPort, sessionToken),
                 {.finished = [done = std::move(done)](const auto& response) { done(keyIn(response)); }})
{
}

} // namespace curtain::net
