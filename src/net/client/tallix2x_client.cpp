#include "net/client/tallix2x_client.h"

#include "net/client/system_controller.h"
#include "net/requests/session_requests.h"
#include "net/transport/server_request.h"

#include <fmt/core.h>

#include <algorithm>

namespace curtain::net {

namespace {

constexpr int kMaxPort = 65535;
constexpr platform::Seconds kDisconnectDelay{0.1};

std::string errorLines(const TLXValidationException& exception)
{
    std::string lines;
    for (const std::string& error : exception.errors())
        lines += '\t' + error + '\n';
    return lines;
}

} // namespace

Tallix2XClient::Tallix2XClient(bool debug, ITLXEvents* delegate)
    : m_debug(debug)
    , m_events(delegate)
{
    m_wirenest.addController(kSystemControllerId, std::make_shared<SystemController>(*this));
    forgetSession();
    logger().setEnableEventDispatching(true);
    logger().setDelegate(delegate);
    if (m_debug)
        logger().info("TLX2X API version: " + version());
}

void Tallix2XClient::verifyConfigData(const ConfigData& config)
{
    if (config.host.empty())
        throw ArgumentError("Invalid Host/IpAddress in config");
    if (config.port < 0 || config.port > kMaxPort)
        throw ArgumentError("Invalid TCP port in config");
    if (config.zone.empty())
        throw ArgumentError("Invalid Zone name in config");
}

void Tallix2XClient::loadConfig(const std::string& fileName, bool connectOnSuccess)
{
    const std::optional<ConfigData> config = ConfigLoader::loadConfig(fileName);
    if (!config)
        return m_events.deliver(&ITLXEvents::onConfigLoadFailure, TLXEvent::kConfigLoadFailure);
    verifyConfigData(*config);
    m_config = config;

    const std::weak_ptr lifetime = m_lifetime;
    m_events.deliver(&ITLXEvents::onConfigLoadSuccess, TLXEvent::kConfigLoadSuccess, {{"cfg", config}});
    if (connectOnSuccess && !lifetime.expired())
        connect(config->host, config->port);
}

void Tallix2XClient::setClientDetails(std::string platform, std::string version)
{
    if (isConnected())
        return logger().warn("SetClientDetails must be called before the connection is started");
    // The colon is what tells the two apart.
    std::replace(platform.begin(), platform.end(), ':', ' ');
    std::replace(version.begin(), version.end(), ':', ' ');
    m_clientDetails = platform + ':' + version;
}

void Tallix2XClient::connect(std::optional<std::string> host, int port)
{
    if (!mayConnect())
        return;
    if (m_config && !host)
        host = m_config->host;
    if (m_config && port == ConfigData::kNoPort)
        port = m_config->port;
    if (!host || host->empty())
        throw ArgumentError("Invalid connection host/address");
    if (port < 0 || port > kMaxPort)
        throw ArgumentError("Invalid connection port");
    startAttempt(*host, port);
}

void Tallix2XClient::connectWithConfig(const ConfigData& config)
{
    verifyConfigData(config);
    if (!mayConnect())
        return;
    m_config = config;
    startAttempt(config.host, config.port);
}

bool Tallix2XClient::mayConnect() const
{
    if (!isConnected() && !isConnecting())
        return true;
    logger().warn(isConnected() ? "Already connected!" : "A connection attempt is already running");
    return false;
}

void Tallix2XClient::startAttempt(const std::string& host, int port)
{
    // A reconnection that this attempt replaces has left its login behind.
    forgetSession();
    m_lastIpAddress = host;
    m_attempt = Attempt::Running;
    m_wirenest.connect(host, port);
}

void Tallix2XClient::failAttempt(const std::string* errorMessage)
{
    m_attempt = Attempt::None;
    m_events.deliver(&ITLXEvents::onConnection, TLXEvent::kConnection,
                     {{"success", false}, {"errorMessage", errorMessage}});
}

void Tallix2XClient::send(BaseRequest& request)
{
    if (!isConnected())
        return logger().warn("Not connected: can't send any request: " + request.description());
    const bool isJoin = request.getId() == RequestId::JoinRoom;
    if (isJoin && m_isJoining)
        return;
    try {
        request.validate(*this);
        request.execute(*this);
        m_wirenest.send(request.getMessage());
    } catch (const TLXValidationException& exception) {
        return logger().warn(errorLines(exception));
    }
    // Only now, since a join that never left is never answered.
    if (isJoin)
        m_isJoining = true;
}

void Tallix2XClient::disconnect()
{
    if (!isConnected() && !m_wirenest.isReconnecting())
        return logger().info("You are not connected...");
    if (isConnected() && getReconnectionSeconds() > 0)
        send(ManualDisconnectionRequest());
    m_attempt = Attempt::None;
    m_wirenest.disconnectAfter(kDisconnectDelay);
}

void Tallix2XClient::killConnection()
{
    // The transport reports no close for a connection that never opened.
    if (!isConnected())
        m_attempt = Attempt::None;
    m_wirenest.killConnection();
}

void Tallix2XClient::initUDP(std::optional<std::string> host, int port)
{
    if (!isConnected())
        return logger().info("Cannot initialize UDP protocol until the client is connected to TLX2X.");
    if (m_config && !host)
        host = m_config->udpHost;
    if (m_config && port == ConfigData::kNoPort)
        port = m_config->udpPort;
    if (!host || host->empty())
        throw ArgumentError("Invalid Host/Ip Address supplied");
    if (port < 1 || port > kMaxPort)
        throw ArgumentError("Invalid UDP port supplied");
    m_wirenest.udpManager().initialize(*host, port);
}

void Tallix2XClient::initCrypto()
{
    const ConfigData config = m_config.value_or(ConfigData{.host = m_lastIpAddress});
    m_wirenest.initCrypto(config.host, config.httpsPort, m_sessionToken);
}

void Tallix2XClient::enableLagMonitor(bool enable, platform::Seconds interval, int queueSize)
{
    if (!m_mySelf)
        return logger().warn("Lag Monitoring requires that you are logged in a Zone!");
    if (enable) {
        m_lagMonitor = std::make_unique<LagMonitor>(interval, queueSize, [this] { send(PingPongRequest()); });
        m_lagMonitor->start();
    } else if (m_lagMonitor) {
        m_lagMonitor->stop();
    }
}

std::optional<std::string> Tallix2XClient::httpUploadURI() const
{
    if (!m_config || !m_mySelf)
        return std::nullopt;
    return serverUrl("http", m_config->host, m_config->httpPort,
                     "Tunnelkit/TLX2XFileUpload?sessHashId=" + encodeString(m_sessionToken));
}

void Tallix2XClient::onSocketConnect(const WirenestEvent& event)
{
    sendHandshakeRequest(event.get<bool>("_isReconnection"));
}

void Tallix2XClient::sendHandshakeRequest(bool isReconnection)
{
    if (m_debug)
        logger().info(fmt::format("sending handshake request: isReconnection : {}", isReconnection ? "YES" : "NO"));
    send(HandshakeRequest(version(), isReconnection ? std::optional(m_sessionToken) : std::nullopt, m_clientDetails));
}

void Tallix2XClient::handleHandshake(const TLXObject& answer)
{
    if (const auto errorMessage = SystemController::errorIn(answer))
        return failAttempt(&*errorMessage);

    m_sessionToken = answer.getUtfString("tk").value_or("");
    if (const int threshold = answer.getInt("ct"); threshold >= WirenestClient::kMinCompressionThreshold)
        m_wirenest.setCompressionThreshold(threshold);
    if (const int size = answer.getInt("ms"); size > 0)
        m_wirenest.setMaxMessageSize(size);

    m_attempt = Attempt::None;
    if (m_wirenest.isReconnecting()) {
        m_wirenest.finishReconnection();
        m_events.deliver(&ITLXEvents::onConnectionResume, TLXEvent::kConnectionResume);
    } else {
        m_events.deliver(&ITLXEvents::onConnection, TLXEvent::kConnection, {{"success", true}});
    }
}

void Tallix2XClient::onSocketIOError(const WirenestEvent& event)
{
    if (m_attempt == Attempt::None)
        return;
    logger().warn("A connection attempt failed (2)");
    handleConnectionProblem(event);
}

void Tallix2XClient::handleConnectionProblem(const WirenestEvent& error)
{
    logger().warn("Cannot initialize Socket connection to TLX2X.");
    if (connectionMode() != "socket" || !m_config || !m_config->useTunnelkit)
        return failAttempt(error.find<std::string>("message"));

    m_wirenest.forceTunnelkit(true);
    m_wirenest.setPollSpeed(m_config->tunnelkitPollingRate);
    startAttempt(m_lastIpAddress, m_config->httpPort);
    m_events.deliver(&ITLXEvents::onConectionAttempHTTP, TLXEvent::kConnectionAttemptHttp);
}

void Tallix2XClient::onSocketReconnectionTry(const WirenestEvent&)
{
    // A join that was under way may have gone down with the connection.
    m_isJoining = false;
    m_events.deliver(&ITLXEvents::onConnectionRetry, TLXEvent::kConnectionRetry);
}

void Tallix2XClient::onSocketClose(const WirenestEvent& event)
{
    m_attempt = isConnecting() ? Attempt::Interrupted : Attempt::None;
    forgetSession();
    m_clientDetails.clear();
    m_events.deliver(&ITLXEvents::onConnectionLost, TLXEvent::kConnectionLost,
                     {{"reason", event.find<std::string>("reason")}});
}

void Tallix2XClient::handleClientDisconnection(const std::string& reason)
{
    // First, because whoever hears of the loss may start the next session at once.
    forgetSession();
    setReconnectionSeconds(0);
    m_wirenest.disconnect(reason);
}

void Tallix2XClient::handleReconnectionFailure()
{
    m_wirenest.stopReconnection();
}

void Tallix2XClient::handleLogout()
{
    forgetLogin();
    m_buddyManager->handleLogout();
    if (m_lagMonitor)
        m_lagMonitor->stop();
}

void Tallix2XClient::forgetLogin()
{
    m_userManager = std::make_shared<TLXGlobalUserManager>(this);
    m_roomManager = std::make_shared<TLXRoomManager>(this);
    m_isJoining = false;
    m_lastJoinedRoom.reset();
    m_currentZone.clear();
    m_mySelf.reset();
}

void Tallix2XClient::forgetSession()
{
    forgetLogin();
    m_buddyManager = std::make_unique<TLXBuddyManager>();
    m_lagMonitor.reset();
    m_sessionToken.clear();

    // One server's limits must not stand in the way of the handshake with the next.
    const PacketFormat defaults;
    m_wirenest.setCompressionThreshold(defaults.compressionThreshold);
    m_wirenest.setMaxMessageSize(defaults.maxMessageSize);
}

} // namespace curtain::net
