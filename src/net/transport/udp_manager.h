#pragma once

#include "net/transport/transport_events.h"
#include "net/transport/udp_controller.h"
#include "net/wire/io_handler.h"
#include "platform/run_loop.h"

namespace curtain::net {

/// The optional UDP channel beside the connection. It greets the server until that answers, and from then on carries
/// whole packets in datagrams.
class UDPManager : private UDPController::Delegate {
public:
    UDPManager(const IWirenestEvents& client, const TLXIOHandler::Transport& transport, TLXIOHandler& ioHandler);

    /// The application hears the outcome through `onUDPSocketConnect`. While the channel is ready or being set up, this
    /// only logs a warning.
    void initialize(const std::string& host, int port);
    bool inited() const { return m_state == State::Ready; }

    /// How long the server has to answer each greeting.
    void setRetryInterval(platform::Seconds interval) { m_retryInterval = interval; }

    std::int64_t nextUdpPacketId() const { return m_packetId + 1; }
    void send(ByteView packet, bool isSecret);

    /// Closes the channel without an event.
    void reset();

private:
    enum class State { Idle, Initializing, Ready };

    void sendInitializationRequest();
    void write(ByteView packet, std::string_view logLabel, bool isSecret);
    void finishInitialization(bool success);

    void didStart() override { sendInitializationRequest(); }
    void didReceiveData(ByteView datagram) override;
    void didReceiveError(const std::string& error) override;
    void didFailToSendData(const std::string& error) override;
    void didStopWithError(const std::string& error) override;

    const IWirenestEvents& m_client;
    const TLXIOHandler::Transport& m_transport;
    TLXIOHandler& m_ioHandler;
    UDPController m_controller{*this};
    platform::Timer m_retryTimer;
    platform::Seconds m_retryInterval{3};
    State m_state = State::Idle;
    int m_currentAttempt = 0;
    std::int64_t m_packetId = 0;
};

} // namespace curtain::net
