#pragma once

// What the machine knows of its place in the network. Nothing is sent to find out.

#include <string>

namespace curtain::platform {

/// Whether an interface other than the loopback has an address.
bool hasLocalNetwork();

/// Whether there is a route beyond the local networks.
bool hasInternetRoute();

/// Whether the name resolves to an address that has a route. This waits for the resolver.
bool hasRouteTo(const std::string& host);

std::string hostName();

} // namespace curtain::platform
