#pragma once

// The client's connection settings, and the file that they can come from.

#include "platform/run_loop.h"

#include <optional>
#include <string>

namespace curtain::net {

struct ConfigData {
    static constexpr int kNoPort = -1;

    std::string description() const;

    std::string host = "127.0.0.1";
    int port = 9933;
    std::string udpHost;
    int udpPort = kNoPort;
    std::string zone;
    bool debug = false;
    int httpPort = 8080;
    int httpsPort = 8443;
    /// Whether the HTTP tunnel is tried when the socket cannot connect.
    bool useTunnelkit = true;
    platform::Seconds tunnelkitPollingRate{0.7};
};

namespace ConfigLoader {

/// Reads a file of the bundle; nothing when it is unreadable or malformed. A setting that the file leaves out keeps its
/// default, except for the host and the port: those come back invalid, so that the client refuses the result.
std::optional<ConfigData> loadConfig(const std::string& fileName);

} // namespace ConfigLoader

} // namespace curtain::net
