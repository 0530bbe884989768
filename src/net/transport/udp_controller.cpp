#include "net/transport/udp_controller.h"

#include "net/wire/logger.h"

namespace curtain::net {

namespace {

/// A header byte, a length and the first byte of a body.
constexpr std::size_t kMinDatagramSize = 4;

} // namespace

void UDPController::startConnection(const std::string& hostName, int port)
{
    if (m_socket)
        return;
    const auto received = [this](ByteView datagram, const platform::SocketAddress&) {
        if (datagram.size() >= kMinDatagramSize)
            m_delegate.didReceiveData(datagram);
    };
    const auto receiveFailed = [this](const std::string& error) { m_delegate.didReceiveError(error); };
    m_socket.emplace(platform::UdpSocket::Handlers{received, receiveFailed});
    m_socket->connect(hostName, port, [this](const platform::UdpSocket::Error& error) {
        if (!error)
            return m_delegate.didStart();
        stop();
        m_delegate.didStopWithError(*error);
    });
}

void UDPController::sendData(ByteView datagram)
{
    if (!m_socket || !m_socket->peer())
        systemLog("UDP Socket Error: invalid socket");
    else if (const auto error = m_socket->send(datagram))
        m_delegate.didFailToSendData(*error);
}

} // namespace curtain::net
