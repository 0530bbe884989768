#pragma once

#include "net/client/config_loader.h"
#include "net/client/event_sender.h"
#include "net/client/lag_monitor.h"
#include "net/model/buddy_manager.h"
#include "net/model/room_manager.h"
#include "net/requests/base_request.h"
#include "net/transport/wirenest_client.h"

namespace curtain::net {

/// The one object that an application holds to talk to the game server. It connects, sends requests, keeps the model of
/// rooms, users and buddies, and tells its delegate all that happens. Main thread only.
class Tallix2XClient final : public ClientState, private IWirenestEvents {
public:
    /// The delegate is not owned; it may be null, or go first. It also becomes the logger's.
    Tallix2XClient(bool debug, ITLXEvents* delegate);
    Tallix2XClient(const Tallix2XClient&) = delete;
    Tallix2XClient& operator=(const Tallix2XClient&) = delete;

    /// The version of the protocol's API that the handshake announces.
    static std::string version() { return "1.6.2"; }
    bool debug() const override { return m_debug; }
    void setDebug(bool debug) { m_debug = debug; }
    ITLXEvents* delegate() const override { return m_events.application(); }

    /// What is left out comes from the configuration. Throws `ArgumentError` for a bad host or port, and only warns
    /// while a connection is up or under way. The outcome is heard through `onConnection`.
    void connect(std::optional<std::string> host = {}, int port = ConfigData::kNoPort);
    /// Keeps the configuration, unless the attempt is refused.
    void connectWithConfig(const ConfigData& config);
    /// Reads a file of the bundle and tells the delegate, before it returns. Throws as `verifyConfigData` does.
    void loadConfig(const std::string& fileName = "tlx-config.xml", bool connectOnSuccess = true);
    /// Throws `ArgumentError` unless there are a host, a port and a zone.
    static void verifyConfigData(const ConfigData& config);
    const std::optional<ConfigData>& config() const { return m_config; }
    /// What the next handshake says of this client. It is forgotten when that connection ends.
    void setClientDetails(std::string platform, std::string version);

    /// Logs and drops a request that is invalid, or that comes while not connected; silently drops a join while another
    /// is unanswered. Throws a `ClientException` for one that cannot be encoded or is too big.
    void send(BaseRequest& request);
    void send(BaseRequest&& request) { send(request); }

    /// Ends the connection, or the reconnection, with the reason "manual".
    void disconnect();
    /// Drops the connection as if the network had. An attempt that has not got through yet ends without an event.
    void killConnection();

    bool isConnected() const { return m_wirenest.connected(); }
    bool isConnecting() const { return m_attempt == Attempt::Running; }
    bool isJoining() const { return m_isJoining; }
    const std::string& connectionMode() const { return m_wirenest.connectionMode(); }
    std::string currentIp() const { return m_wirenest.connectionIp(); }
    int currentPort() const { return m_wirenest.connectionPort(); }
    std::int64_t compressionThreshold() const { return m_wirenest.compressionThreshold(); }
    std::int64_t getReconnectionSeconds() const { return m_wirenest.reconnectionSeconds(); }
    void setReconnectionSeconds(std::int64_t seconds) { m_wirenest.setReconnectionSeconds(seconds); }
    WirenestClient& getSocketEngine() { return m_wirenest; }

    /// What is left out comes from the configuration. Throws `ArgumentError` for a bad host or port.
    void initUDP(std::optional<std::string> host = {}, int port = ConfigData::kNoPort);
    /// Fetches the key that enciphers all later packets.
    void initCrypto();
    /// Needs a login. The delegate hears the average through `onPingPong`.
    void enableLagMonitor(bool enable, platform::Seconds interval = platform::Seconds(4), int queueSize = 10);
    /// Null until it has been enabled on this connection.
    LagMonitor* lagMonitor() const { return m_lagMonitor.get(); }
    /// Needs a configuration and a login.
    std::optional<std::string> httpUploadURI() const;

    UserPtr mySelf() const override { return m_mySelf; }
    /// Empty while not logged in.
    const std::string& currentZone() const { return m_currentZone; }
    std::string sessionToken() const override { return m_sessionToken; }
    std::string configuredZone() const override { return m_config ? m_config->zone : ""; }

    /// The managers are replaced when a login or a connection ends: ask for them anew.
    TLXGlobalUserManager& userManager() const { return *m_userManager; }
    TLXRoomManager& roomManager() const { return *m_roomManager; }
    TLXBuddyManager& buddyManager() const override { return *m_buddyManager; }

    RoomPtr lastJoinedRoom() const override { return m_lastJoinedRoom; }
    RoomList joinedRooms() const override { return m_roomManager->getJoinedRooms(); }
    RoomList roomList() const { return m_roomManager->getRoomList(); }
    RoomPtr getRoomById(int id) const { return m_roomManager->getRoomById(id); }
    RoomPtr getRoomByName(const std::string& name) const { return m_roomManager->getRoomByName(name); }
    RoomList getRoomListFromGroup(const std::string& group) const { return m_roomManager->getRoomListFromGroup(group); }

private:
    friend class SystemController;

    /// An attempt is interrupted when its connection closes before the handshake has been answered. If an I/O error did
    /// that, the transport says so next.
    enum class Attempt { None, Running, Interrupted };

    bool mayConnect() const;
    void startAttempt(const std::string& host, int port);
    void failAttempt(const std::string* errorMessage);
    void sendHandshakeRequest(bool isReconnection);
    void handleConnectionProblem(const WirenestEvent& error);

    void handleHandshake(const TLXObject& answer);
    void handleLogout();
    void handleClientDisconnection(const std::string& reason);
    void handleReconnectionFailure();

    void forgetLogin();
    void forgetSession();

    int mySelfId() const override { return m_mySelf ? m_mySelf->id() : 0; }
    void onSocketConnect(const WirenestEvent& event) override;
    void onSocketReconnectionTry(const WirenestEvent& event) override;
    void onSocketIOError(const WirenestEvent& event) override;
    void onSocketClose(const WirenestEvent& event) override;

    bool m_debug;
    EventSender m_events;
    /// Watching it across a callback shows whether that destroyed the client.
    std::shared_ptr<void> m_lifetime = std::make_shared<char>();

    std::optional<ConfigData> m_config;
    std::string m_clientDetails;
    std::string m_lastIpAddress;
    Attempt m_attempt = Attempt::None;

    std::string m_sessionToken;
    std::string m_currentZone;
    UserPtr m_mySelf;
    RoomPtr m_lastJoinedRoom;
    bool m_isJoining = false;
    std::shared_ptr<TLXGlobalUserManager> m_userManager;
    std::shared_ptr<TLXRoomManager> m_roomManager;
    std::unique_ptr<TLXBuddyManager> m_buddyManager;
    std::unique_ptr<LagMonitor> m_lagMonitor;

    WirenestClient m_wirenest{*this};
};

} // namespace curtain::net
