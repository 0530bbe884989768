#pragma once

#include "platform/udp_socket.h"

namespace curtain::net {

/// The socket of the UDP channel. It moves bytes and knows nothing of packets.
class UDPController {
public:
    /// The callbacks may stop or destroy the controller.
    class Delegate {
    public:
        virtual void didStart() = 0;
        virtual void didReceiveData(ByteView datagram) = 0;
        /// The socket stays open after these two.
        virtual void didReceiveError(const std::string& error) = 0;
        virtual void didFailToSendData(const std::string& error) = 0;
        virtual void didStopWithError(const std::string& error) = 0;

    protected:
        ~Delegate() = default;
    };

    explicit UDPController(Delegate& delegate)
        : m_delegate(delegate)
    {
    }

    /// Does nothing when it has been started already.
    void startConnection(const std::string& hostName, int port);
    void sendData(ByteView datagram);
    /// Tells nobody. The controller can then be started again.
    void stop() { m_socket.reset(); }

private:
    Delegate& m_delegate;
    std::optional<platform::UdpSocket> m_socket;
};

} // namespace curtain::net
