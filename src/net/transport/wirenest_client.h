#pragma once

#include "net/transport/controllers.h"
#include "net/transport/crypto_initializer.h"
#include "net/transport/tunnel_client.h"
#include "net/transport/udp_manager.h"
#include "platform/tcp_socket.h"

namespace curtain::net {

/// The connection to the game server, over a socket or through the HTTP tunnel. It sends messages, gives those that
/// arrive to their controllers, and tries to get a lost connection back for as long as the server keeps the session.
///
/// The cipher key, the UDP channel and the reconnection window belong to the session: they outlast a reconnection, and
/// end when the connection ends for good or `connect` is called.
class WirenestClient final : private TLXIOHandler::Transport, private TKClient::Delegate {
public:
    /// The extension controller is there from the start; the owner adds the system controller.
    explicit WirenestClient(IWirenestEvents& owner);

    /// Throws `ArgumentError` for null, or for an id that is taken.
    void addController(int id, std::shared_ptr<BaseController> controller);
    /// Null when there is none.
    std::shared_ptr<BaseController> getController(int id) const;

    /// Starts a new session; whatever was going on ends without an event.
    void connect(const std::string& host, int port);

    /// Closes at once, and reports the reason unless there was neither a connection nor a reconnection. For any reason
    /// but "manual", an open reconnection window makes it a loss like any other.
    void disconnect(const std::string& reason);

    /// The "manual" disconnection, after a delay in which the last requests can leave. However the connection ends
    /// meanwhile, that is the one reason reported. A reconnection is given up at once.
    void disconnectAfter(platform::Seconds delay);

    /// Drops the connection as if the network had.
    void killConnection();
    void destroy();

    /// Gives up, and reports the close whether or not a connection was open.
    void stopReconnection();

    /// Writes nothing while not connected. Throws a `ClientException` when the message cannot be encoded or is too big.
    void send(const Message& message) { m_ioHandler.onDataWrite(message); }

    /// Reads the next bytes of the server's stream. It works without a connection too, for replaying or fuzzing one.
    void onReceived(ByteView chunk);

    bool connected() const override { return m_connected; }
    /// "socket" or "http"; "unknown" before the first `connect`.
    const std::string& connectionMode() const { return m_connectionMode; }
    /// "Not Connected" and -1 while not connected.
    std::string connectionIp() const { return m_connected ? m_host : "Not Connected"; }
    int connectionPort() const { return m_connected ? m_port : -1; }

    std::int64_t compressionThreshold() const { return m_ioHandler.format.compressionThreshold; }
    /// Throws `ArgumentError` below `kMinCompressionThreshold`.
    void setCompressionThreshold(std::int64_t bytes);
    static constexpr std::int64_t kMinCompressionThreshold = 100;
    std::int64_t maxMessageSize() const { return m_ioHandler.format.maxMessageSize; }
    void setMaxMessageSize(std::int64_t bytes) { m_ioHandler.format.maxMessageSize = bytes; }

    /// For how long after a loss new attempts are started; 0 for none.
    std::int64_t reconnectionSeconds() const { return m_reconnectionSeconds; }
    void setReconnectionSeconds(std::int64_t seconds) { m_reconnectionSeconds = std::max<std::int64_t>(seconds, 0); }
    std::int64_t reconnectionDelayMillis() const { return m_reconnectionDelay.count(); }
    void setReconnectionDelayMillis(std::int64_t delay) { m_reconnectionDelay = std::chrono::milliseconds(delay); }
    /// True from the loss until the owner, whose handshake has been answered, calls `finishReconnection`.
    bool isReconnecting() const { return m_lostAt.has_value(); }
    void finishReconnection() { m_lostAt.reset(); }

    /// Sends the next `connect` through the tunnel; the mode ends with that connection, or with the failed attempt.
    /// Throws `IllegalOperationError` while connected.
    void forceTunnelkit(bool use);
    bool useTunnelkit() const { return m_useTunnelkit; }
    platform::Seconds pollSpeed() const { return m_pollSpeed; }
    void setPollSpeed(platform::Seconds delay) { m_pollSpeed = delay; }
    TKClient& httpSocket() { return m_tunnel; }

    UDPManager& udpManager() { return m_udpManager; }

    /// Fetches the key with which all later packets are enciphered. The application hears the outcome through
    /// `onCryptoInit`, unless the session ends first.
    void initCrypto(const std::string& host, int httpsPort, const std::string& sessionToken);
    const std::optional<TLXCryptoKey>& cryptoKey() const { return m_ioHandler.format.cryptoKey; }
    void setCryptoKey(std::optional<TLXCryptoKey> key) { m_ioHandler.format.cryptoKey = std::move(key); }

private:
    void open();
    void onOpened();
    void onSocketIOError();
    void fail(const WirenestEvent& error);
    void writeToSocket(ByteView packet);

    void beginReconnection();
    void reconnect();

    void releaseConnection();
    void endSession();
    void closeForGood(const std::string& reason, bool isReported);

    bool debug() const override { return m_owner.debug(); }
    int mySelfId() const override { return m_owner.mySelfId(); }
    std::int64_t nextUdpPacketId() const override { return m_udpManager.nextUdpPacketId(); }
    void dispatchRequest(const Message& message) override;
    void writePacket(ByteView packet, const Message& message) override;

    void onTKConnect() override { onOpened(); }
    void onTKData(ByteView data) override { onReceived(data); }
    void onTKDisconnect() override;
    void onTKError(const std::string& message) override;

    IWirenestEvents& m_owner;
    std::map<int, std::shared_ptr<BaseController>> m_controllers;
    TLXIOHandler m_ioHandler{*this};

    std::string m_host;
    int m_port = 0;
    std::string m_connectionMode = "unknown";
    bool m_connected = false;
    /// Replaced by every `connect`. Watching it across a callback shows whether that moved on or destroyed the client.
    std::shared_ptr<void> m_session;

    std::optional<platform::TcpSocket> m_socket;
    TKClient m_tunnel{*this};
    bool m_useTunnelkit = false;
    platform::Seconds m_pollSpeed{0};
    UDPManager m_udpManager{m_owner, *this, m_ioHandler};
    std::optional<TLXCryptoInitializer> m_keyFetch;

    std::int64_t m_reconnectionSeconds = 0;
    std::chrono::milliseconds m_reconnectionDelay{1000};
    std::optional<platform::Seconds> m_lostAt;
    platform::Timer m_reconnectionTimer;
    platform::Timer m_manualCloseTimer;
};

} // namespace curtain::net
