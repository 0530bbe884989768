#pragma once

// TCP on the run loop. Nothing blocks. Handlers are called only from the loop, and may destroy their socket.

#include "base/bytes.h"

#include <functional>
#include <memory>
#include <string>

namespace curtain::platform {

/// One connection. Destroying it closes it at once and calls nothing; bytes that still wait for a slow peer are lost.
class TcpSocket {
public:
    /// Any of them may be empty.
    struct Handlers {
        std::function<void()> connected;
        /// The bytes are good for the length of the call.
        std::function<void(ByteView)> received;
        /// The last call, also of an attempt that failed. The error is empty when the peer ended the stream.
        std::function<void(const std::string& error)> closed;
    };

    /// Resolves the host and tries its addresses in turn.
    TcpSocket(const std::string& host, int port, Handlers handlers);
    ~TcpSocket();

    void setHandlers(Handlers handlers);

    /// Bytes go out in the order written. They are dropped while the socket is not connected.
    void write(ByteView bytes);

    /// How much of what was written the system has not taken yet.
    std::size_t queuedBytes() const;

private:
    friend class TcpListener;
    struct State;
    TcpSocket();

    std::unique_ptr<State> m_state;
};

/// Accepts connections on an IPv4 address.
class TcpListener {
public:
    /// Is given a connected socket, which needs its handlers.
    using Acceptor = std::function<void(std::unique_ptr<TcpSocket>)>;

    /// Port 0 takes a free one. Null when the address cannot be had.
    static std::unique_ptr<TcpListener> open(const std::string& address, int port, Acceptor accepted);
    ~TcpListener();

    int port() const;

private:
    struct State;
    TcpListener();

    std::unique_ptr<State> m_state;
};

} // namespace curtain::platform
