// The client as an application uses it, over real sockets.

#include "listener.h"
#include "net/client/tallix2x_client.h"
#include "net/requests/room_requests.h"
#include "net/requests/session_requests.h"
#include "support/hex.h"
#include "support/net/client_checks.h"
#include "support/net/loopback_web.h"
#include "support/net/wire_values.h"

#include <random>

namespace curtain::test {
namespace {

using namespace net;
using platform::Seconds;
using testing::AssertionResult;

constexpr char kHost[] = "127.0.0.1";
constexpr char kConnected[] = "connection success=true";
constexpr char kJoined[] = "extensionResponse cmd=joined params={room,user,users}";
/// Nothing can listen there.
constexpr int kDeadPort = 0;

struct Player : Listener {
    Player() { client.getSocketEngine().setReconnectionDelayMillis(10); }

    AssertionResult connects(int port)
    {
        client.connect(kHost, port);
        return hears({kConnected});
    }

    AssertionResult logsIn(const std::string& name = "Ann")
    {
        client.send(LoginRequest(name, "", "qd"));
        return hears({"login data={} user=" + name + "* zone=qd"});
    }

    AssertionResult joins(const std::string& room)
    {
        client.send(JoinRoomRequest(room));
        return hears({"roomJoin room=" + room + '*', kJoined});
    }

    /// Whether a command comes back from the server as it was sent.
    AssertionResult echoes(const TLXObject& params = {{"n", 1}}, bool useUDP = false)
    {
        client.send(ExtensionRequest("echo", params, nullptr, useUDP));
        const AssertionResult heard = hears({"extensionResponse cmd=echo params={" + params.getKeys().at(0) + '}'});
        return heard ? AssertionResult(latest.get<TLXObject>("params") == params) : heard;
    }

    Tallix2XClient client{false, this};
};

class Session : public testing::Test {
protected:
    void logIn(int reconnectionSeconds = 0)
    {
        server.options.reconnectionSeconds = reconnectionSeconds;
        EXPECT_TRUE(ann.connects(server.port()));
        EXPECT_TRUE(ann.logsIn());
    }

    /// Leaves the client reconnecting to a server that does not answer.
    void loseTheServer()
    {
        server.setListening(false);
        server.dropConnections();
        EXPECT_TRUE(ann.hears({"connectionRetry"}));
    }

    std::vector<TLXObject> requests(int actionId) const
    {
        std::vector<TLXObject> contents;
        for (const auto& request : server.requests()) {
            if (request.message.id == actionId)
                contents.push_back(request.message.content);
        }
        return contents;
    }

    LoopbackServer server;
    Player ann;
    Tallix2XClient& client = ann.client;
};

class WebSession : public Session {
protected:
    LoopbackWeb web{server};
    ConfigData config{.host = kHost,
                      .port = server.port(),
                      .udpHost = kHost,
                      .udpPort = server.port(),
                      .zone = "qd",
                      .httpPort = web.http.port(),
                      .httpsPort = web.https.port(),
                      .tunnelkitPollingRate = Seconds(0.02)};
};

TEST_F(Session, TwoPlayersLogInJoinAndExchangeACommand)
{
    server.options = {.compressionThreshold = 2000, .maxMessageSize = 500'000};
    client.setClientDetails("Linux", "6:1");
    logIn();
    EXPECT_EQ(requests(action::Handshake).at(0), TLXObject({{"api", "1.6.2"}, {"cl", "Linux:6 1"}}));
    EXPECT_EQ(client.sessionToken().size(), 32u);
    EXPECT_EQ(client.compressionThreshold(), 2000);
    EXPECT_EQ(client.getSocketEngine().maxMessageSize(), 500'000);
    EXPECT_EQ(client.currentZone(), "qd");
    ASSERT_TRUE(ann.joins("line1"));

    Player bob;
    ASSERT_TRUE(bob.connects(server.port()) && bob.logsIn("Bob") && bob.joins("line1"));
    EXPECT_TRUE(ann.hears({"userEnterRoom room=line1* user=Bob"}));
    EXPECT_EQ(client.lastJoinedRoom()->userCount(), 2);

    bob.client.send(ExtensionRequest("ClientCmd", TLXObject{{"broadcast", 1}}, bob.client.lastJoinedRoom()));
    EXPECT_TRUE(ann.hears({"extensionResponse cmd=ClientCmd params={broadcast} sourceRoom=2"}));

    bob.client.disconnect();
    EXPECT_TRUE(ann.hears({"userExitRoom room=line1* user=Bob"}));
    EXPECT_EQ(client.userManager().userCount(), 1);
    EXPECT_EQ(requests(action::ManualDisconnection).size(), 0u);
}

TEST_F(Session, PacketsMayBeSplitCompressedOrLong)
{
    server.options.pieceSize = 1;
    logIn();
    ASSERT_TRUE(ann.joins("Lobby"));

    server.options.pieceSize = 0;
    Bytes noise(100'000);
    std::generate(noise.begin(), noise.end(), std::mt19937());
    EXPECT_TRUE(ann.echoes({{"noise", noise}}));
    EXPECT_TRUE(server.requests().back().header.compressed && server.requests().back().header.bigSized);
}

TEST_F(Session, CallsAtTheWrongTimeOrWithBadArgumentsAreRefused)
{
    EXPECT_EQ(thrownBy([&] { client.connect(); }), "ArgumentError: Invalid connection host/address");
    EXPECT_EQ(thrownBy([&] { client.connect("", 1); }), "ArgumentError: Invalid connection host/address");
    EXPECT_EQ(thrownBy([&] { client.connect(kHost, 65536); }), "ArgumentError: Invalid connection port");
    client.send(PingPongRequest());
    client.disconnect();
    client.initUDP(kHost, 1);
    client.enableLagMonitor(true);

    client.connect(kHost, server.port());
    client.connect(kHost, kDeadPort);
    ASSERT_TRUE(ann.hears({kConnected}));
    client.connectWithConfig({.port = kDeadPort, .zone = "z"});
    client.setClientDetails("late", "1");
    client.send(ExtensionRequest("", std::nullopt));
    EXPECT_EQ(thrownBy([&] { client.initUDP(); }), "ArgumentError: Invalid Host/Ip Address supplied");
    EXPECT_EQ(thrownBy([&] { client.initUDP(kHost, 0); }), "ArgumentError: Invalid UDP port supplied");

    EXPECT_EQ(ann.log,
              "WARN Not connected: can't send any request: [Request: 29]\n"
              "INFO You are not connected...\n"
              "INFO Cannot initialize UDP protocol until the client is connected to TLX2X.\n"
              "WARN Lag Monitoring requires that you are logged in a Zone!\n"
              "WARN A connection attempt is already running\n"
              "WARN Already connected!\n"
              "WARN SetClientDetails must be called before the connection is started\n"
              "WARN \tMissing extension command\n\tMissing extension parameters\n\n");
    EXPECT_TRUE(ann.echoes());
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(client.config());
}

TEST_F(Session, OnlyAJoinThatIsUnderWayHoldsUpAnother)
{
    server.options = {.compressionThreshold = 10'000, .maxMessageSize = 200};
    logIn();
    client.send(JoinRoomRequest(""));
    EXPECT_NE(thrownBy([&] { client.send(JoinRoomRequest(std::string(300, 'x'))); }), "");
    client.send(JoinRoomRequest(99));
    client.send(JoinRoomRequest("dropped"));
    EXPECT_TRUE(ann.hears({"roomJoinError errorMessage=Requested room doesn't exist"}));
    EXPECT_TRUE(ann.joins("Lobby"));
    EXPECT_EQ(requests(action::JoinRoom).size(), 2u);
}

TEST_F(Session, AFailedAttemptCanBeRetriedFromTheListener)
{
    ann.on("connection success=false", [&] { client.connect(kHost, server.port()); });
    client.connect(kHost, kDeadPort);
    EXPECT_TRUE(ann.hears({"connection success=false", kConnected}));
}

TEST_F(Session, AnAttemptThatIsKilledLeavesTheClientFreeToConnect)
{
    client.connect(kHost, server.port());
    client.killConnection();
    EXPECT_TRUE(ann.connects(server.port()));
}

TEST_F(Session, AHandshakeThatIsRefusedOrCutOffLeavesTheClientFreeToConnect)
{
    server.refuse(action::Handshake, 0, {"1.6.2"});
    client.connect(kHost, server.port());
    EXPECT_TRUE(ann.hears(
        {"connection errorMessage=Client API version is obsolete: 1.6.2, Required version: {1} success=false"}));
    server.dropConnections();
    EXPECT_TRUE(ann.hears({"connectionLost reason=unknown"}));

    server.answer(action::Handshake, {});
    client.connect(kHost, server.port());
    ASSERT_TRUE(waitUntil([&] { return requests(action::Handshake).size() == 2; }));
    server.dropConnections();
    EXPECT_TRUE(ann.hears({"connectionLost reason=unknown"}));

    client.connect(kHost, server.port());
    ASSERT_TRUE(waitUntil([&] { return requests(action::Handshake).size() == 3; }));
    server.sendBytes(fromHex("88 ff ff ff ff"));
    EXPECT_TRUE(ann.hears({"connectionLost reason=unknown", "connection success=false"}));

    server.answerAsUsual(action::Handshake);
    EXPECT_TRUE(ann.connects(server.port()));
    server.sendBytes(fromHex("88 ff ff ff ff"));
    EXPECT_TRUE(ann.hears({"connectionLost reason=unknown"}));
    EXPECT_TRUE(ann.hearsNothingMore());
}

TEST_F(Session, UnusableLimitsKeepTheDefaultsAndNoLimitOutlivesItsSession)
{
    server.options = {.compressionThreshold = 100, .maxMessageSize = 1};
    ASSERT_TRUE(ann.connects(server.port()));
    client.killConnection();
    EXPECT_TRUE(ann.hears({"connectionLost reason=unknown"}));

    server.options = {.compressionThreshold = 99, .maxMessageSize = 0};
    ASSERT_TRUE(ann.connects(server.port()));
    EXPECT_EQ(client.compressionThreshold(), 2'000'000);
    EXPECT_EQ(client.getSocketEngine().maxMessageSize(), 10'000);
}

TEST_F(Session, AKickedPlayerMayConnectAgainFromTheListener)
{
    logIn(60);
    ann.on("connectionLost reason=kick", [&] {
        EXPECT_FALSE(client.mySelf() || !client.roomList().empty() || !client.sessionToken().empty());
        client.setClientDetails("again", "2");
        client.connect(kHost, server.port());
    });
    server.send({.id = action::ClientDisconnection, .content = {{"dr", wireByte(1)}}});
    EXPECT_TRUE(ann.hears({"connectionLost reason=kick", kConnected}));
    EXPECT_EQ(requests(action::Handshake).at(1), TLXObject({{"api", "1.6.2"}, {"cl", "again:2"}}));
    EXPECT_TRUE(ann.logsIn());
}

TEST_F(Session, ALostConnectionResumesWithItsModelAndWithoutItsPendingJoin)
{
    logIn(60);
    ASSERT_TRUE(ann.joins("Lobby"));
    const RoomPtr lobby = client.lastJoinedRoom();
    server.answer(action::JoinRoom, {});
    client.send(JoinRoomRequest("lost"));
    server.dropConnections();
    EXPECT_TRUE(ann.hears({"connectionRetry", "connectionResume"}));
    EXPECT_EQ(requests(action::Handshake).at(1).getUtfString("rt"), client.sessionToken());
    EXPECT_EQ(client.lastJoinedRoom(), lobby);

    server.answerAsUsual(action::JoinRoom);
    client.send(JoinRoomRequest("line2"));
    EXPECT_TRUE(ann.hears({"userExitRoom room=Lobby user=Ann*", "roomJoin room=line2*", kJoined}));

    server.dropConnections();
    server.forgetSessions();
    EXPECT_TRUE(ann.hears({"connectionRetry", "connectionLost reason=unknown"}));
    EXPECT_FALSE(client.mySelf());
}

TEST_F(Session, DisconnectingReportsOneManualLoss)
{
    logIn(60);
    client.disconnect();
    ASSERT_TRUE(waitUntil([&] { return requests(action::ManualDisconnection).size() == 1; }));
    server.dropConnections();
    EXPECT_TRUE(ann.hears({"connectionLost reason=manual"}));

    logIn(60);
    loseTheServer();
    client.disconnect();
    server.setListening(true);
    EXPECT_TRUE(ann.hears({"connectionLost reason=manual"}));
    EXPECT_TRUE(ann.hearsNothingMore());
}

TEST_F(Session, ConnectingDuringAReconnectionStartsAfresh)
{
    logIn(60);
    loseTheServer();
    LoopbackServer other;
    EXPECT_TRUE(ann.connects(other.port()));
    EXPECT_TRUE(ann.logsIn());
}

TEST_F(Session, TheLagMonitorPingsUntilTheLogoutAndTheConnectionStays)
{
    logIn();
    client.enableLagMonitor(true, Seconds(0.001));
    client.enableLagMonitor(true, Seconds(3600));
    ASSERT_TRUE(waitUntil([&] { return !ann.events.empty(); }));
    EXPECT_TRUE(ann.hears({fmt::format("pingPong lagValue={}", client.lagMonitor()->averagePingTime())}));
    EXPECT_TRUE(ann.hearsNothingMore());

    server.answer(action::PingPong, {});
    client.enableLagMonitor(true, Seconds(0.001));
    EXPECT_TRUE(waitUntil([&] { return requests(action::PingPong).size() > 3; }));
    client.send(LogoutRequest());
    EXPECT_TRUE(ann.hears({"logout zoneName=qd"}));
    EXPECT_FALSE(client.lagMonitor()->isRunning());
    EXPECT_NE(client.sessionToken(), "");
    EXPECT_TRUE(ann.logsIn("Bea"));
}

TEST(LagMonitor, AveragesTheLastFewWholeMilliseconds)
{
    LagMonitor monitor(Seconds(1), 3, [] {});
    const auto answerAfter = [&](double milliseconds) {
        return monitor.onPingPong(monitor.lastPingTime() + Seconds(milliseconds / 1000));
    };
    EXPECT_EQ(monitor.averagePingTime(), 0);
    const std::vector averages{answerAfter(100.9), answerAfter(200.9), answerAfter(300.9), answerAfter(400.9)};
    EXPECT_EQ(averages, std::vector({100, 150, 200, 300}));
    monitor.setQueueSize(0);
    EXPECT_EQ(answerAfter(12.9), 12);
}

TEST_F(Session, TheDebugLogShowsNoSecret)
{
    client.setDebug(true);
    ASSERT_TRUE(ann.connects(server.port()));
    client.send(LoginRequest("Ann", "pw", "qd", TLXObject{{"UV", "sesame"}}));
    EXPECT_TRUE(ann.hears({"login data={} user=Ann* zone=qd"}));
    EXPECT_TRUE(ann.echoes({{"text", "}} {"}}));
    EXPECT_TRUE(ann.logged("INFO sending handshake request: isReconnection : NO"));
    EXPECT_TRUE(ann.logged("INFO Handling Message: Login: { Message id: 1 }"));
    EXPECT_FALSE(ann.logged("sesame") || ann.logged(client.sessionToken().substr(0, 8)));
}

TEST_F(WebSession, AFailedSocketFallsBackToTheTunnel)
{
    config.port = kDeadPort;
    client.connectWithConfig(config);
    ASSERT_TRUE(ann.hears({"connectionAttemptHttp", kConnected}));
    EXPECT_EQ(client.connectionMode(), "http");
    EXPECT_EQ(client.getSocketEngine().httpSocket().pollSpeed(), Seconds(0.02));
    EXPECT_TRUE(ann.logsIn() && ann.joins("Lobby") && ann.echoes());
    client.disconnect();
    EXPECT_TRUE(ann.hears({"connectionLost reason=manual"}));

    web.http.serve(LoopbackWeb::kTunnelPath, {.status = 500});
    client.connect();
    ASSERT_TRUE(waitUntil([&] { return ann.events.size() == 2; }));
    const auto message = ann.latest.get<std::string>("errorMessage");
    EXPECT_TRUE(ann.hears({"connectionAttemptHttp", "connection errorMessage=" + message + " success=false"}));

    config.useTunnelkit = false;
    client.connectWithConfig(config);
    EXPECT_TRUE(ann.hears({"connection success=false"}));
}

TEST_F(WebSession, TheConfigurationSuppliesTheKeyTheZoneAndTheUdpChannel)
{
    client.connectWithConfig(config);
    ASSERT_TRUE(ann.hears({kConnected}));
    EXPECT_EQ(client.httpUploadURI(), std::nullopt);
    client.initCrypto();
    ASSERT_TRUE(ann.hears({"cryptoInit success=true"}));
    EXPECT_EQ(web.https.requests().at(0).body, "SessToken=" + client.sessionToken());

    client.send(LoginRequest("Ann"));
    ASSERT_TRUE(ann.hears({"login data={} user=Ann* zone=qd"}));
    EXPECT_TRUE(server.requests().back().header.encrypted);
    EXPECT_EQ(client.httpUploadURI(), web.http.url("/Tunnelkit/TLX2XFileUpload?sessHashId=" + client.sessionToken()));

    client.initUDP();
    ASSERT_TRUE(ann.hears({"udpInit success=true"}));
    EXPECT_TRUE(ann.echoes({{"n", 2}}, true));
    EXPECT_TRUE(server.requests().back().message.isUDP);
}

} // namespace
} // namespace curtain::test
