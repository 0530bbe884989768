#include "net/transport/udp_manager.h"

#include "net/wire/logger.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

constexpr int kMaxAttempts = 3;

} // namespace

UDPManager::UDPManager(const IWirenestEvents& client, const TLXIOHandler::Transport& transport, TLXIOHandler& ioHandler)
    : m_client(client)
    , m_transport(transport)
    , m_ioHandler(ioHandler)
{
}

void UDPManager::initialize(const std::string& host, int port)
{
    if (m_state == State::Ready)
        return logger().warn("UDP Channel already initialized!");
    if (m_state == State::Initializing)
        return logger().warn("UPD initialization is already in progress!");
    reset();
    m_state = State::Initializing;
    m_retryTimer.startRepeating(m_retryInterval, [this] { sendInitializationRequest(); });
    m_controller.startConnection(host, port);
}

void UDPManager::send(ByteView packet, bool isSecret)
{
    if (inited())
        write(packet, "UDP Data written", isSecret);
    else
        logger().warn("UDP protocol is not initialized yet. Pleas use the -(void)initUDP method.");
}

void UDPManager::reset()
{
    m_controller.stop();
    m_retryTimer.stop();
    m_state = State::Idle;
    m_currentAttempt = 0;
    m_packetId = 0;
}

void UDPManager::sendInitializationRequest()
{
    // The name may have taken longer to resolve than all the attempts took.
    if (m_state != State::Initializing)
        return;
    if (m_currentAttempt == kMaxAttempts)
        return finishInitialization(false);
    ++m_currentAttempt;
    if (!m_transport.connected())
        return;

    TLXObject greeting;
    greeting.putByte("c", kExtensionControllerId);
    greeting.putByte("h", 1);
    greeting.putLong("i", nextUdpPacketId());
    greeting.putInt("u", m_client.mySelfId());
    // It is never compressed or enciphered, whatever the session has agreed on.
    write(PacketFormat().pack(greeting.toBinary()), "UDP Handshake written", false);
}

void UDPManager::write(ByteView packet, std::string_view logLabel, bool isSecret)
{
    ++m_packetId;
    m_controller.sendData(packet);
    if (m_client.debug())
        logger().info(fmt::format("{}: {}", logLabel, packetDump(packet, isSecret)));
}

void UDPManager::finishInitialization(bool success)
{
    // The socket stays open after a failure, so a late answer still makes the channel ready.
    m_state = success ? State::Ready : State::Idle;
    m_retryTimer.stop();
    deliver(m_client, &ITransportEvents::onUDPSocketConnect, TLXEvent(TLXEvent::kUdpInit, {{"success", success}}));
}

void UDPManager::didReceiveData(ByteView datagram)
{
    if (inited())
        m_ioHandler.onDatagramRead(datagram);
    else
        finishInitialization(true);
}

void UDPManager::didReceiveError(const std::string& error)
{
    systemLog((inited() ? "UDP failed with error: " : "UDP failed before init with error: ") + error);
}

void UDPManager::didFailToSendData(const std::string& error)
{
    systemLog("ERROR: " + error);
}

void UDPManager::didStopWithError(const std::string& error)
{
    systemLog("UDP failed with error: " + error);
}

} // namespace curtain::net
