#include "net/transport/wirenest_client.h"

#include "base/saturate.h"
#include "net/wire/exceptions.h"
#include "net/wire/logger.h"

#include <fmt/core.h>

namespace curtain::net {

using ClientDisconnectionReason::kManual;
using ClientDisconnectionReason::kUnknown;

namespace {

WirenestEvent eventWithReason(const char* type, const std::string& reason)
{
    return WirenestEvent(type, {{"reason", reason}});
}

} // namespace

WirenestClient::WirenestClient(IWirenestEvents& owner)
    : m_owner(owner)
{
    addController(kExtensionControllerId, std::make_shared<ExtensionController>(owner));
}

void WirenestClient::addController(int id, std::shared_ptr<BaseController> controller)
{
    if (!controller)
        throw ArgumentError("Controller is null, it can't be added.");
    if (!m_controllers.emplace(id, std::move(controller)).second)
        throw ArgumentError(fmt::format("A controller with id: {} already exists! Controller can't be added", id));
}

std::shared_ptr<BaseController> WirenestClient::getController(int id) const
{
    const auto found = m_controllers.find(id);
    return found == m_controllers.end() ? nullptr : found->second;
}

void WirenestClient::setCompressionThreshold(std::int64_t bytes)
{
    if (bytes < kMinCompressionThreshold)
        throw ArgumentError("Compression threshold cannot be < 100 bytes.");
    m_ioHandler.format.compressionThreshold = bytes;
}

void WirenestClient::forceTunnelkit(bool use)
{
    if (m_connected)
        throw IllegalOperationError("You can't change the Tunnelkit mode while the connection is running");
    m_useTunnelkit = use;
}

void WirenestClient::initCrypto(const std::string& host, int httpsPort, const std::string& sessionToken)
{
    m_keyFetch.emplace(host, httpsPort, sessionToken, [this](std::optional<TLXCryptoKey> key) {
        const bool success = key.has_value();
        if (success)
            setCryptoKey(std::move(key));
        deliver(m_owner, &ITransportEvents::onCryptoInit, TLXEvent(TLXEvent::kCryptoInit, {{"success", success}}));
    });
}

void WirenestClient::connect(const std::string& host, int port)
{
    // Tunnel mode ends with the session that used it, even one that is still trying to come back.
    if (isReconnecting() && m_connectionMode == "http")
        m_useTunnelkit = false;
    endSession();
    m_session = std::make_shared<char>();
    m_host = host;
    m_port = port;
    open();
}

void WirenestClient::open()
{
    m_connectionMode = m_useTunnelkit ? "http" : "socket";
    if (m_useTunnelkit) {
        m_tunnel.setPollSpeed(m_pollSpeed);
        m_tunnel.connect(m_host, m_port);
        return;
    }
    m_socket.emplace(m_host, m_port,
                     platform::TcpSocket::Handlers{
                         .connected = [this] { onOpened(); },
                         .received = [this](ByteView chunk) { onReceived(chunk); },
                         .closed = [this](const auto& error) { error.empty() ? killConnection() : onSocketIOError(); },
                     });
}

void WirenestClient::onOpened()
{
    m_connected = true;
    deliver(m_owner, &IWirenestEvents::onSocketConnect,
            WirenestEvent(WirenestEvent::kConnect, {{"success", true}, {"_isReconnection", isReconnecting()}}));
}

void WirenestClient::onReceived(ByteView chunk)
{
    if (!m_ioHandler.onDataRead(chunk))
        onSocketIOError();
}

void WirenestClient::dispatchRequest(const Message& message)
{
    const int id = static_cast<int>(message.targetController);
    const auto controller = getController(id);
    if (!controller)
        throw TLXException(fmt::format("Cannot handle server response. Unknown controller, id: {}", id));
    controller->handleMessage(message);
}

void WirenestClient::writePacket(ByteView packet, const Message& message)
{
    if (!m_socket)
        m_tunnel.send(packet);
    else if (message.isUDP)
        m_udpManager.send(packet, message.carriesSecret());
    else
        writeToSocket(packet);
}

void WirenestClient::writeToSocket(ByteView packet)
{
    const bool isBackedUp = m_socket->queuedBytes() > 0;
    m_socket->write(packet);
    if (!debug())
        return;
    if (isBackedUp)
        return logger().info("WRITE - Creating a new buffer");
    const std::size_t left = m_socket->queuedBytes();
    logger().info(fmt::format("WRITE - Written directly to outStream len:{}", packet.size() - left));
    if (left > 0)
        logger().info(fmt::format("WRITE - Creating a new buffer for remaining data len:{}", left));
}

void WirenestClient::onSocketIOError()
{
    fail(eventWithReason(WirenestEvent::kDisconnect, "IOError"));
}

void WirenestClient::onTKError(const std::string& message)
{
    fail(WirenestEvent(WirenestEvent::kIOError, {{"message", message}}));
}

void WirenestClient::onTKDisconnect()
{
    closeForGood(m_manualCloseTimer.isActive() ? kManual : kUnknown, true);
}

void WirenestClient::fail(const WirenestEvent& error)
{
    const std::weak_ptr session = m_session;
    killConnection();
    // A listener that has connected anew would take the error for the failure of that attempt.
    if (!session.expired())
        deliver(m_owner, &IWirenestEvents::onSocketIOError, error);
}

void WirenestClient::killConnection()
{
    disconnect(kUnknown);
}

void WirenestClient::destroy()
{
    if (m_connected)
        killConnection();
}

void WirenestClient::disconnect(const std::string& reason)
{
    const bool wasOpen = m_connected || isReconnecting();
    if (reason == kManual || m_manualCloseTimer.isActive())
        closeForGood(kManual, wasOpen);
    else if (m_reconnectionSeconds == 0 || !m_session)
        closeForGood(reason, wasOpen);
    else if (isReconnecting())
        reconnect();
    else
        beginReconnection();
}

void WirenestClient::disconnectAfter(platform::Seconds delay)
{
    if (!m_connected || isReconnecting())
        return disconnect(kManual);
    m_reconnectionSeconds = 0;
    if (!m_manualCloseTimer.isActive())
        m_manualCloseTimer.start(delay, [this] { disconnect(kManual); });
}

void WirenestClient::beginReconnection()
{
    releaseConnection();
    m_lostAt = platform::monotonicTime();
    const std::weak_ptr session = m_session;
    deliver(m_owner, &IWirenestEvents::onSocketReconnectionTry,
            eventWithReason(WirenestEvent::kReconnectionTry, kUnknown));
    if (!session.expired() && isReconnecting())
        reconnect();
}

void WirenestClient::reconnect()
{
    releaseConnection();
    const auto elapsed = saturate<std::int64_t>((platform::monotonicTime() - *m_lostAt).count());
    const std::int64_t secondsLeft = m_reconnectionSeconds - elapsed;
    if (secondsLeft <= 0) {
        logger().info("Reconnection attempts failed.");
        return stopReconnection();
    }
    m_reconnectionTimer.start(m_reconnectionDelay, [this] { open(); });
    logger().info(fmt::format("Reconnection attempt: {} sec.", secondsLeft));
}

void WirenestClient::stopReconnection()
{
    closeForGood(kUnknown, true);
}

void WirenestClient::releaseConnection()
{
    m_connected = false;
    m_socket.reset();
    m_tunnel.close();
    m_ioHandler.restart();
    m_reconnectionTimer.stop();
    m_manualCloseTimer.stop();
}

void WirenestClient::endSession()
{
    releaseConnection();
    m_udpManager.reset();
    m_keyFetch.reset();
    setCryptoKey(std::nullopt);
    m_reconnectionSeconds = 0;
    m_lostAt.reset();
}

void WirenestClient::closeForGood(const std::string& reason, bool isReported)
{
    endSession();
    m_useTunnelkit = false;
    if (isReported)
        deliver(m_owner, &IWirenestEvents::onSocketClose, eventWithReason(WirenestEvent::kDisconnect, reason));
}

} // namespace curtain::net
