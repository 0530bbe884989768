#pragma once

#include "net/wire/packet_format.h"
#include "platform/http.h"

namespace curtain::net {

/// Fetches a session's cipher key over HTTPS. Destroying it cancels the fetch.
class TLXCryptoInitializer {
public:
    /// Called once, from the run loop; with nothing when the fetch failed.
    using Completion = std::function<void(std::optional<TLXCryptoKey>)>;

    TLXCryptoInitializer(const std::string& host, int httpsPort, const std::string& sessionToken, Completion done);

private:
    platform::HttpTransfer m_transfer;
};

} // namespace curtain::net
