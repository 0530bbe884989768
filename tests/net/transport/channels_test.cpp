/*
 * Drives the transport's side channels over loopback: the HTTP tunnel, the HTTPS fetch of a cipher
 * key, and UDP. A test scripts how the server end answers, lets the transport act, then checks the
 * events heard, the requests received or the log. Short intervals make failures come quickly,
 * while those of 600 seconds keep retries out of the way. Several tests go on past a failure or a
 * close, to show what is left behind and whether a new attempt works.
 */
#include "bare_client.h"
#include "support/hex.h"
#include "support/net/loopback_web.h"
#include "support/scoped_setting.h"

#include <cmath>

namespace curtain::test {
namespace {

using namespace net;
using platform::Seconds;
using Reply = HttpServer::Reply;
using Udp = TransportTest;

class WebTest : public TransportTest {
protected:
    LoopbackWeb web{server};
};

class Tunnel : public WebTest {
protected:
    // The mode has to be forced before connecting, since a running connection refuses the change.
    // It serves one connection: the next goes by socket unless it is forced again.
    testing::AssertionResult connect()
    {
        transport.forceTunnelkit(true);
        return client.connects(web.http.port());
    }

    void answerWith(Reply reply) { web.http.serve(LoopbackWeb::kTunnelPath, std::move(reply)); }
};

class KeyFetch : public WebTest {
protected:
    void fetch(const std::string& token = "token") { transport.initCrypto("127.0.0.1", web.https.port(), token); }
};

TEST_F(Tunnel, CarriesASessionAndLogsNoSecret)
{
    client.isDebug = true;
    ASSERT_TRUE(connect());
    ASSERT_TRUE(client.logsIn());
    client.command("hello");
    EXPECT_TRUE(client.hears({"command hello"}));
    EXPECT_EQ(transport.connectionMode(), "http");

    std::vector<std::string> bodies;
    for (const auto& request : web.http.requests())
        bodies.push_back(request.method + ' ' + request.target + ' ' + request.body);
    const std::string start = "POST /Tunnelkit/Tunnelkit.do tlxHttp=";
    // The form value has three parts with a bar between them, escaped as %7C. The connect request
    // has null where later ones carry the session id, line1.
    EXPECT_EQ(bodies.front(), start + "null%7Cconnect%7Cnull");
    EXPECT_THAT(bodies, testing::Contains(start + "line1%7Cpoll%7Cnull"));
    EXPECT_THAT(bodies, testing::Contains(start + "line1%7Cdata%7CgAAUEgADAAFjAgAAAWEDAAAAAXASAAA%3D"));

    // The payload above is 32 base64 characters with one pad, which makes 8 * 3 - 1 = 23 bytes.
    // The log may give that size, but nothing of the content.
    EXPECT_TRUE(log.contains("[ TK-Send ]: data, 23 bytes"));
    EXPECT_FALSE(log.contains("line1") || log.contains("gAAU") || log.contains(client.token.substr(0, 8)));

    // Closing the tunnel beneath the transport passes on no reason, hence "unknown" and not
    // "manual".
    transport.httpSocket().disconnect();
    EXPECT_TRUE(client.hears({"close unknown"}));
    EXPECT_TRUE(client.hearsNothingMore());
}

TEST_F(Tunnel, PollingSurvivesRepliesThatMakeNoSense)
{
    ASSERT_TRUE(connect());
    for (const char* body : {"", "no bar", "poll|*", "other|x", "connect|again"}) {
        answerWith({.body = body});
        const std::size_t before = web.http.requests().size();
        // The first new request gets the odd body; the second shows that polling went on after it.
        EXPECT_TRUE(waitUntil([&] { return web.http.requests().size() >= before + 2; })) << body;
    }
    EXPECT_EQ(client.events, std::vector<std::string>());
    // Even another connect reply leaves the session id as it was.
    EXPECT_EQ(transport.httpSocket().sessionId(), "line1");
    EXPECT_FALSE(log.contains("TK-Send"));
}

TEST_F(Tunnel, TheLastPacketStillGoesOutAfterAClose)
{
    ASSERT_TRUE(connect());
    // Nothing waits between here and the disconnect, so the 500 arrives when the client has
    // already closed. It must then add neither an event nor a logged failure.
    answerWith({.status = 500});
    client.command("bye");
    transport.disconnect(ClientDisconnectionReason::kManual);
    EXPECT_TRUE(client.hears({"close manual"}));

    // The handshake was the first.
    const auto carriesData = [](const auto& request) { return request.body.find("%7Cdata%7C") != std::string::npos; };
    EXPECT_TRUE(waitUntil([&] { return std::ranges::count_if(web.http.requests(), carriesData) == 2; }));
    EXPECT_TRUE(client.hearsNothingMore());
    EXPECT_FALSE(log.contains("failed"));
}

TEST_F(Tunnel, ANewConnectionInPlaceOfItsReconnectionGoesBySocket)
{
    ASSERT_TRUE(connect());
    transport.setReconnectionSeconds(60);
    transport.killConnection();
    // This port speaks the socket protocol, so the handshake is answered only if the tunnel mode
    // went away with the reconnection. The event is "connect" and not "reconnect", as the old
    // session is not resumed.
    transport.connect("127.0.0.1", server.port());
    EXPECT_TRUE(client.hears({"retry", "connect", "action 0"}));
}

TEST_F(Tunnel, AFailedPollLosesTheSession)
{
    ASSERT_TRUE(connect());
    // Without a login no reconnection window was granted, so the loss ends in a close and not in a
    // retry.
    answerWith({.status = 500});
    EXPECT_TRUE(client.hears({"close unknown"}));
    EXPECT_TRUE(client.hearsNothingMore());
}

TEST_F(Tunnel, AFailedAttemptIsAnErrorAndTheNextGoesBySocketAgain)
{
    for (const Reply& reply : {Reply{.status = 404}, Reply{.body = "<html>"}}) {
        answerWith(reply);
        // Forced anew in each round, because a failed attempt uses the mode up. The final
        // connection relies on that and does not switch it off.
        transport.forceTunnelkit(true);
        transport.connect("127.0.0.1", web.http.port());
        EXPECT_TRUE(client.hears({"error ioError"}));
    }
    EXPECT_TRUE(client.connects(server.port()));
}

TEST_F(Tunnel, AnUnreasonablePollSpeedGetsTheDefault)
{
    // Speeds above 0.01 and up to 10 inclusive are kept, others become 0.7. NAN makes every
    // ordered comparison false, so a check that merely looks for values too low or too high would
    // let it through.
    const std::pair<double, double> cases[] = {{0.02, 0.02}, {0.01, 0.7}, {10, 10}, {10.001, 0.7}, {NAN, 0.7}};
    for (const auto& [given, used] : cases) {
        transport.httpSocket().setPollSpeed(Seconds(given));
        EXPECT_EQ(transport.httpSocket().pollSpeed().count(), used) << given;
    }
}

TEST_F(KeyFetch, LaterPacketsAreEncipheredBothWays)
{
    logIn();
    fetch("a&b=c");
    ASSERT_TRUE(client.hears({"cryptoInit true"}));
    // Unescaped, this token would split the form into two fields, SessToken=a and b=c.
    EXPECT_EQ(web.https.requests().at(0).body, "SessToken=a%26b%3Dc");

    client.command("secret");
    EXPECT_TRUE(client.hears({"command secret"}));
    EXPECT_TRUE(server.requests().back().header.encrypted);

    // Just the client drops its key. The server still enciphers its answer, which the client can
    // then no longer decode.
    transport.setCryptoKey(std::nullopt);
    client.command("unreadable");
    EXPECT_TRUE(waitUntil([&] { return log.contains("Failed to decode encrypted packet"); }));
}

TEST_F(KeyFetch, OnlyAWholeKeyFromATrustedServerIsTaken)
{
    const std::string key(44, 'A');
    // Each reply spoils one thing: the status in the first two, then the length (42 characters
    // instead of 44), then markup ahead of the key. A 202 is refused although its body is whole.
    const Reply replies[] = {
        {.status = 500, .body = key}, {.status = 202, .body = key}, {.body = key.substr(2)}, {.body = "<p>" + key}};
    logIn();
    for (const Reply& reply : replies) {
        web.https.serve(LoopbackWeb::kKeyPath, reply);
        fetch();
        EXPECT_TRUE(client.hears({"cryptoInit false"})) << reply.status << ' ' << reply.body;
    }

    web.https.serve(LoopbackWeb::kKeyPath, {.body = key});
    // The body is now the unspoiled key, so this round turns on the certificate setting instead of
    // the reply.
    const ScopedSetting untrusted("network.caBundle", "");
    fetch();
    EXPECT_TRUE(client.hears({"cryptoInit false"}));
    EXPECT_FALSE(transport.cryptoKey());
}

TEST_F(KeyFetch, ALateKeyDoesNotReachTheNextConnection)
{
    web.https.serve(LoopbackWeb::kKeyPath, {.body = std::string(44, 'A'), .stallAfter = 1});
    logIn();
    fetch();
    // The request must have arrived before the new connection is made, or no fetch would be in
    // flight when the old one ends. release() then lets the stalled reply finish.
    ASSERT_TRUE(waitUntil([&] { return !web.https.requests().empty(); }));
    ASSERT_TRUE(client.connects(server.port()));
    web.https.release();
    EXPECT_TRUE(client.hearsNothingMore());
}

TEST_F(Udp, TheChannelCarriesCommandsUntilTheConnectionEnds)
{
    logIn();
    UDPManager& udp = transport.udpManager();
    // No retry falls due within the test, so packet ids are predictable: the early command takes
    // none, the greeting takes 1 and the first command 2.
    udp.setRetryInterval(Seconds(600));
    client.command("early", {}, true);
    EXPECT_TRUE(log.contains("UDP protocol is not initialized yet."));

    udp.initialize("127.0.0.1", server.port());
    // A second call doesn't replace the first; the success below still comes from the server's
    // port.
    udp.initialize("127.0.0.1", 1);
    EXPECT_TRUE(log.contains("WARN UPD initialization is already in progress!"));
    ASSERT_TRUE(client.hears({"udpInit true"}));
    EXPECT_EQ(server.requests().back().packet.toBinary(),
              fromHex("12 0004  0001 63 02 01  0001 68 02 01  0001 69 05 0000000000000001  0001 75 04 00000001"));
    udp.initialize("127.0.0.1", 1);
    EXPECT_TRUE(log.contains("WARN UDP Channel already initialized!"));

    // Cleared so that the check below covers just this part: on an open channel, a datagram that
    // is no packet causes neither an event nor a log line.
    log.text.clear();
    server.sendDatagram(fromHex("00 00 00"));
    client.command("fast", {}, true);
    EXPECT_TRUE(client.hears({"command fast"}));
    EXPECT_EQ(server.requests().back().packet.getLong("i"), 2);
    EXPECT_EQ(log.text, "");

    transport.killConnection();
    EXPECT_FALSE(udp.inited());
    EXPECT_EQ(udp.nextUdpPacketId(), 1);
}

TEST_F(Udp, ThreeUnansweredGreetingsFailAndTheChannelCanBeTriedAgain)
{
    logIn();
    UDPManager& udp = transport.udpManager();
    udp.setRetryInterval(Seconds(0.02));
    udp.initialize("::1", server.port());
    ASSERT_TRUE(client.hears({"udpInit false"}));

    // A retry that falls due while the address is still being looked up counts, but sends nothing.
    server.options.answersUdp = false;
    udp.setRetryInterval(Seconds(1));
    udp.initialize("127.0.0.1", server.port());
    ASSERT_TRUE(client.hears({"udpInit false"}));
    // The interval of one second leaves time for the lookup, so three greetings really go out with
    // ids 1, 2 and 3, and 4 is next.
    EXPECT_EQ(udp.nextUdpPacketId(), 4);

    server.options.answersUdp = true;
    // With retries out of reach, success has to come from the first greeting.
    udp.setRetryInterval(Seconds(600));
    udp.initialize("127.0.0.1", server.port());
    EXPECT_TRUE(client.hears({"udpInit true"}));
}

TEST_F(Udp, AnAnswerAfterTheFailureStillOpensTheChannel)
{
    logIn();
    // The socket's callback captures both variables by reference, so they are declared before it
    // and outlive it.
    int greetings = 0;
    std::optional<platform::SocketAddress> greeter;
    platform::UdpSocket silentServer({.received = [&](ByteView, const platform::SocketAddress& sender) {
        ++greetings;
        greeter = sender;
    }});
    // Port 0 lets the system pick a free one. A result that tests false means success.
    ASSERT_FALSE(silentServer.bind({"127.0.0.1", 0}));
    UDPManager& udp = transport.udpManager();
    udp.setRetryInterval(Seconds(0.02));
    udp.initialize("127.0.0.1", silentServer.port());
    ASSERT_TRUE(client.hears({"udpInit false"}));
    // The failure comes from the client's own timer, perhaps before this socket has read a
    // greeting, and the address is dereferenced next.
    ASSERT_TRUE(waitUntil([&] { return greeter.has_value(); }));

    // The socket stays open after the failure, and whatever comes through it first is the answer.
    ASSERT_FALSE(silentServer.sendTo(fromHex("00 00 00 00"), *greeter));
    EXPECT_TRUE(client.hears({"udpInit true"}));
    EXPECT_TRUE(udp.inited());
    // Three greetings went out before the failure and none since, so the late answer did not start
    // another round.
    EXPECT_EQ(greetings, 3);
}

} // namespace
} // namespace curtain::test
