#pragma once

#include "platform/run_loop.h"

#include <uv.h>

#include <string>
#include <vector>

namespace curtain::platform {

inline const sockaddr* asAddress(const sockaddr_storage& storage)
{
    return reinterpret_cast<const sockaddr*>(&storage);
}

/// False for a host that is not in numbers, or a port out of range.
bool parseIPv4(const std::string& host, int port, sockaddr_storage& address);

/// One look-up of a host's addresses. The answer always comes from the run loop; destroying the resolver withdraws it.
class Resolver {
public:
    /// The error is libuv's, and 0 only when there are addresses.
    using Answer = std::function<void(int error, std::vector<sockaddr_storage> addresses)>;

    Resolver(const std::string& host, int port, int family, Answer answer);
    ~Resolver();
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

private:
    static void finish(uv_getaddrinfo_t* request, int error, addrinfo* found);

    Answer m_answer;
    /// Belongs to libuv until it calls back.
    uv_getaddrinfo_t* m_request = nullptr;
    Timer m_refusal;
};

} // namespace curtain::platform
