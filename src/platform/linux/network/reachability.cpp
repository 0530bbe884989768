/*
 * Asks the system which network it has: interfaces other than loopback, a route to a host, and the
 * machine's own name. Routes are tested with a datagram socket, which sends nothing to the host.
 * `hasInternetRoute` uses numeric addresses and so needs no name look-up, while `hasRouteTo` may
 * block on one.
 */
#include "platform/reachability.h"

#include <uv.h>

#include <algorithm>
#include <unistd.h>

namespace curtain::platform {

namespace {

/// Connecting a datagram socket only looks up the route.
bool hasRoute(const addrinfo& address)
{
    const int probe = socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool routed = connect(probe, address.ai_addr, address.ai_addrlen) == 0;
    close(probe);
    return routed;
}

} // namespace

bool hasLocalNetwork()
{
    uv_interface_address_t* addresses = nullptr;
    int count = 0;
    if (uv_interface_addresses(&addresses, &count) != 0)
        return false;
    // An address on the loopback interface does not count as a network.
    const bool found =
        std::any_of(addresses, addresses + count, [](const auto& address) { return !address.is_internal; });
    uv_free_interface_addresses(addresses, count);
    return found;
}

bool hasInternetRoute()
{
    // These are set aside for documentation, so only a default route leads to them.
    return hasRouteTo("203.0.113.1") || hasRouteTo("2001:db8::1");
}

bool hasRouteTo(const std::string& host)
{
    // With one socket type given, each address is listed once. The port merely completes the
    // address.
    const addrinfo hints{.ai_socktype = SOCK_DGRAM};
    addrinfo* addresses = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), "80", &hints, &addresses) != 0)
        return false;
    bool routed = false;
    for (const addrinfo* address = addresses; address && !routed; address = address->ai_next)
        routed = hasRoute(*address);
    freeaddrinfo(addresses);
    return routed;
}

std::string hostName()
{
    // Starts out empty, so a failed call gives an empty name.
    char name[UV_MAXHOSTNAMESIZE] = "";
    std::size_t size = sizeof name;
    uv_os_gethostname(name, &size);
    return name;
}

} // namespace curtain::platform
