/*
 * Sends and receives IPv4 datagrams over a libuv handle. `bind` takes datagrams from any sender,
 * while `connect` looks up a host and settles on one peer; both start receiving only once that has
 * worked. Sending is tried at once and never queued, so a datagram is either taken or its error
 * returned.
 */
#include "platform/udp_socket.h"

#include "platform/linux/network/resolver.h"
#include "platform/linux/network/uv_buffers.h"
#include "platform/linux/uv_handle.h"

namespace curtain::platform {

namespace {

// Negative results are libuv's errors; 0 and byte counts are successes. So 120 bytes sent gives no
// error.
UdpSocket::Error errorOf(int result)
{
    return result < 0 ? UdpSocket::Error(uv_strerror(result)) : std::nullopt;
}

SocketAddress describe(const sockaddr_in& address)
{
    char host[INET_ADDRSTRLEN] = {};
    uv_ip4_name(&address, host, sizeof host);
    return {host, ntohs(address.sin_port)};
}

} // namespace

struct UdpSocket::State {
    int startReceiving() { return uv_udp_recv_start(handle.get(), lendReadBuffer, onReceive); }

    static void onReceive(uv_udp_t* socket, ssize_t count, const uv_buf_t* buffer, const sockaddr* sender, unsigned)
    {
        // Held for the whole call, since a handler may destroy the socket and with it the state.
        const std::shared_ptr<const Handlers> held = static_cast<State*>(socket->data)->handlers;
        if (count < 0 && held->receiveFailed)
            held->receiveFailed(uv_strerror(static_cast<int>(count)));
        // Without a sender, libuv only says that there is nothing more to read.
        else if (count >= 0 && sender && held->received)
            held->received(filledPart(*buffer, count), describe(*reinterpret_cast<const sockaddr_in*>(sender)));
    }

    // `error` comes in as the look-up's result and is returned as it is when there are no
    // addresses. Otherwise the last failure counts. Connecting a datagram socket only fixes its
    // peer, so success does not mean that anyone listens there.
    int connectToFirst(const std::vector<sockaddr_storage>& addresses, int error)
    {
        for (const sockaddr_storage& address : addresses) {
            error = uv_udp_connect(handle.get(), asAddress(address));
            if (error == 0)
                return startReceiving();
        }
        return error;
    }

    // Serves both ends of the socket: `ask` is libuv's query for the local or the remote address.
    // While there is no such address, the result is none.
    std::optional<SocketAddress> name(int (*ask)(const uv_udp_t*, sockaddr*, int*)) const
    {
        sockaddr_in address{};
        int size = sizeof address;
        if (ask(handle.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return std::nullopt;
        return describe(address);
    }

    Error send(ByteView datagram, const sockaddr* receiver)
    {
        // The caller's bytes are not copied, as the attempt is over when the call returns.
        const uv_buf_t buffer = asUvBuffer(datagram);
        return errorOf(uv_udp_try_send(handle.get(), &buffer, 1, receiver));
    }

    UvHandle<uv_udp_t> handle = openUvHandle(this, uv_udp_init);
    std::shared_ptr<const Handlers> handlers;
    // Declared last and so destroyed first, while the handle that its answer would use still
    // exists.
    std::optional<Resolver> resolver;
};

UdpSocket::UdpSocket(Handlers handlers)
    : m_state(std::make_unique<State>())
{
    m_state->handlers = std::make_shared<const Handlers>(std::move(handlers));
}

UdpSocket::~UdpSocket() = default;

UdpSocket::Error UdpSocket::bind(const SocketAddress& address)
{
    sockaddr_storage local{};
    if (!parseIPv4(address.host, address.port, local))
        return errorOf(UV_EINVAL);
    const int error = uv_udp_bind(m_state->handle.get(), asAddress(local), 0);
    // Receiving does not start if binding failed, and the first error is the one returned.
    return errorOf(error != 0 ? error : m_state->startReceiving());
}

void UdpSocket::connect(const std::string& host, int port, std::function<void(const Error&)> done)
{
    const auto resolved = [state = m_state.get(), done = std::move(done)](int error, const auto& addresses) {
        done(errorOf(state->connectToFirst(addresses, error)));
    };
    // A second call replaces the resolver, which withdraws an answer still pending, so the earlier
    // `done` is then not called. IPv4 alone is asked for, which `describe` relies on.
    m_state->resolver.emplace(host, port, AF_INET, resolved);
}

int UdpSocket::port() const
{
    // Gives the default port of a `SocketAddress` while the local address cannot be read.
    return m_state->name(uv_udp_getsockname).value_or(SocketAddress{}).port;
}

std::optional<SocketAddress> UdpSocket::peer() const
{
    return m_state->name(uv_udp_getpeername);
}

UdpSocket::Error UdpSocket::send(ByteView datagram)
{
    // Without a receiver the datagram goes to the connected peer; libuv refuses this on a socket
    // that has none.
    return m_state->send(datagram, nullptr);
}

UdpSocket::Error UdpSocket::sendTo(ByteView datagram, const SocketAddress& receiver)
{
    sockaddr_storage address{};
    if (!parseIPv4(receiver.host, receiver.port, address))
        return errorOf(UV_EINVAL);
    // libuv refuses a receiver on a connected socket, so this is for sockets that are not
    // connected.
    return m_state->send(datagram, asAddress(address));
}

} // namespace curtain::platform
