#pragma once

#include "base/bytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace curtain::platform {

struct SocketAddress {
    /// In numbers, such as "127.0.0.1".
    std::string host;
    int port = 0;
};

/// An IPv4 datagram socket on the run loop. Handlers are called only from the loop, and may destroy the socket.
class UdpSocket {
public:
    /// Nothing, or what went wrong.
    using Error = std::optional<std::string>;

    /// Either may be empty.
    struct Handlers {
        /// The bytes are good for the length of the call.
        std::function<void(ByteView datagram, const SocketAddress& sender)> received;
        /// The socket stays open.
        std::function<void(const std::string& error)> receiveFailed;
    };

    explicit UdpSocket(Handlers handlers);
    ~UdpSocket();

    /// Receives from anyone. Port 0 takes a free one.
    [[nodiscard]] Error bind(const SocketAddress& address);

    /// Resolves the host and talks to the first of its IPv4 addresses that accepts, and to nobody else.
    void connect(const std::string& host, int port, std::function<void(const Error&)> done);

    /// The socket's own port; 0 until it is bound or connected.
    int port() const;
    std::optional<SocketAddress> peer() const;

    /// For a connected socket.
    Error send(ByteView datagram);
    /// For a bound socket.
    Error sendTo(ByteView datagram, const SocketAddress& receiver);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace curtain::platform
