/*
 * Exercises the transport over its plain socket, from login and packet framing to closing and
 * reconnection, against a server that can split, refuse or drop what it handles. A lost connection
 * is heard as a close, or as a retry when the login granted a window, and a deliberate end must
 * leave no attempt or timer behind. Listeners set with client.on() act in the middle of an event,
 * where the transport's state can change beneath the code that is reporting it. Socket and
 * Reconnection are one fixture under two suite names.
 */
#include "bare_client.h"
#include "support/hex.h"

#include <random>

namespace curtain::test {
namespace {

using namespace net;
using platform::Seconds;
using Socket = TransportTest;
using Reconnection = TransportTest;

// In seconds, and far longer than a test runs, so a reconnection ends for the reason under test
// and not because its window closed.
constexpr int kLongWindow = 600;

Bytes noise(std::size_t size)
{
    Bytes bytes(size);
    // The engine has its default seed, so the bytes are the same in each run. Random bytes hardly
    // compress, which keeps a packet big even when it is compressed.
    std::generate(bytes.begin(), bytes.end(), std::mt19937());
    return bytes;
}

TEST_F(Socket, TwoPlayersLogInJoinAndExchangeCommands)
{
    EXPECT_EQ(transport.connectionMode(), "unknown");
    logIn();
    EXPECT_EQ(transport.connectionMode(), "socket");
    EXPECT_EQ(transport.connectionPort(), server.port());

    const Message join{action::JoinRoom, 0, {{"n", "line1"}}};
    transport.send(join);
    ASSERT_TRUE(client.hears({"action 4", "command joined"}));
    BareClient other;
    ASSERT_TRUE(other.connects(server.port()) && other.logsIn());
    other.transport->send(join);
    ASSERT_TRUE(other.hears({"action 4", "command joined"}));
    EXPECT_EQ(other.message.content.getTLXArray("ul")->size(), 2u);

    other.command("mine");
    other.command("ours", {{"broadcast", 1}});
    EXPECT_TRUE(other.hears({"command mine", "command ours"}));
    other.transport->disconnect("manual");
    // Nothing was awaited here since this client's own join, so its trail still holds the other
    // player's arrival, broadcast and departure, in that order. The command "mine" went back to
    // its sender alone.
    EXPECT_TRUE(client.hears({"action 1000", "command ours", "action 1004"}));
    EXPECT_EQ(client.response.get<TLXObject>("params"), (TLXObject{{"broadcast", 1}}));

    server.refuse(action::Login, 4, {"Ann"});
    // A second login on the same connection; logsIn() is satisfied by the refusal, and the code
    // tells the two apart.
    ASSERT_TRUE(client.logsIn());
    EXPECT_EQ(client.message.content.getShort("ec"), 4);
}

TEST_F(Socket, PacketsMayComeByteByByteOrManyAtOnce)
{
    // Single bytes force the reader to keep an unfinished packet from one read to the next. The
    // burst of 200 commands below tries the reverse, where one read may bring several packets.
    server.options.pieceSize = 1;
    logIn();
    server.options.pieceSize = 0;

    std::vector<std::string> echoes;
    for (int i = 0; i < 200; ++i) {
        client.command(std::to_string(i));
        echoes.push_back(fmt::format("command {}", i));
    }
    EXPECT_TRUE(client.hears(echoes));
}

TEST_F(Socket, BigPacketsAreCompressedAndNeitherBlockNorOvertake)
{
    logIn();
    const TLXObject big{{"bytes", noise(70'000)}};
    // 70,000 bytes exceed the default limit. The refusal leaves the connection usable, as the same
    // object goes out once the limit is raised.
    EXPECT_THROW(client.command("refused", big), ClientException);
    transport.setMaxMessageSize(16 << 20);
    // This is the lowest threshold accepted; 99 throws.
    transport.setCompressionThreshold(100);
    client.command("big", big);
    ASSERT_TRUE(client.hears({"command big"}));
    EXPECT_EQ(server.requests().back().header.encode(), 0xA8);
    EXPECT_TRUE(client.response.get<TLXObject>("params") == big);

    // More than the system buffers, to a server that cannot read before the loop turns.
    transport.setCompressionThreshold(16 << 20);
    // 15 MiB of zeros would compress to very little, so the threshold was raised to 16 MiB to send
    // them as they are. They still fit under the size limit, which is 16 MiB too.
    client.command("huge", {{"bytes", Bytes(15 << 20)}});
    client.command("after");
    EXPECT_TRUE(client.hears({"command huge", "command after"}));
}

TEST_F(Socket, ExtensionResponsesCarryWhatTheServerSent)
{
    logIn();
    // No controller has id 5. The message is logged and skipped, and the one after it still gets
    // through.
    server.send({13, 5});
    server.send({13, 1, {{"c", "move"}, {"r", 12}}});
    ASSERT_TRUE(client.hears({"command move"}));
    EXPECT_TRUE(log.contains("Cannot handle server response. Unknown controller, id: 5"));
    EXPECT_EQ(client.response.get<int>("sourceRoom"), 12);

    server.send({13, 1, {{"c", "ClientCmd"}, {"p", TLXObject{{"k", 1}}}, {"r", 12}}});
    ASSERT_TRUE(client.hears({"command ClientCmd"}));
    EXPECT_THAT(client.response.params,
                testing::ElementsAre(testing::Key("cmd"), testing::Key("params"), testing::Key("sourceRoom")));

    // Each key is there only when the server sent it, of its kind.
    server.send({13, 1});
    // A number as the command and a string as the params count as absent. A missing name reads as
    // empty, so the trail shows "command " with nothing after the space.
    server.send({13, 1, {{"c", 1}, {"p", "no object"}}});
    ASSERT_TRUE(client.hears({"command ", "command "}));
    EXPECT_TRUE(client.response.params.empty());
}

TEST_F(Socket, AFailedAttemptReportsOnlyTheError)
{
    server.setListening(false);
    // Even a long window brings no retry here, because no connection was ever established. For the
    // same reason the later disconnect reports no close.
    transport.setReconnectionSeconds(kLongWindow);
    transport.connect("127.0.0.1", server.port());
    EXPECT_TRUE(client.hears({"error disconnect"}));
    transport.disconnect("manual");
    EXPECT_TRUE(client.hearsNothingMore());
    EXPECT_EQ(transport.connectionIp(), "Not Connected");
    EXPECT_EQ(transport.connectionPort(), -1);
}

TEST_F(Socket, HalfAPacketAndTheKeyEndWithTheConnection)
{
    logIn();
    transport.setCryptoKey(server.cryptoKey());
    server.sendBytes(fromHex("80 0100 12"));
    // Cuts the packet off for good. If its bytes or the key were kept, the next connection's
    // handshake answer would be misread, and connects() below would fail.
    server.dropConnections();
    ASSERT_TRUE(client.hears({"close unknown"}));
    EXPECT_FALSE(transport.cryptoKey());
    EXPECT_TRUE(client.connects(server.port()));
}

TEST_F(Socket, AnImpossibleLengthIsAnIOError)
{
    logIn();
    server.sendBytes(fromHex("88 7fffffff"));
    // The close is reported ahead of the error, which leaves a listener room to connect again
    // between the two.
    EXPECT_TRUE(client.hears({"close unknown", "error disconnect"}));

    // The error must not be laid on a connection that the listener has opened since.
    logIn();
    client.on("close unknown", [&] { transport.connect("127.0.0.1", server.port()); });
    server.sendBytes(fromHex("88 7fffffff"));
    EXPECT_TRUE(client.hears({"close unknown", "connect", "action 0"}));
}

TEST_F(Socket, ReadingStopsWhenAListenerClosesOrDestroysTheTransport)
{
    // One request gets two answers, so "late" may already be waiting when a listener acts on the
    // first. It must not be delivered after that.
    server.answer(action::PingPong, {{action::ClientDisconnection}, commandResponse("late", {})});
    logIn();
    client.on("action 1005", [&] { transport.disconnect(ClientDisconnectionReason::getReason(1)); });
    transport.send({action::PingPong});
    EXPECT_TRUE(client.hears({"action 1005", "close kick"}));
    // Shows that the server has seen the close too, before the next login begins.
    EXPECT_TRUE(waitUntil([&] { return server.connectionCount() == 0; }));

    logIn();
    // Destroys the transport while it is still delivering a message, so its reading code must not
    // touch it once the listener returns. The fixture's reference dangles from here on, and the
    // rest uses client alone.
    client.on("action 1005", [&] { client.transport.reset(); });
    transport.send({action::PingPong});
    EXPECT_TRUE(client.hears({"action 1005"}));
    EXPECT_TRUE(client.hearsNothingMore());
}

TEST_F(Socket, ADelayedDisconnectionIsReportedOnceAsManual)
{
    // The long window would allow a reconnection, but an announced disconnection must not lead to
    // a retry.
    logIn(kLongWindow);
    transport.disconnectAfter(Seconds(0.01));
    EXPECT_TRUE(transport.connected());
    EXPECT_TRUE(client.hears({"close manual"}));

    logIn(kLongWindow);
    transport.disconnectAfter(Seconds(600));
    // The drop comes long before the timer, yet it counts as the disconnection that was asked for:
    // reported at once, as manual.
    server.dropConnections();
    EXPECT_TRUE(client.hears({"close manual"}));

    logIn();
    transport.disconnectAfter(Seconds(0.01));
    // The kill comes before the 0.01 s timer, which must be withdrawn with it, or it would close
    // the connection opened next.
    transport.killConnection();
    EXPECT_TRUE(client.hears({"close manual"}));
    EXPECT_TRUE(client.connects(server.port()));
    EXPECT_TRUE(client.hearsNothingMore());
}

TEST_F(Socket, MisuseIsRefused)
{
    const auto controller = std::make_shared<BaseController>();
    controller->setId(5);
    logIn();
    // The last two cases depend on the login: the tunnel mode is locked while a connection runs,
    // and the tunnel itself is idle because this connection goes by socket.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { controller->setId(6); }, "TLXError: Controller ID is already set: 5. Can't be changed at runtime!"},
        {[&] { transport.addController(2, nullptr); }, "ArgumentError: Controller is null, it can't be added."},
        {[&] { transport.addController(1, controller); },
         "ArgumentError: A controller with id: 1 already exists! Controller can't be added"},
        {[&] { transport.setCompressionThreshold(99); }, "ArgumentError: Compression threshold cannot be < 100 bytes."},
        {[&] { transport.forceTunnelkit(true); },
         "IllegalOperationError: You can't change the Tunnelkit mode while the connection is running"},
        {[&] { transport.httpSocket().send({}); },
         "IllegalOperationError: Can't send data, Tunnelkit connection is not active"},
    };
    for (const auto& [misuse, expected] : cases)
        EXPECT_EQ(thrownBy(misuse), expected);
    EXPECT_EQ(ClientDisconnectionReason::getReason(-1), "unknown");
    EXPECT_EQ(ClientDisconnectionReason::getReason(3), "unknown");
}

TEST_F(Reconnection, TheSessionResumesInsideTheWindow)
{
    logIn(kLongWindow);
    const std::string token = client.token;
    // An exception thrown by a listener must not stop the attempts that follow.
    client.on("retry", [] { throw std::runtime_error("from a listener"); });
    // Has to come before the drop, or the first attempt could succeed and no errors would be
    // heard.
    server.setListening(false);
    server.dropConnections();
    ASSERT_TRUE(client.hears({"retry", "error disconnect", "error disconnect"}));

    server.setListening(true);
    // The state ends when handle() receives the handshake answer and calls finishReconnection().
    ASSERT_TRUE(waitUntil([&] { return !transport.isReconnecting(); }));
    // How many more attempts failed in the meantime depends on timing, so their errors are removed
    // before the exact comparison.
    std::erase(client.events, "error disconnect");
    EXPECT_TRUE(client.hears({"reconnect", "action 0"}));
    // An unchanged token shows that the old session was resumed and no new one begun.
    EXPECT_EQ(client.token, token);

    transport.killConnection();
    EXPECT_TRUE(client.hears({"retry", "reconnect", "action 0"}));
}

TEST_F(Reconnection, AnExpiredWindowLeavesNothingBehind)
{
    logIn(1);
    server.setListening(false);
    server.dropConnections();
    ASSERT_TRUE(waitUntil([&] { return log.contains("Reconnection attempts failed."); }));
    std::erase(client.events, "error disconnect");
    EXPECT_TRUE(client.hears({"retry", "close unknown"}));
    // The window doesn't carry over: it stays at zero until another login grants one.
    EXPECT_EQ(transport.reconnectionSeconds(), 0);

    server.setListening(true);
    EXPECT_TRUE(client.connects(server.port()));
}

TEST_F(Reconnection, EveryWayOfEndingItWithdrawsTheNextAttempt)
{
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { transport.stopReconnection(); }, {"retry", "close unknown"}},
        {[&] { transport.disconnectAfter(Seconds(600)); }, {"retry", "close manual"}},
        {[&] { transport.connect("127.0.0.1", server.port()); }, {"retry", "connect", "action 0"}},
    };
    // Each way is tried after the loss has been handled and also from inside the "retry" event,
    // while the transport is still reporting it.
    for (const bool fromListener : {false, true}) {
        for (const auto& [end, expected] : cases) {
            logIn(kLongWindow);
            if (fromListener)
                client.on("retry", end);
            transport.killConnection();
            if (!fromListener)
                end();
            EXPECT_TRUE(client.hears(expected));
            // The server is still listening, so an attempt that was not withdrawn would get
            // through and be heard as "reconnect".
            EXPECT_TRUE(client.hearsNothingMore());
        }
    }
}

TEST_F(Reconnection, AServerThatHasForgottenTheSessionRefusesIt)
{
    logIn(kLongWindow);
    server.dropConnections();
    server.forgetSessions();
    // The server answers with 1006 in place of a handshake, so handle() doesn't finish the
    // reconnection. The listener has to stop it, and that is what brings the close.
    client.on("action 1006", [&] { transport.stopReconnection(); });
    EXPECT_TRUE(client.hears({"retry", "reconnect", "action 1006", "close unknown"}));
}

} // namespace
} // namespace curtain::test
