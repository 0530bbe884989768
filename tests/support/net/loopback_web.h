#pragma once

#include "support/http/http_server.h"
#include "support/net/loopback_server.h"

namespace curtain::test {

/// The web side of a loopback server, which must outlive it: the tunnel over HTTP, and the key fetch over HTTPS with a
/// certificate that this process then trusts. To make either misbehave, have its web server `serve` the path.
class LoopbackWeb {
public:
    static constexpr char kTunnelPath[] = "/Tunnelkit/Tunnelkit.do";
    static constexpr char kKeyPath[] = "/Tunnelkit/CryptoManager";

    explicit LoopbackWeb(LoopbackServer& server);

    HttpServer http;
    HttpServer https{HttpServer::Scheme::Https};

private:
    class Tunnel;
};

} // namespace curtain::test
