/*
 * Looks up host names on libuv's thread pool and hands the addresses to a callback on the main
 * loop. The request is allocated apart from the `Resolver`, since libuv needs it until `finish`,
 * which may come after the resolver is gone.
 */
#include "platform/linux/network/resolver.h"

#include "platform/linux/uv_handle.h"

#include <cstring>
#include <utility>

namespace curtain::platform {

bool parseIPv4(const std::string& host, int port, sockaddr_storage& address)
{
    // The range is checked first, because a port is stored in 16 bits, where 65616 would turn into
    // 80.
    return std::in_range<std::uint16_t>(port)
        && uv_ip4_addr(host.c_str(), port, reinterpret_cast<sockaddr_in*>(&address)) == 0;
}

Resolver::Resolver(const std::string& host, int port, int family, Answer answer)
    : m_answer(std::move(answer))
{
    auto request = std::make_unique<uv_getaddrinfo_t>();
    request->data = this;
    // Naming a socket type keeps each address from being listed once for every type.
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = family, .ai_socktype = SOCK_STREAM};
    const int error = host.empty() || !std::in_range<std::uint16_t>(port)
        ? UV_EINVAL
        : uv_getaddrinfo(mainLoop(), request.get(), finish, host.c_str(), std::to_string(port).c_str(), &hints);
    if (error == 0)
        m_request = request.release();
    else
        m_refusal.start(Seconds::zero(), [answer = std::move(m_answer), error] { answer(error, {}); });
}

Resolver::~Resolver()
{
    if (!m_request)
        return;
    // Cancelling fails once the look-up is running, but `finish` comes either way; finding null
    // here, it just frees the request.
    m_request->data = nullptr;
    uv_cancel(reinterpret_cast<uv_req_t*>(m_request));
}

void Resolver::finish(uv_getaddrinfo_t* request, int error, addrinfo* found)
{
    const std::unique_ptr<uv_getaddrinfo_t> owned(request);
    std::vector<sockaddr_storage> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next)
        std::memcpy(&addresses.emplace_back(), entry->ai_addr, entry->ai_addrlen);
    uv_freeaddrinfo(found);

    if (auto* self = static_cast<Resolver*>(request->data)) {
        // Cleared before the answer, which may destroy the resolver. The callback is moved out for
        // the same reason: it must not be destroyed while it runs.
        self->m_request = nullptr;
        std::exchange(self->m_answer, {})(error, std::move(addresses));
    }
}

} // namespace curtain::platform
